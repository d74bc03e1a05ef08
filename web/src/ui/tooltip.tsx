// A short text shown over a control on hover or focus.

import * as TooltipPrimitive from '@radix-ui/react-tooltip';
import { useRef, useState, type FocusEvent, type ReactElement, type ReactNode } from 'react';

export const TooltipProvider = TooltipPrimitive.Provider;

type TooltipProps = {
  content: ReactNode;
  side?: 'top' | 'right' | 'bottom' | 'left';
  /** Kept closed while true: a control whose menu is open shows the menu, not its tooltip. */
  hidden?: boolean;
  children: ReactElement;
};

const givingBack = '[role="dialog"], [role="alertdialog"], [role="menu"]';

/**
 * Whether a focus was handed back rather than moved by the user: a dialog or
 * menu that closes returns the focus to the control that opened it, from an
 * element of its own or from nowhere (its content already gone), as the window
 * does when it is shown again.
 */
export function focusGivenBack(event: Pick<FocusEvent, 'relatedTarget'>): boolean {
  const from = event.relatedTarget;
  if (!(from instanceof Element) || !from.isConnected) return true;
  return from.closest(givingBack) !== null;
}

export function Tooltip({ content, side = 'bottom', hidden = false, children }: TooltipProps) {
  const [open, setOpen] = useState(false);
  // A tooltip that opened on a focus handed back would stay over the page after
  // a palette pick or a closed menu, with nobody pointing at the control.
  const focusHandedBack = useRef(false);
  return (
    <TooltipPrimitive.Root open={open && !hidden} onOpenChange={(next) => setOpen(next && focusHandedBack.current ? false : next)}>
      <TooltipPrimitive.Trigger
        asChild
        onFocus={(event) => {
          focusHandedBack.current = focusGivenBack(event);
        }}
        onBlur={() => {
          focusHandedBack.current = false;
        }}
        onPointerMove={() => {
          focusHandedBack.current = false;
        }}
      >
        {children}
      </TooltipPrimitive.Trigger>
      <TooltipPrimitive.Portal>
        <TooltipPrimitive.Content
          side={side}
          sideOffset={6}
          className="z-50 rounded-md bg-slate-900 px-2.5 py-1 text-xs text-white shadow-md dark:bg-slate-100 dark:text-slate-900"
        >
          {content}
        </TooltipPrimitive.Content>
      </TooltipPrimitive.Portal>
    </TooltipPrimitive.Root>
  );
}
