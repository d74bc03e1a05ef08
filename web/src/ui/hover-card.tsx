// A card that opens while the pointer rests on its trigger (after a short
// delay, so sweeping across a column of icons does not flash every card) and
// stays open while the pointer is over the card itself.

import * as PopoverPrimitive from '@radix-ui/react-popover';
import { useEffect, useRef, useState, type ReactElement, type ReactNode } from 'react';
import { cn } from './cn';

export const hoverCardOpenDelay = 150;
const closeDelay = 100;

export function HoverCard({
  trigger,
  side = 'right',
  className,
  children,
}: {
  trigger: ReactElement;
  side?: 'top' | 'right' | 'bottom' | 'left';
  className?: string;
  children: ReactNode;
}) {
  const [open, setOpen] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const later = (next: boolean, delay: number) => {
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setOpen(next), delay);
  };
  useEffect(() => () => clearTimeout(timer.current), []);
  const hover = { onPointerEnter: () => later(true, hoverCardOpenDelay), onPointerLeave: () => later(false, closeDelay) };
  return (
    <PopoverPrimitive.Root open={open} onOpenChange={setOpen}>
      <PopoverPrimitive.Anchor asChild>
        <div {...hover}>{trigger}</div>
      </PopoverPrimitive.Anchor>
      <PopoverPrimitive.Portal>
        <PopoverPrimitive.Content
          side={side}
          align="start"
          sideOffset={8}
          onOpenAutoFocus={(event) => event.preventDefault()}
          {...hover}
          className={cn(
            'z-50 min-w-[12rem] rounded-lg border border-slate-200 bg-white p-2 text-sm text-slate-800 shadow-lg',
            'dark:border-slate-700 dark:bg-slate-900 dark:text-slate-100',
            className,
          )}
        >
          {children}
        </PopoverPrimitive.Content>
      </PopoverPrimitive.Portal>
    </PopoverPrimitive.Root>
  );
}
