import { useEffect, useLayoutEffect, useSyncExternalStore, type ReactNode } from 'react';
import { themeState, type ResolvedTheme, type Theme } from './theme-state';

export function useTheme(): { theme: Theme; resolvedTheme: ResolvedTheme; setTheme: (theme: Theme) => void } {
  const { theme, resolvedTheme } = useSyncExternalStore(themeState.subscribe, themeState.get);
  return { theme, resolvedTheme, setTheme: themeState.set };
}

/**
 * Puts the `dark` class on <html> for the chosen theme. Transitions are held
 * off for one frame while the class changes, so the whole page switches at
 * once instead of fading element by element.
 */
export function ThemeProvider({ children }: { children: ReactNode }) {
  const { resolvedTheme } = useTheme();

  useEffect(() => themeState.watchSystem(), []);

  useLayoutEffect(() => {
    const root = document.documentElement;
    if (root.classList.contains('dark') === (resolvedTheme === 'dark')) return;
    const pause = document.createElement('style');
    pause.textContent = '*,*::before,*::after{transition:none!important}';
    document.head.appendChild(pause);
    root.classList.toggle('dark', resolvedTheme === 'dark');
    root.style.colorScheme = resolvedTheme;
    // Reading a style forces the switch to apply before transitions come back.
    void window.getComputedStyle(document.body).opacity;
    const frame = requestAnimationFrame(() => pause.remove());
    return () => {
      cancelAnimationFrame(frame);
      pause.remove();
    };
  }, [resolvedTheme]);

  return <>{children}</>;
}
