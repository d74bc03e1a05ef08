// Header, scrolling content, the assistant on wide windows and the footer
// line with the version.

import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { useLocation } from 'react-router';
import { useWindowWidth } from '@/lib/hooks/use-window-width';
import { getVersion } from '@/platform/app';
import { TooltipProvider } from '@/ui/tooltip';
import { AppHeader } from './AppHeader';
import { AssistantPanel, assistantMinWindowWidth } from './AssistantPanel';
import { destinations } from '@/lib/destinations';

// The header (55 px) and the footer line (35 px) take the rest of the window.
const headerAndFooterHeight = 90;

export function HeaderFrame({ children, noSidebar = false }: { children: ReactNode; noSidebar?: boolean }) {
  const version = useAppVersion();
  const { pathname } = useLocation();
  const windowWidth = useWindowWidth();
  const showAssistant = !noSidebar && pathname !== destinations.chat.href() && windowWidth >= assistantMinWindowWidth;
  const content = useRef<HTMLElement>(null);
  // The frame stays while the screens change inside it, and so would its scroll:
  // a screen opened after a long one scrolled down would open out of view.
  useLayoutEffect(() => {
    if (content.current) content.current.scrollTop = 0;
  }, [pathname]);
  return (
    <TooltipProvider delayDuration={300}>
      <div className="flex h-screen min-w-0 flex-1 flex-col bg-slate-50 text-slate-900 dark:bg-slate-900 dark:text-slate-100">
        <AppHeader noSidebar={noSidebar} />
        <div className="flex min-h-0" style={{ height: `calc(100vh - ${headerAndFooterHeight}px)` }}>
          {/* Sized by the frame, never by what it holds: with size and layout containment a change inside
              (a key in a field, a figure that moves) lays out from here, not from the window's root. */}
          <main ref={content} className="min-w-0 flex-1 overflow-y-auto p-6 [contain:size_layout]">{children}</main>
          {showAssistant && <AssistantPanel />}
        </div>
        <footer className="flex h-[35px] shrink-0 items-center justify-center border-t border-slate-200 text-xs text-slate-400 dark:border-slate-800 dark:text-slate-500">
          © {new Date().getFullYear()} Quor{version && ` · v${version}`}
        </footer>
      </div>
    </TooltipProvider>
  );
}

// The program's version does not change while it runs (an update restarts it):
// read once, so a frame mounted again (the quick sale's frame, after the
// sidebar's) writes its footer whole in its first render.
let versionRead = '';

function useAppVersion(): string {
  const [version, setVersion] = useState(versionRead);
  useEffect(() => {
    if (versionRead) return;
    let live = true;
    getVersion()
      .then((value) => {
        versionRead = value;
        if (live) setVersion(value);
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, []);
  return version;
}
