import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createPdfDownloader, PDF_ERROR_DESCRIPTION } from './download-pdf';
import { usePdfAction } from './use-pdf-action';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { invokeCommand } from '@/platform/invoke-command';
import { open as shellOpen } from '@/platform/shell';

const toastSpy = vi.fn();
vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/platform/shell', () => ({ open: vi.fn() }));
vi.mock('@/lib/errors/error-messages', () => ({ getErrorMessage: vi.fn((code: string) => `mensaje de ${code}`) }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: (entry: unknown) => toastSpy(entry) }));

const invoke = vi.mocked(invokeCommand);
const open = vi.mocked(shellOpen);

const SUCCESS = { title: 'PDF descargado', description: 'El PDF se descargó correctamente', variant: 'success', duration: 5000 };
const FAILURE = { title: 'Error', description: PDF_ERROR_DESCRIPTION, variant: 'destructive', duration: 5000 };

beforeEach(() => {
  vi.clearAllMocks();
});

describe('downloadPDF', () => {
  test('sends the HTML, opens the saved file by its encoded URL, then shows success', async () => {
    const order: string[] = [];
    invoke.mockResolvedValue('/home/ana/Deuda #1.pdf');
    open.mockImplementation(async () => {
      await Promise.resolve();
      order.push('opened');
    });
    const toast = vi.fn(() => order.push('toast'));
    await createPdfDownloader(toast)('<!DOCTYPE html><p>x</p>');
    expect(invoke).toHaveBeenCalledWith('generate_pdf', { htmlContent: '<!DOCTYPE html><p>x</p>' });
    expect(invoke.mock.calls[0]).toHaveLength(2);
    expect(open).toHaveBeenCalledWith('file:///home/ana/Deuda%20%231.pdf');
    expect(toast).toHaveBeenCalledWith(SUCCESS);
    expect(order).toEqual(['opened', 'toast']);
  });

  test.each([
    ['the save dialog is cancelled', () => invoke.mockRejectedValue(new Error('No se seleccionó un archivo'))],
    ['the bridge rejects the call with its text', () => invoke.mockRejectedValue('invalid args `htmlContent`')],
    ['the command answers no path', () => invoke.mockResolvedValue(null)],
  ])('%s: the error toast, nothing opened, no throw', async (_, arrange) => {
    arrange();
    const toast = vi.fn();
    await expect(createPdfDownloader(toast)('<html></html>')).resolves.toBeUndefined();
    expect(open).not.toHaveBeenCalled();
    expect(toast).toHaveBeenCalledTimes(1);
    expect(toast).toHaveBeenCalledWith(FAILURE);
  });

  test('the shell failing to open the saved PDF (no PDF viewer) says where it was saved and that nothing opened it, never that it failed', async () => {
    invoke.mockResolvedValue('/home/ana/Documentos/Deuda #1.pdf');
    open.mockRejectedValue(new Error('no handler'));
    const toast = vi.fn();
    await expect(createPdfDownloader(toast)('<html></html>')).resolves.toBeUndefined();
    expect(toast).toHaveBeenCalledTimes(1);
    expect(toast).toHaveBeenCalledWith({ ...SUCCESS, description: 'El PDF se guardó en /home/ana/Documentos/Deuda #1.pdf, pero ningún programa lo abrió.' });
  });

  test('an error carrying a back-office code adds its message', async () => {
    invoke.mockRejectedValue(Object.assign(new Error('x'), { errorCode: 'E001' }));
    const toast = vi.fn();
    await createPdfDownloader(toast)('<html></html>');
    expect(getErrorMessage).toHaveBeenCalledWith('E001');
    expect(toast).toHaveBeenCalledWith({ ...FAILURE, description: `${PDF_ERROR_DESCRIPTION}mensaje de E001` });
  });
});

function DownloadButton({ build }: { build: () => string }) {
  const { busy, run } = usePdfAction();
  return (
    <button type="button" disabled={busy} onClick={() => void run(build)}>
      {busy ? 'Descargando' : 'Descargar PDF'}
    </button>
  );
}

test('the action is busy while its download runs, ignores clicks then, and is usable again after', async () => {
  let finish: (path: string) => void = () => {};
  invoke.mockImplementation(() => new Promise((resolve) => (finish = resolve as (path: string) => void)));
  open.mockResolvedValue(undefined);
  const build = vi.fn(() => '<html></html>');
  render(<DownloadButton build={build} />);
  const user = userEvent.setup();

  await user.click(screen.getByRole('button'));
  expect(screen.getByRole('button')).toBeDisabled();
  expect(screen.getByRole('button')).toHaveTextContent('Descargando');
  await user.click(screen.getByRole('button'));
  expect(invoke).toHaveBeenCalledTimes(1);

  await act(async () => finish('/tmp/a.pdf'));
  expect(screen.getByRole('button')).toBeEnabled();
  expect(toastSpy).toHaveBeenCalledWith(SUCCESS);

  invoke.mockRejectedValueOnce(new Error('No se seleccionó un archivo'));
  await user.click(screen.getByRole('button'));
  expect(screen.getByRole('button')).toBeEnabled();
  expect(toastSpy).toHaveBeenLastCalledWith(FAILURE);
  expect(build).toHaveBeenCalledTimes(2);
});
