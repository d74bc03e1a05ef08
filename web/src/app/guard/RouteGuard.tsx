import { lazy, Suspense, type ReactNode } from 'react';
import { Outlet, useLocation } from 'react-router';
import { useAuthStore } from '@/services/session/auth-store';
import { AppLayout } from '../layout/AppLayout';
import { PageFrame } from '../layout/PageFrame';
import { matchRoute } from '../routes/route-match';
import { LoadingScreen } from '../screens/LoadingScreen';
import { NotAuthorizedPage } from '../screens/NotAuthorizedPage';
import { ThemeProvider } from '../theme/ThemeProvider';
import { useUpdateCheck } from '../update/use-update-check';
import { useAccessCheck } from './use-access-check';

// Shown only when an update is found: its dialog code stays out of the entry script.
const UpdateModal = lazy(async () => ({ default: (await import('../update/UpdateModal')).UpdateModal }));

/**
 * The one layout route around every guarded screen. It stays mounted while
 * the user moves between screens (so the layout, header, bell and socket do
 * too) and reads the rules of the row the router matched.
 */
export function RouteGuard() {
  const { pathname } = useLocation();
  const row = matchRoute(pathname);
  const update = useUpdateCheck();
  const { checking, allowed } = useAccessCheck(row.key, row.right);
  const signingIn = useAuthStore((state) => state.loading);

  const waiting = signingIn || checking;
  const content: ReactNode = waiting ? (
    <LoadingScreen />
  ) : allowed ? (
    <Suspense fallback={<LoadingScreen />}>
      <Outlet />
    </Suspense>
  ) : (
    <NotAuthorizedPage />
  );

  return (
    <ThemeProvider>
      <div
        className="h-screen overflow-hidden bg-white text-slate-900 dark:bg-slate-950 dark:text-slate-100"
        data-testid="route-guard"
        data-access={waiting ? 'checking' : allowed ? 'granted' : 'denied'}
      >
        {update && (
          <Suspense fallback={null}>
            <UpdateModal update={update} />
          </Suspense>
        )}
        {row.noSidebar ? (
          <PageFrame noSidebar>{content}</PageFrame>
        ) : (
          <AppLayout>
            <PageFrame>{content}</PageFrame>
          </AppLayout>
        )}
      </div>
    </ThemeProvider>
  );
}
