// The menu inside the sidebar (and inside the header's narrow sheet): groups
// that fold open, single links, and in the icon column hover cards.

import * as Collapsible from '@radix-ui/react-collapsible';
import { ChevronRight } from 'lucide-react';
import { Link, useLocation, useNavigate } from 'react-router';
import type { MenuEntry } from '@/app/destinations/sidebar-menu';
import { HoverCard } from '@/ui/hover-card';
import { SidebarMenu, SidebarMenuButton, SidebarMenuItem, SidebarMenuSub, SidebarMenuSubButton, SidebarMenuSubItem } from '@/ui/sidebar/sidebar';
import { useSidebar } from '@/ui/sidebar/sidebar-context';
import { activeItemUrl, isActiveRoute } from './is-active-route';

export function SidebarNav({ entries, onNavigate, iconsOnly = false }: { entries: MenuEntry[]; onNavigate?: () => void; iconsOnly?: boolean }) {
  const { pathname } = useLocation();
  return (
    <SidebarMenu>
      {entries.map((entry) => (
        <SidebarMenuItem key={entry.id}>
          {entry.items?.length ? (
            iconsOnly ? (
              <CollapsedGroup entry={entry} pathname={pathname} />
            ) : (
              <ExpandedGroup entry={entry} pathname={pathname} onNavigate={onNavigate} />
            )
          ) : (
            <SingleEntry entry={entry} active={isActiveRoute(pathname, entry.url)} iconsOnly={iconsOnly} onNavigate={onNavigate} />
          )}
        </SidebarMenuItem>
      ))}
    </SidebarMenu>
  );
}

const groupIsActive = (entry: MenuEntry, pathname: string) => activeItemUrl(pathname, entry.items ?? []) !== undefined;

function ExpandedGroup({ entry, pathname, onNavigate }: { entry: MenuEntry; pathname: string; onNavigate?: () => void }) {
  const Icon = entry.icon;
  const active = groupIsActive(entry, pathname);
  const activeUrl = activeItemUrl(pathname, entry.items!);
  return (
    <Collapsible.Root defaultOpen={active} className="group/collapsible">
      <Collapsible.Trigger asChild>
        <SidebarMenuButton isActive={active} activeLook="text">
          <Icon />
          <span>{entry.title}</span>
          <ChevronRight className="sidebar-chevron ml-auto h-4 w-4 shrink-0 text-slate-400 transition-transform group-data-[state=open]/collapsible:rotate-90" />
        </SidebarMenuButton>
      </Collapsible.Trigger>
      <Collapsible.Content>
        <SidebarMenuSub>
          {entry.items!.map((item) => (
            <SidebarMenuSubItem key={item.url}>
              <SidebarMenuSubButton asChild isActive={item.url === activeUrl}>
                <Link to={item.url} onClick={onNavigate}>
                  <span>{item.title}</span>
                </Link>
              </SidebarMenuSubButton>
            </SidebarMenuSubItem>
          ))}
        </SidebarMenuSub>
      </Collapsible.Content>
    </Collapsible.Root>
  );
}

function CollapsedGroup({ entry, pathname }: { entry: MenuEntry; pathname: string }) {
  const navigate = useNavigate();
  const Icon = entry.icon;
  const items = entry.items!;
  const activeUrl = activeItemUrl(pathname, items);
  return (
    <HoverCard
      trigger={
        <SidebarMenuButton aria-label={entry.title} isActive={groupIsActive(entry, pathname)} onClick={() => navigate(items[0].url)}>
          <Icon />
          <span>{entry.title}</span>
        </SidebarMenuButton>
      }
    >
      <p className="px-2 pb-1 pt-0.5 text-xs font-semibold uppercase tracking-wide text-slate-400">{entry.title}</p>
      <ul className="flex flex-col gap-0.5">
        {items.map((item) => (
          <li key={item.url}>
            <SidebarMenuSubButton asChild isActive={item.url === activeUrl}>
              <Link to={item.url}>
                <span>{item.title}</span>
              </Link>
            </SidebarMenuSubButton>
          </li>
        ))}
      </ul>
    </HoverCard>
  );
}

function SingleEntry({ entry, active, iconsOnly, onNavigate }: { entry: MenuEntry; active: boolean; iconsOnly: boolean; onNavigate?: () => void }) {
  const Icon = entry.icon;
  const link = (
    <SidebarMenuButton asChild isActive={active}>
      <Link to={entry.url} onClick={onNavigate} aria-label={iconsOnly ? entry.title : undefined}>
        <Icon />
        <span>{entry.title}</span>
      </Link>
    </SidebarMenuButton>
  );
  if (!iconsOnly) return link;
  return (
    <HoverCard trigger={link} className="min-w-0 p-1">
      <SidebarMenuSubButton asChild isActive={active}>
        <Link to={entry.url}>
          <span>{entry.title}</span>
        </Link>
      </SidebarMenuSubButton>
    </HoverCard>
  );
}

/** The sidebar's own menu: icons and hover cards while collapsed, and the sheet closes on a choice. */
export function AppSidebarNav({ entries }: { entries: MenuEntry[] }) {
  const { state, isMobile, setOpenMobile } = useSidebar();
  return (
    <SidebarNav entries={entries} iconsOnly={!isMobile && state === 'collapsed'} onNavigate={isMobile ? () => setOpenMobile(false) : undefined} />
  );
}
