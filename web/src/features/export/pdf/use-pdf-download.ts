import { useMemo } from 'react';
import { useToast } from '../lib/platform';
import { createPdfDownloader, type DownloadPdf } from './download-pdf';

/** The PDF download of a component: `downloadPDF(html)` settles, never throws. */
export function usePdfDownload(): { downloadPDF: DownloadPdf } {
  const { toast } = useToast();
  return useMemo(() => ({ downloadPDF: createPdfDownloader(toast) }), [toast]);
}
