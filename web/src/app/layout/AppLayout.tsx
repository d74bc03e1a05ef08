// The sidebar frame around every guarded page. Its code comes with the shell's
// chunk (lazy-shell.tsx); until a user is known the guard only shows its wait,
// so the frame (and the chunk) are not asked for before then.

import { Suspense, type ReactNode } from 'react';
import { useUser } from '@/services/session/auth-store';
import { LoadingScreen } from '../screens/LoadingScreen';
import { useShell } from './lazy-shell';

export function AppLayout({ children }: { children: ReactNode }) {
  const user = useUser();
  if (!user) return <LoadingScreen />;
  return (
    <Suspense fallback={<LoadingScreen />}>
      <ShellSidebar>{children}</ShellSidebar>
    </Suspense>
  );
}

function ShellSidebar({ children }: { children: ReactNode }) {
  const { SidebarLayout } = useShell();
  return <SidebarLayout>{children}</SidebarLayout>;
}
