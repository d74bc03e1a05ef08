// @vitest-environment jsdom
import { emitForTest } from './test-events';
import { fileDropEvent, fileNameOf, onFileDrop, readDroppedFile, type FileDrop } from './file-drop';

const invoke = vi.fn();
vi.mock('./bridge', () => ({ invoke: (cmd: string, args?: unknown) => invoke(cmd, args) }));

describe('files dropped onto the window', () => {
  it('reaches the listeners with its paths until they stop listening', async () => {
    const seen: FileDrop[] = [];
    const stop = await onFileDrop((drop) => seen.push(drop));
    const drop = { paths: ['/home/u/Descargas/catálogo.xlsx'], position: { x: 40, y: 80 } };
    emitForTest(fileDropEvent, drop);
    stop();
    emitForTest(fileDropEvent, drop);
    expect(seen).toEqual([drop]);
  });

  it.each([
    ['/home/u/Descargas/catálogo.xlsx', 'catálogo.xlsx'],
    ['C:\\Users\\u\\lista.csv', 'lista.csv'],
    ['/home/u/carpeta/', 'archivo.xlsx'],
    ['/', 'archivo.xlsx'],
  ])('names the file of %s "%s"', (path, name) => {
    expect(fileNameOf(path, 'archivo.xlsx')).toBe(name);
  });

  it('reads the bytes of a dropped path through the file plugin', async () => {
    invoke.mockResolvedValueOnce('UEsDBA==');
    const file = await readDroppedFile('/home/u/lista.xlsx', 'archivo.xlsx');
    expect(invoke).toHaveBeenCalledWith('plugin:fs|read_file', { path: '/home/u/lista.xlsx' });
    expect(file.name).toBe('lista.xlsx');
    expect(new Uint8Array(await file.arrayBuffer())).toEqual(new Uint8Array([0x50, 0x4b, 3, 4]));
  });
});
