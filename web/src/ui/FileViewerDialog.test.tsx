import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { FileViewerDialog } from './FileViewerDialog';

vi.mock('@/platform/dialog', () => ({ save: vi.fn() }));
vi.mock('@/platform/fs', () => ({ writeFile: vi.fn() }));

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
});
