// The sidebar's parts. On wide windows the sidebar is a column beside the
// page, 16rem expanded or 3rem of icons; on narrow ones the same content
// shows in a sheet from the left. Parts that only make sense expanded hide
// themselves through the column's data-collapsible="icon".

import { Slot } from '@radix-ui/react-slot';
import { PanelLeft } from 'lucide-react';
import { forwardRef, type ButtonHTMLAttributes, type HTMLAttributes } from 'react';
import { cn } from '../cn';
import { Sheet } from '../sheet';
import { useSidebar } from './sidebar-context';

const surface = 'bg-white text-slate-700 dark:bg-slate-950 dark:text-slate-300';

export function Sidebar({ className, children, ...props }: HTMLAttributes<HTMLDivElement>) {
  const { isMobile, state, openMobile, setOpenMobile } = useSidebar();
  if (isMobile) {
    return (
      <Sheet open={openMobile} onOpenChange={setOpenMobile} side="left" title="Menú" className="w-(--sidebar-width-sheet)">
        <div data-sidebar="sidebar" className={cn('flex h-full w-full flex-col', surface)}>
          {children}
        </div>
      </Sheet>
    );
  }
  return (
    <aside
      data-state={state}
      data-collapsible={state === 'collapsed' ? 'icon' : ''}
      className={cn(
        'group/sidebar relative flex h-full shrink-0 flex-col border-r border-slate-200 transition-[width] duration-200 ease-linear dark:border-slate-800',
        state === 'collapsed' ? 'w-(--sidebar-width-icon)' : 'w-(--sidebar-width)',
        surface,
        className,
      )}
      {...props}
    >
      {children}
    </aside>
  );
}

export function SidebarTrigger({ className, onClick, ...props }: ButtonHTMLAttributes<HTMLButtonElement>) {
  const { toggleSidebar } = useSidebar();
  return (
    <button
      type="button"
      aria-label="Mostrar u ocultar el menú"
      className={cn(
        'inline-flex h-8 w-8 shrink-0 items-center justify-center rounded-md text-slate-500 hover:bg-slate-100 hover:text-slate-900',
        'dark:text-slate-400 dark:hover:bg-slate-800 dark:hover:text-slate-100',
        className,
      )}
      onClick={(event) => {
        onClick?.(event);
        toggleSidebar();
      }}
      {...props}
    >
      <PanelLeft className="h-4 w-4" />
    </button>
  );
}

/** A thin strip along the sidebar's edge: clicking it toggles the sidebar. */
export function SidebarRail({ className }: { className?: string }) {
  const { toggleSidebar, isMobile } = useSidebar();
  if (isMobile) return null;
  return (
    <button
      type="button"
      tabIndex={-1}
      aria-label="Mostrar u ocultar el menú"
      title="Mostrar u ocultar el menú"
      onClick={toggleSidebar}
      className={cn(
        'absolute inset-y-0 -right-2 z-20 w-4 cursor-ew-resize',
        'after:absolute after:inset-y-0 after:left-1/2 after:w-0.5 after:-translate-x-1/2 hover:after:bg-slate-300 dark:hover:after:bg-slate-700',
        className,
      )}
    />
  );
}

/** The page beside the sidebar. */
export function SidebarInset({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('relative flex min-w-0 flex-1 flex-col', className)} {...props} />;
}

export function SidebarHeader({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('flex h-[55px] shrink-0 items-center gap-2 border-b border-slate-200 px-3 dark:border-slate-800', className)} {...props} />;
}

export function SidebarContent({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('flex min-h-0 flex-1 flex-col gap-1 overflow-y-auto overflow-x-hidden py-2', className)} {...props} />;
}

export function SidebarFooter({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('flex shrink-0 flex-col gap-2 border-t border-slate-200 p-2 dark:border-slate-800', className)} {...props} />;
}

