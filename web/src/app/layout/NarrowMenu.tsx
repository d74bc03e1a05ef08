// The header's menu on narrow windows: a sheet with the logo, the switches,
// the menu and "Salir".

import { LogOut, Menu } from 'lucide-react';
import { useState } from 'react';
import { useVisibleMenu } from '@/app/menu/use-visible-menu';
import { Sheet } from '@/ui/sheet';
import { HeaderIconButton, HeaderSwitches } from './HeaderSwitches';
import { QuorLogo } from '@/ui/QuorLogo';
import { SidebarNav } from './SidebarNav';
import { useSignOut } from './sign-out';

export function NarrowMenu() {
  const [open, setOpen] = useState(false);
  const entries = useVisibleMenu({ bigSupplierFilter: false });
  const signOut = useSignOut();
  return (
    <>
      <HeaderIconButton label="Menú" onClick={() => setOpen(true)}>
        <Menu />
      </HeaderIconButton>
      <Sheet open={open} onOpenChange={setOpen} side="left" title="Menú" className="w-[18rem]">
        <div className="flex h-[55px] shrink-0 items-center border-b border-slate-200 px-4 dark:border-slate-800">
          <QuorLogo />
        </div>
        <div className="flex items-center gap-1 border-b border-slate-200 px-3 py-2 dark:border-slate-800">
          <HeaderSwitches />
        </div>
        <nav className="min-h-0 flex-1 overflow-y-auto p-2">
          <SidebarNav entries={entries} onNavigate={() => setOpen(false)} />
        </nav>
        <div className="border-t border-slate-200 p-2 dark:border-slate-800">
          <button
            type="button"
            onClick={() => void signOut()}
            className="flex h-9 w-full items-center gap-2.5 rounded-md px-2.5 text-sm text-slate-600 hover:bg-slate-100 dark:text-slate-300 dark:hover:bg-slate-800"
          >
            <LogOut className="h-4 w-4" aria-hidden />
            Salir
          </button>
        </div>
      </Sheet>
    </>
  );
}
