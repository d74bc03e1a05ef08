// @vitest-environment jsdom
import { emitForTest } from './test-events';
import { ask, save } from './dialog';
import { readFile, writeFile } from './fs';
import { check } from './updater';

const invoke = vi.fn();
vi.mock('./bridge', () => ({ invoke: (cmd: string, args?: unknown) => invoke(cmd, args) }));

beforeEach(() => invoke.mockReset());

describe('the plugin interface', () => {
  it('sends bytes as Base64 and reads them back whole', async () => {
    const bytes = new Uint8Array(70000).map((_, i) => (i * 7) % 256);
    invoke.mockResolvedValue(null);
    await writeFile('/home/u/plantilla.xlsx', bytes);
    const [cmd, args] = invoke.mock.calls[0];
    expect(cmd).toBe('plugin:fs|write_file');
    invoke.mockResolvedValue(args.data);
    expect(await readFile('/home/u/plantilla.xlsx')).toEqual(bytes);
  });

  it('passes dialog options through and answers what the program chose', async () => {
    invoke.mockResolvedValueOnce('/home/u/precios.csv').mockResolvedValueOnce(false);
    const filters = [{ name: 'CSV', extensions: ['csv'] }];
    expect(await save({ defaultPath: 'precios.csv', filters })).toBe('/home/u/precios.csv');
    expect(invoke).toHaveBeenCalledWith('plugin:dialog|save', { options: { defaultPath: 'precios.csv', filters } });
    expect(await ask('¿Borrar?', { kind: 'warning' })).toBe(false);
    expect(invoke).toHaveBeenLastCalledWith('plugin:dialog|ask', { message: '¿Borrar?', kind: 'warning' });
  });

  it('checks for an update and installs it with progress events', async () => {
    invoke.mockResolvedValueOnce(null);
    expect(await check()).toBeNull();

    invoke.mockResolvedValueOnce({ version: '2.0.77', currentVersion: '2.0.76', body: 'Mejoras', date: null });
    const update = await check();
    expect(update).toMatchObject({ version: '2.0.77', body: 'Mejoras', date: null });
    const seen: string[] = [];
    invoke.mockImplementationOnce(async () => {
      emitForTest('updater-download-progress', { event: 'Started', data: { contentLength: null } });
      emitForTest('updater-download-progress', { event: 'Finished', data: {} });
      return null;
    });
    await update!.downloadAndInstall((event) => seen.push(event.event));
    expect(invoke).toHaveBeenLastCalledWith('plugin:updater|download_and_install', undefined);
    expect(seen).toEqual(['Started', 'Finished']);
    // The listener ends with the install.
    emitForTest('updater-download-progress', { event: 'Progress', data: { chunkLength: 1 } });
    expect(seen).toHaveLength(2);
  });
});
