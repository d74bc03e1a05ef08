// Turning one of the page's HTML documents into a saved PDF: the native
// command shows the save dialog and renders; the saved file is then opened
// with the system's handler and the user told the outcome. A file that no
// program opened is still saved, and the toast says where.
import { getErrorMessage } from '@/lib/errors/error-messages';
import { invokeCommand } from '@/platform/invoke-command';
import { open as shellOpen } from '@/platform/shell';
import { fileUrlFromPath } from '../file-url';
import { ownErrorCode } from '@/lib/errors/error-text';
import { EXPORT_TOAST_MS, type ToastFn } from '../toast';

export const PDF_ERROR_DESCRIPTION = 'Ocurrió un error al descargar el PDF. ';

export type DownloadPdf = (htmlContent: string) => Promise<void>;

/** A saved PDF that no program opened (a desktop without a PDF viewer): it is saved all the same. */
export const notOpenedDescription = (path: string) => `El PDF se guardó en ${path}, pero ningún programa lo abrió.`;

async function opens(url: string): Promise<boolean> {
  try {
    await shellOpen(url);
    return true;
  } catch {
    return false;
  }
}

/** A `downloadPDF` that reports through the given toast; it never throws. */
export function createPdfDownloader(toast: ToastFn): DownloadPdf {
  return async function downloadPDF(htmlContent: string): Promise<void> {
    try {
      const path = await invokeCommand<string>('generate_pdf', { htmlContent });
      if (typeof path !== 'string' || path === '') throw new Error('generate_pdf answered no path');
      toast({
        title: 'PDF descargado',
        description: (await opens(fileUrlFromPath(path))) ? 'El PDF se descargó correctamente' : notOpenedDescription(path),
        variant: 'success',
        duration: EXPORT_TOAST_MS,
      });
    } catch (error) {
      const code = ownErrorCode(error);
      toast({
        title: 'Error',
        description: PDF_ERROR_DESCRIPTION + (code ? getErrorMessage(code) : ''),
        variant: 'destructive',
        duration: EXPORT_TOAST_MS,
      });
    }
  };
}
