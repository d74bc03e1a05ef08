import { useCallback, useRef, useState } from 'react';
import { usePdfDownload } from './use-pdf-download';

/**
 * The busy flag of a PDF action: set from the click until the download
 * settles, cleared whatever the outcome. A click while it runs starts nothing.
 * Actions that share their row's flag pass its value and setter.
 */
export function usePdfAction(shared?: { isLoading: boolean; setLoading: (busy: boolean) => void }) {
  const { downloadPDF } = usePdfDownload();
  const [ownBusy, setOwnBusy] = useState(false);
  const running = useRef(false);
  const busy = shared ? shared.isLoading : ownBusy;
  const setBusy = shared ? shared.setLoading : setOwnBusy;

  const run = useCallback(
    async (buildHtml: () => string) => {
      if (running.current || busy) return;
      running.current = true;
      setBusy(true);
      try {
        await downloadPDF(buildHtml());
      } finally {
        running.current = false;
        setBusy(false);
      }
    },
    [busy, downloadPDF, setBusy],
  );

  return { busy, run };
}
