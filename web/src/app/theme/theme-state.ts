// The colour theme: "dark", "light" or "system" (follow the desktop), kept in
// the browser storage under "theme". One small store for the whole page, so
// every switch and the provider see the same choice.

export type Theme = 'dark' | 'light' | 'system';
export type ResolvedTheme = 'dark' | 'light';

export const themeStorageKey = 'theme';
const darkQuery = '(prefers-color-scheme: dark)';

function readStoredTheme(): Theme {
  try {
    const stored = localStorage.getItem(themeStorageKey);
    return stored === 'dark' || stored === 'light' || stored === 'system' ? stored : 'system';
  } catch {
    return 'system';
  }
}

function systemTheme(): ResolvedTheme {
  return typeof window.matchMedia === 'function' && window.matchMedia(darkQuery).matches ? 'dark' : 'light';
}

export type ThemeSnapshot = { theme: Theme; resolvedTheme: ResolvedTheme };

let snapshot: ThemeSnapshot | undefined;
const listeners = new Set<() => void>();

function current(): ThemeSnapshot {
  if (!snapshot) {
    const theme = readStoredTheme();
    snapshot = { theme, resolvedTheme: theme === 'system' ? systemTheme() : theme };
  }
  return snapshot;
}

function publish(theme: Theme) {
  snapshot = { theme, resolvedTheme: theme === 'system' ? systemTheme() : theme };
  for (const listener of listeners) listener();
}

export const themeState = {
  get: current,
  subscribe(listener: () => void): () => void {
    listeners.add(listener);
    return () => listeners.delete(listener);
  },
  set(theme: Theme) {
    try {
      localStorage.setItem(themeStorageKey, theme);
    } catch {
      // Storage unavailable: the choice still holds for this session.
    }
    publish(theme);
  },
  /** Called when the desktop switches between light and dark. */
  systemChanged() {
    if (current().theme === 'system') publish('system');
  },
  watchSystem(): () => void {
    if (typeof window.matchMedia !== 'function') return () => {};
    const query = window.matchMedia(darkQuery);
    const onChange = () => themeState.systemChanged();
    query.addEventListener('change', onChange);
    return () => query.removeEventListener('change', onChange);
  },
};
