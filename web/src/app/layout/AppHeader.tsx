// The sticky bar above every page.

import { Home } from 'lucide-react';
import { useRef } from 'react';
import { Link } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { NotificationBell } from '@/features/notifications/components/NotificationBell';
import { useElementWidth } from '@/lib/hooks/use-element-width';
import { useUser } from '@/services/session/auth-store';
import { cashDeskAccessKey } from '@/services/treasury/cash-desk-actions';
import { useIsNarrow } from '@/ui/sidebar/use-is-narrow';
import { CashDeskButton } from './cash-desk/CashDeskButton';
import { CashDeskQuickPanel } from './cash-desk/CashDeskQuickPanel';
import { CommandPalette } from './command-palette/CommandPalette';
import { AmountsSwitch, ReloadButton, ThemeSwitch } from './HeaderSwitches';
import { NarrowMenu } from './NarrowMenu';
import { UserMenu } from './UserMenu';

/** The palette's search button needs room: below this bar width it is left out. */
export const paletteMinBarWidth = 800;

export function AppHeader({ noSidebar = false }: { noSidebar?: boolean }) {
  const bar = useRef<HTMLElement>(null);
  const barWidth = useElementWidth(bar);
  const narrow = useIsNarrow();
  const user = useUser();
  const cashDesk = useAccess(cashDeskAccessKey);
  return (
    <header
      ref={bar}
      className="sticky top-0 z-30 flex h-[55px] shrink-0 items-center justify-between gap-3 border-b border-slate-200 bg-white/95 px-4 backdrop-blur dark:border-slate-800 dark:bg-slate-950/95"
    >
      <div className="flex min-w-0 items-center gap-3">
        {noSidebar && (
          <Link to="/" aria-label="Ir al inicio" className="inline-flex h-9 w-9 items-center justify-center rounded-full text-slate-500 hover:bg-slate-100 hover:text-slate-900 dark:hover:bg-slate-800">
            <Home className="h-[18px] w-[18px]" />
          </Link>
        )}
        <div className="min-w-0 leading-tight">
          <p className="truncate text-sm font-semibold text-slate-900 dark:text-slate-100" data-testid="business-name">
            {user?.businessName || 'Tienda'}
          </p>
          <p className="text-xs text-slate-500 dark:text-slate-400">Panel de Control</p>
        </div>
      </div>
      <div className="flex shrink-0 items-center gap-1">
        {!narrow && (
          <>
            {cashDesk.canRead && <CashDeskButton />}
            <ReloadButton />
            {/* Hidden, not unmounted, on a short bar: a re-measure while the palette is open must not tear it down mid-pick. */}
            <span className="contents" hidden={barWidth <= paletteMinBarWidth}>
              <CommandPalette />
            </span>
            <AmountsSwitch />
            <ThemeSwitch />
          </>
        )}
        {/* One bell in the same place for both layouts: the page keeps a single notification connection. */}
        <NotificationBell />
        {narrow ? <NarrowMenu /> : <UserMenu />}
      </div>
      <CashDeskQuickPanel />
    </header>
  );
}
