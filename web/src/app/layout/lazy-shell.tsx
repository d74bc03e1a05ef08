// The shell of the guarded pages is not part of the entry script: the first
// screen of nearly every start is the sign-in screen, which shows none of it,
// and the entry script is parsed and run before the page's first call. The
// shell's chunk is fetched when a guarded page first needs it, or a while
// after the first screen (`preloadShell`), so that it is there by the time
// the user has signed in.

import { Suspense, use, type ReactNode } from 'react';
import { useUser } from '@/services/session/auth-store';
import { LoadingScreen } from '../screens/LoadingScreen';

type Shell = typeof import('./shell');

let loaded: Shell | null = null;
let loading: Promise<Shell> | null = null;

export function loadShell(): Promise<Shell> {
  loading ??= import('./shell').then(
    (module) => (loaded = module),
    (error: unknown) => {
      loading = null; // the next page that needs it tries again
      throw error;
    },
  );
  return loading;
}

/** The shell's module, suspending the caller until it is loaded. */
export function useShell(): Shell {
  return loaded ?? use(loadShell());
}

/**
 * Renders a part of the shell once it is loaded: the guard's wait until then,
 * and while no user is known (the guard then shows nothing but its wait, so
 * the shell is not asked for before the sign-in screen). The page inside
 * mounts only within its frame.
 */
export function WithShell({ render }: { render: (shell: Shell) => ReactNode }) {
  if (!useUser()) return <LoadingScreen />;
  return (
    <Suspense fallback={<LoadingScreen />}>
      <ShellPart render={render} />
    </Suspense>
  );
}

function ShellPart({ render }: { render: (shell: Shell) => ReactNode }) {
  return render(useShell());
}

/** How long after the start the shell is fetched when the user has not touched the page before. */
export const shellPreloadDelayMs = 5000;

const firstInput = ['pointerdown', 'keydown'] as const;

/**
 * Fetches the shell on the user's first key or press (on the sign-in screen,
 * the start of a sign-in) or after `delayMs`, whichever comes first; returns
 * the cancel. Fetched earlier, it would be parsed while the first screen
 * still loads, which is what keeping it out of the entry script avoids.
 */
export function preloadShell(delayMs = shellPreloadDelayMs): () => void {
  const stop = () => {
    clearTimeout(timer);
    for (const type of firstInput) window.removeEventListener(type, load, true);
  };
  const load = () => {
    stop();
    loadShell().catch(() => undefined);
  };
  const timer = setTimeout(load, delayMs);
  for (const type of firstInput) window.addEventListener(type, load, true);
  return stop;
}
