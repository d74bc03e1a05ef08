import { lazy, Suspense, useEffect, useState } from 'react';
import { getToasts, subscribeToasts } from './toast-queue';

const Toaster = lazy(async () => ({ default: (await import('./Toaster')).Toaster }));

// Late enough to be out of the first screen's way, early enough that the code
// is there before most first toasts.
export const toasterLoadsAfterMs = 3000;

/**
 * The page's toasts. Their code (the toast primitives) is not part of the
 * entry script: it loads with the first toast queued, or a few seconds after
 * the start. The queue lives outside, so a toast queued before it loads
 * shows once it has.
 */
export function DeferredToaster() {
  const [wanted, setWanted] = useState(() => getToasts().length > 0);
  useEffect(() => {
    if (wanted) return;
    const want = () => setWanted(true);
    const timer = window.setTimeout(want, toasterLoadsAfterMs);
    const unsubscribe = subscribeToasts((toasts) => {
      if (toasts.length > 0) want();
    });
    return () => {
      window.clearTimeout(timer);
      unsubscribe();
    };
  }, [wanted]);
  if (!wanted) return null;
  return (
    <Suspense fallback={null}>
      <Toaster />
    </Suspense>
  );
}
