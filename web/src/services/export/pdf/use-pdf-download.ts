import { useMemo } from 'react';
import { toast } from '@/lib/toast/toast-queue';
import { createPdfDownloader, type DownloadPdf } from './download-pdf';

/** The PDF download of a component: `downloadPDF(html)` settles, never throws. */
export function usePdfDownload(): { downloadPDF: DownloadPdf } {
  return useMemo(() => ({ downloadPDF: createPdfDownloader(toast) }), []);
}
