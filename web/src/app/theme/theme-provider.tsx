// Stand-in with the shared signature until the page's theme provider lands:
// one page-wide choice, kept under "theme" and applied as the class "dark"
// on <html>.

import { useEffect } from 'react';
import { create } from 'zustand';

export type Theme = 'dark' | 'light' | 'system';

const storageKey = 'theme';

function storedTheme(): Theme {
  const stored = localStorage.getItem(storageKey);
  return stored === 'dark' || stored === 'light' || stored === 'system' ? stored : 'system';
}

const useThemeChoice = create<{ theme: Theme; setTheme: (theme: Theme) => void }>()((set) => ({
  theme: storedTheme(),
  setTheme: (theme) => {
    localStorage.setItem(storageKey, theme);
    set({ theme });
  },
}));

export function useTheme(): { theme: Theme; resolvedTheme: 'dark' | 'light'; setTheme: (theme: Theme) => void } {
  const { theme, setTheme } = useThemeChoice();
  const prefersDark = window.matchMedia?.('(prefers-color-scheme: dark)').matches ?? false;
  const resolvedTheme = theme === 'system' ? (prefersDark ? 'dark' : 'light') : theme;
  useEffect(() => {
    document.documentElement.classList.toggle('dark', resolvedTheme === 'dark');
  }, [resolvedTheme]);
  return { theme, resolvedTheme, setTheme };
}
