// Header, scrolling content, the assistant on wide windows and the footer
// line: the code comes with the shell's chunk (lazy-shell.tsx).

import { Suspense, type ReactNode } from 'react';
import { useUser } from '@/services/session/auth-store';
import { LoadingScreen } from '../screens/LoadingScreen';
import { useShell } from './lazy-shell';

type FrameProps = { children: ReactNode; noSidebar?: boolean };

export function PageFrame(props: FrameProps) {
  // As the sidebar frame: no user, nothing but the guard's wait to show.
  if (!useUser()) return <LoadingScreen />;
  return (
    <Suspense fallback={<LoadingScreen />}>
      <ShellFrame {...props} />
    </Suspense>
  );
}

function ShellFrame(props: FrameProps) {
  const { HeaderFrame } = useShell();
  return <HeaderFrame {...props} />;
}
