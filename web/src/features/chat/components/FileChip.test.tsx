import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { StalledCall } from '@/lib/call-limit';
import { FileChip } from './FileChip';

const calls = vi.hoisted(() => ({
  save: vi.fn(async () => '/home/ana/ventas.csv' as string | null),
  writeFile: vi.fn(async () => undefined),
  bytes: vi.fn(),
}));
vi.mock('@/platform/dialog', () => ({ save: calls.save }));
vi.mock('@/platform/fs', () => ({ writeFile: calls.writeFile }));
vi.mock('@/services/assistant/chat-files', () => ({ generatedFileBytes: calls.bytes }));

const output = { fileId: 'f1', filename: 'ventas.csv', sizeBytes: 12, mime: 'text/csv' };

describe('a generated file\'s chip', () => {
  beforeEach(() => {
    calls.save.mockClear();
    calls.writeFile.mockClear();
    calls.bytes.mockReset();
  });

  it.each([
    ['a silent service', new StalledCall(60_000), 'La operación demoró demasiado tiempo.'],
    ['a lost connection', new TypeError('Load failed'), 'No se pudo conectar con el servidor y no se envió nada. Revisá tu conexión e intentá de nuevo.'],
    ['a refusal', new Error('HTTP 410'), 'No se pudo descargar el archivo'],
  ])('shows why a download failed (%s), and "Reintentar" saves it where already chosen', async (_name, failure, text) => {
    calls.bytes.mockRejectedValueOnce(failure).mockResolvedValueOnce(new Uint8Array([1, 2]));
    render(<FileChip output={output} conversationId="conv-1" />);
    await userEvent.click(screen.getByTestId('file-chip'));
    expect(await screen.findByRole('alert')).toHaveTextContent(text);
    expect(calls.writeFile).not.toHaveBeenCalled();

    await userEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    await vi.waitFor(() => expect(calls.writeFile).toHaveBeenCalledWith('/home/ana/ventas.csv', new Uint8Array([1, 2])));
    expect(calls.save).toHaveBeenCalledTimes(1);
    await vi.waitFor(() => expect(screen.queryByRole('button', { name: 'Reintentar' })).toBeNull());
  });

  it('asks nothing more when the save dialog is cancelled', async () => {
    calls.save.mockResolvedValueOnce(null);
    render(<FileChip output={output} conversationId="conv-1" />);
    await userEvent.click(screen.getByTestId('file-chip'));
    await vi.waitFor(() => expect(calls.save).toHaveBeenCalledTimes(1));
    expect(calls.bytes).not.toHaveBeenCalled();
    expect(screen.queryByRole('button', { name: 'Reintentar' })).toBeNull();
  });
});
