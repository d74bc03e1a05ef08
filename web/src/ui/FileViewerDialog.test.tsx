import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { toast } from '@/lib/toast/toast-queue';
import { save } from '@/platform/dialog';
import { commandFailure } from '@/platform/command-failure';
import { writeFile } from '@/platform/fs';
import { FileViewerDialog } from './FileViewerDialog';

vi.mock('@/platform/dialog', () => ({ save: vi.fn() }));
vi.mock('@/platform/fs', () => ({ writeFile: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));

const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47]);

describe('the file viewer', () => {
  // The image view makes an object URL of the bytes read; jsdom's would not take its Blob.
  const urls = URL as unknown as Record<string, unknown>;
  const own = { createObjectURL: urls.createObjectURL, revokeObjectURL: urls.revokeObjectURL };
  beforeEach(() => {
    Object.assign(urls, { createObjectURL: vi.fn(() => 'blob:file'), revokeObjectURL: vi.fn() });
  });
  afterEach(() => {
    Object.assign(urls, own);
    vi.unstubAllGlobals();
  });

  it.each([
    ['a lost connection', () => Promise.reject(new TypeError('Load failed')), 'No se pudo conectar con el servidor y no se envió nada. Revisá tu conexión e intentá de nuevo.'],
    ['a refusal', async () => new Response('no', { status: 404 }), 'No se pudo traer el archivo. Por favor, intente nuevamente.'],
  ])('shows why the file could not be read (%s), and "Reintentar" reads it again', async (_name, first, text) => {
    const fetch = vi.fn().mockImplementationOnce(first).mockResolvedValueOnce(new Response(png, { headers: { 'content-type': 'image/png' } }));
    vi.stubGlobal('fetch', fetch);
    render(<FileViewerDialog file="https://files.example/proof.png" />);
    await userEvent.click(screen.getByRole('button', { name: 'Ver archivo' }));
    expect(await screen.findByRole('alert')).toHaveTextContent(text);
    expect(screen.getByRole('button', { name: 'Descargar' })).toBeDisabled();

    await userEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    expect(await screen.findByAltText('Archivo')).toHaveAttribute('src', 'blob:file');
    expect(screen.getByRole('button', { name: 'Descargar' })).toBeEnabled();
    expect(fetch).toHaveBeenCalledTimes(2);
  });

  // The native side's own wording ("Error al crear el archivo: Permission denied") never reaches the toast.
  it.each([
    ['the file not written', commandFailure({ message: 'Error al crear el archivo: Permission denied', kind: 'file_not_written' }), getErrorMessage('FILE_NOT_WRITTEN')],
    ['a failure that names nothing', new Error('EACCES: permission denied'), 'No se pudo guardar el archivo'],
  ])('tells a save that failed (%s) in the failure table\'s words', async (_name, failure, description) => {
    vi.stubGlobal('fetch', vi.fn().mockResolvedValue(new Response(png, { headers: { 'content-type': 'image/png' } })));
    vi.mocked(save).mockResolvedValue('/home/laura/comprobante.png');
    vi.mocked(writeFile).mockRejectedValueOnce(failure);
    render(<FileViewerDialog file="https://files.example/proof.png" />);
    await userEvent.click(screen.getByRole('button', { name: 'Ver archivo' }));
    await screen.findByAltText('Archivo');
    await userEvent.click(screen.getByRole('button', { name: 'Descargar' }));
    expect(toast).toHaveBeenLastCalledWith(expect.objectContaining({ title: 'Error', description, variant: 'destructive' }));
  });
});
