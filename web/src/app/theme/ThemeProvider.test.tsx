import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { ThemeProvider, useTheme } from './ThemeProvider';
import { themeState } from './theme-state';

function Switch() {
  const { theme, resolvedTheme, setTheme } = useTheme();
  return (
    <>
      <output>{`${theme}/${resolvedTheme}`}</output>
      <button onClick={() => setTheme('dark')}>oscuro</button>
      <button onClick={() => setTheme('light')}>claro</button>
      <button onClick={() => setTheme('system')}>sistema</button>
    </>
  );
}

function desktopPrefersDark(dark: boolean) {
  window.matchMedia = ((query: string) => ({
    matches: dark && query === '(prefers-color-scheme: dark)',
    addEventListener: () => {},
    removeEventListener: () => {},
  })) as unknown as typeof window.matchMedia;
}

describe('ThemeProvider', () => {
  afterEach(() => {
    localStorage.clear();
    document.documentElement.classList.remove('dark');
  });

  it('follows the desktop by default and stores a chosen theme under "theme"', async () => {
    desktopPrefersDark(true);
    act(() => themeState.set('system'));
    render(
      <ThemeProvider>
        <Switch />
      </ThemeProvider>,
    );
    expect(screen.getByRole('status')).toHaveTextContent('system/dark');
    expect(document.documentElement).toHaveClass('dark');

    await userEvent.click(screen.getByRole('button', { name: 'claro' }));
    expect(screen.getByRole('status')).toHaveTextContent('light/light');
    expect(document.documentElement).not.toHaveClass('dark');
    expect(localStorage.getItem('theme')).toBe('light');

    desktopPrefersDark(false);
    await userEvent.click(screen.getByRole('button', { name: 'sistema' }));
    expect(screen.getByRole('status')).toHaveTextContent('system/light');
    await userEvent.click(screen.getByRole('button', { name: 'oscuro' }));
    expect(document.documentElement).toHaveClass('dark');
    expect(localStorage.getItem('theme')).toBe('dark');
  });
});
