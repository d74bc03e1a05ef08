// A barcode scanner is a keyboard that types fast and ends with Enter. Keys
// that arrive less than 200 ms apart are collected; Enter with at least six
// of them hands the code over; half a second without keys forgets them, so
// a person's slow typing never reads as a scan.

import { useEffect, useRef } from 'react';

export const barcodeKeyGapMs = 200;
export const barcodeIdleMs = 500;
export const barcodeMinLength = 6;

export function useBarcodeListener(onScan: (code: string) => void, { enabled = true }: { enabled?: boolean } = {}): void {
  const latest = useRef(onScan);
  latest.current = onScan;

  useEffect(() => {
    if (!enabled) return undefined;
    let collected = '';
    let lastKeyAt = 0;
    let idle: ReturnType<typeof setTimeout> | undefined;

    const drop = () => {
      collected = '';
      if (idle !== undefined) clearTimeout(idle);
      idle = undefined;
    };
    const onKeyDown = (event: KeyboardEvent) => {
      const now = Date.now();
      if (event.key === 'Enter') {
        const code = collected;
        drop();
        if (code.length >= barcodeMinLength) latest.current(code);
        return;
      }
      if (event.key.length !== 1 || event.ctrlKey || event.metaKey || event.altKey) return;
      if (collected && now - lastKeyAt >= barcodeKeyGapMs) collected = '';
      collected += event.key;
      lastKeyAt = now;
      if (idle !== undefined) clearTimeout(idle);
      idle = setTimeout(drop, barcodeIdleMs);
    };

    window.addEventListener('keydown', onKeyDown);
    return () => {
      window.removeEventListener('keydown', onKeyDown);
      drop();
    };
  }, [enabled]);
}
