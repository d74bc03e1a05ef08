import { Suspense, useEffect, useState } from 'react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { retryUnreached } from '@/lib/errors/failure';
import { useLocation } from 'react-router';
import { onSessionEnd } from '@/lib/stores/session-scoped';
import { useCatalogWorkflowListener, useWorkflowsListener } from '@/features/notifications/hooks/use-workflows-listener';
import { harnessPages } from './harness-pages';
import { preloadShell } from './layout/lazy-shell';
import { AppRoutes } from './routes/AppRoutes';

/**
 * How long the reads of a screen no longer shown stay cached: a screen opened
 * again within it shows its last data at once (and reads afresh behind it);
 * past it the rows are let go, so the page gives back what it no longer shows.
 */
export const leftScreenReadsKeptFor = 2 * 60_000;

/**
 * One cache for the page: no refetch on window focus, always fresh when a
 * screen mounts, the reads of screens left kept for a while only, and a failed
 * read tried again only while that fits the call's limit (three tries of a
 * minute each kept a spinner up for four).
 */
export function createQueryClient(): QueryClient {
  return new QueryClient({
    defaultOptions: { queries: { refetchOnWindowFocus: false, refetchOnMount: 'always', gcTime: leftScreenReadsKeptFor, retry: retryUnreached } },
  });
}

function WorkflowListeners() {
  useWorkflowsListener();
  useCatalogWorkflowListener();
  return null;
}

export function App() {
  const [queryClient] = useState(createQueryClient);
  // Test builds mount pieces whose screens have not landed yet on their own paths.
  const HarnessPage = harnessPages[useLocation().pathname];
  // The guarded pages' shell is left out of the entry script; it is fetched
  // once the first screen is the user's.
  useEffect(() => preloadShell(), []);
  // What the back office answered belongs to the business signed in: the next session reads it again.
  useEffect(() => onSessionEnd('server data', () => queryClient.clear(), queryClient), [queryClient]);
  return (
    <QueryClientProvider client={queryClient}>
      <WorkflowListeners />
      {HarnessPage ? (
        <Suspense fallback={null}>
          <HarnessPage />
        </Suspense>
      ) : (
        <AppRoutes />
      )}
    </QueryClientProvider>
  );
}