export function SidebarGroup({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={cn('flex w-full flex-col px-2', className)} {...props} />;
}

export function SidebarGroupLabel({ className, ...props }: HTMLAttributes<HTMLDivElement>) {
  return (
    <div
      className={cn(
        'flex h-8 items-center px-2 text-xs font-medium uppercase tracking-wide text-slate-400 group-data-[collapsible=icon]/sidebar:hidden',
        className,
      )}
      {...props}
    />
  );
}

export function SidebarMenu({ className, ...props }: HTMLAttributes<HTMLUListElement>) {
  return <ul className={cn('flex w-full flex-col gap-0.5', className)} {...props} />;
}

export function SidebarMenuItem({ className, ...props }: HTMLAttributes<HTMLLIElement>) {
  return <li className={cn('relative', className)} {...props} />;
}

/** "filled" marks the entry itself; "text" a group whose item is the active one. */
export type ActiveLook = 'filled' | 'text';

const itemLook = (active: boolean, look: ActiveLook = 'filled') =>
  cn(
    'flex w-full items-center gap-2.5 overflow-hidden rounded-md text-left text-sm outline-none transition-colors',
    'focus-visible:ring-2 focus-visible:ring-brand/50 [&>svg]:h-4 [&>svg]:w-4 [&>svg]:shrink-0',
    active && look === 'filled' && 'bg-brand-soft font-medium text-brand',
    active && look === 'text' && 'font-medium text-brand hover:bg-slate-100 dark:hover:bg-slate-800/70',
    !active && 'text-slate-600 hover:bg-slate-100 hover:text-slate-900 dark:text-slate-400 dark:hover:bg-slate-800/70 dark:hover:text-slate-100',
  );

type MenuButtonProps = ButtonHTMLAttributes<HTMLButtonElement> & { asChild?: boolean; isActive?: boolean; activeLook?: ActiveLook };

/** An entry: its icon and text; in the icon column only the icon. */
export const SidebarMenuButton = forwardRef<HTMLButtonElement, MenuButtonProps>(({ asChild = false, isActive = false, activeLook, className, ...props }, ref) => {
  const Component = asChild ? Slot : 'button';
  return (
    <Component
      ref={ref}
      data-active={isActive || undefined}
      className={cn(
        itemLook(isActive, activeLook),
        'h-9 px-2.5 group-data-[collapsible=icon]/sidebar:h-9 group-data-[collapsible=icon]/sidebar:w-9 group-data-[collapsible=icon]/sidebar:justify-center group-data-[collapsible=icon]/sidebar:px-0',
        '[&>span]:truncate group-data-[collapsible=icon]/sidebar:[&>span]:hidden group-data-[collapsible=icon]/sidebar:[&>.sidebar-chevron]:hidden',
        className,
      )}
      {...(asChild ? {} : { type: 'button' })}
      {...props}
    />
  );
});
SidebarMenuButton.displayName = 'SidebarMenuButton';

export function SidebarMenuSub({ className, ...props }: HTMLAttributes<HTMLUListElement>) {
  return (
    <ul
      className={cn(
        'ml-[1.1rem] mt-0.5 flex flex-col gap-0.5 border-l border-slate-200 pl-2.5 dark:border-slate-800 group-data-[collapsible=icon]/sidebar:hidden',
        className,
      )}
      {...props}
    />
  );
}

export const SidebarMenuSubItem = SidebarMenuItem;

export const SidebarMenuSubButton = forwardRef<HTMLAnchorElement, HTMLAttributes<HTMLAnchorElement> & { asChild?: boolean; isActive?: boolean }>(
  ({ asChild = false, isActive = false, className, ...props }, ref) => {
    const Component = asChild ? Slot : 'a';
    return <Component ref={ref} data-active={isActive || undefined} className={cn(itemLook(isActive), 'h-8 px-2.5 [&>span]:truncate', className)} {...props} />;
  },
);
SidebarMenuSubButton.displayName = 'SidebarMenuSubButton';
