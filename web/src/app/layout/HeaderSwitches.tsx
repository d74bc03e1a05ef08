// Reload, amounts and theme: the header's switches, in the wide bar and in
// the narrow menu sheet alike.

import { Eye, EyeOff, Moon, RotateCw, Sun } from 'lucide-react';
import { forwardRef, type ButtonHTMLAttributes } from 'react';
import { useTheme } from '@/app/theme/ThemeProvider';
import { useShowDataStore } from '@/lib/stores/show-data';
import { cn } from '@/ui/cn';
import { Tooltip } from '@/ui/tooltip';

/**
 * A round icon button of the header; its tooltip is also its accessible name.
 * `menuOpen` hides the tooltip while the button's own menu is open below it.
 */
export const HeaderIconButton = forwardRef<HTMLButtonElement, ButtonHTMLAttributes<HTMLButtonElement> & { label: string; menuOpen?: boolean }>(
  ({ label, menuOpen = false, className, children, ...props }, ref) => (
    <Tooltip content={label} hidden={menuOpen}>
      <button
        ref={ref}
        type="button"
        aria-label={label}
        className={cn(
          'inline-flex h-9 w-9 items-center justify-center rounded-full text-slate-500 transition-colors hover:bg-slate-100 hover:text-slate-900',
          'focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-brand/40 dark:text-slate-400 dark:hover:bg-slate-800 dark:hover:text-slate-100',
          '[&>svg]:h-[18px] [&>svg]:w-[18px]',
          className,
        )}
        {...props}
      >
        {children}
      </button>
    </Tooltip>
  ),
);
HeaderIconButton.displayName = 'HeaderIconButton';

export function ReloadButton() {
  return (
    <HeaderIconButton label="Recargar página" onClick={() => window.location.reload()}>
      <RotateCw />
    </HeaderIconButton>
  );
}

export function AmountsSwitch() {
  const { showData, toggleShowData } = useShowDataStore();
  return (
    <HeaderIconButton label={showData ? 'Ocultar valores' : 'Mostrar valores'} aria-pressed={!showData} onClick={toggleShowData}>
      {showData ? <Eye /> : <EyeOff />}
    </HeaderIconButton>
  );
}

export function ThemeSwitch() {
  const { resolvedTheme, setTheme } = useTheme();
  const dark = resolvedTheme === 'dark';
  return (
    <HeaderIconButton label={dark ? 'Modo claro' : 'Modo oscuro'} onClick={() => setTheme(dark ? 'light' : 'dark')}>
      {dark ? <Sun /> : <Moon />}
    </HeaderIconButton>
  );
}

export function HeaderSwitches() {
  return (
    <>
      <ReloadButton />
      <AmountsSwitch />
      <ThemeSwitch />
    </>
  );
}
