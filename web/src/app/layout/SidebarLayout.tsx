// The sidebar frame around every guarded page (loaded with the shell, after
// the first screen: see lazy-shell.tsx).

import type { ReactNode } from 'react';
import { useVisibleMenu } from '@/app/menu/use-visible-menu';
import { Sidebar, SidebarContent, SidebarHeader, SidebarInset, SidebarRail, SidebarTrigger } from '@/ui/sidebar/sidebar';
import { SidebarProvider, useSidebar } from '@/ui/sidebar/sidebar-context';
import { QuorLogo } from '@/ui/QuorLogo';
import { AppSidebarNav } from './SidebarNav';

export function SidebarLayout({ children }: { children: ReactNode }) {
  return (
    <SidebarProvider>
      <AppSidebar />
      <SidebarInset>{children}</SidebarInset>
    </SidebarProvider>
  );
}

function AppSidebar() {
  const entries = useVisibleMenu({ bigSupplierFilter: true });
  const { state, isMobile } = useSidebar();
  const expanded = isMobile || state === 'expanded';
  return (
    <Sidebar>
      <SidebarHeader className={expanded ? 'justify-between' : 'justify-center px-0'}>
        {expanded && <QuorLogo />}
        <SidebarTrigger />
      </SidebarHeader>
      <SidebarContent className={expanded ? 'px-2' : 'px-1.5'}>
        <AppSidebarNav entries={entries} />
      </SidebarContent>
      <SidebarRail />
    </Sidebar>
  );
}
