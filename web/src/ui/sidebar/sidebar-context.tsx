// The sidebar's state: expanded or collapsed to icons on wide windows, a
// sheet that opens and closes on narrow ones. Ctrl+B (Cmd+B) toggles
// whichever applies.

import { createContext, useCallback, useContext, useEffect, useMemo, useState, type CSSProperties, type ReactNode } from 'react';
import { cn } from '../cn';
import { TooltipProvider } from '../tooltip';
import { useIsNarrow } from './use-is-narrow';

export const sidebarWidths = { expanded: '16rem', icon: '3rem', sheet: '18rem' } as const;

const cookieName = 'sidebar_state';
const cookieMaxAgeSeconds = 60 * 60 * 24 * 7;

/** Written on every change for whoever wants the last state; the page itself does not read it back. */
function writeSidebarCookie(open: boolean) {
  document.cookie = `${cookieName}=${open}; path=/; max-age=${cookieMaxAgeSeconds}`;
}

export type SidebarState = {
  state: 'expanded' | 'collapsed';
  open: boolean;
  setOpen: (open: boolean) => void;
  openMobile: boolean;
  setOpenMobile: (open: boolean) => void;
  isMobile: boolean;
  toggleSidebar: () => void;
};

const SidebarContext = createContext<SidebarState | null>(null);

export function useSidebar(): SidebarState {
  const context = useContext(SidebarContext);
  if (!context) throw new Error('useSidebar must be used within a SidebarProvider.');
  return context;
}

export const isToggleShortcut = (event: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey'>) =>
  event.key.toLowerCase() === 'b' && (event.ctrlKey || event.metaKey);

export function SidebarProvider({ defaultOpen = false, className, children }: { defaultOpen?: boolean; className?: string; children: ReactNode }) {
  const isMobile = useIsNarrow();
  const [open, setOpenState] = useState(defaultOpen);
  const [openMobile, setOpenMobile] = useState(false);
  const setOpen = useCallback((next: boolean) => {
    setOpenState(next);
    writeSidebarCookie(next);
  }, []);
  const toggleSidebar = useCallback(() => {
    if (isMobile) setOpenMobile((current) => !current);
    else setOpen(!open);
  }, [isMobile, open, setOpen]);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (!isToggleShortcut(event)) return;
      // The shortcut is the sidebar's alone: no bold text, no browser action.
      event.preventDefault();
      toggleSidebar();
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [toggleSidebar]);

  const value = useMemo<SidebarState>(
    () => ({ state: open ? 'expanded' : 'collapsed', open, setOpen, openMobile, setOpenMobile, isMobile, toggleSidebar }),
    [open, setOpen, openMobile, isMobile, toggleSidebar],
  );
  const widths = {
    '--sidebar-width': sidebarWidths.expanded,
    '--sidebar-width-icon': sidebarWidths.icon,
    '--sidebar-width-sheet': sidebarWidths.sheet,
  } as CSSProperties;
  return (
    <SidebarContext.Provider value={value}>
      <TooltipProvider delayDuration={300}>
        <div style={widths} className={cn('flex h-full w-full', className)}>
          {children}
        </div>
      </TooltipProvider>
    </SidebarContext.Provider>
  );
}
