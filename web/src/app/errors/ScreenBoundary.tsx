import { useCallback, type ReactNode } from 'react';
import { useQueryClient } from '@tanstack/react-query';
import { ErrorBoundary } from './ErrorBoundary';

/**
 * The error screen around one route's screen: it leaves the menu in place and
 * lets go when the user moves to another route or presses "Reintentar". The
 * reads no screen shows at that moment (the broken screen's among them) start
 * again from nothing, so a screen that threw on a cached answer reads afresh
 * instead of being handed the same rows again.
 */
export function ScreenBoundary({ resetKey, children }: { resetKey: unknown; children: ReactNode }) {
  const queryClient = useQueryClient();
  const forgetUnshownReads = useCallback(() => void queryClient.resetQueries({ type: 'inactive' }), [queryClient]);
  return (
    <ErrorBoundary resetKey={resetKey} onRecover={forgetUnshownReads}>
      {children}
    </ErrorBoundary>
  );
}
