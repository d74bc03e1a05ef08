import * as SwitchPrimitive from '@radix-ui/react-switch';
import type { ComponentProps } from 'react';
import { cn } from './cn';

/**
 * Radix's switch without its hidden form input. That input only carries the
 * value into a form posted by the browser, which no form of ours is (each
 * sends from its own state), and inside a form it measures the switch with a
 * ResizeObserver and writes its size over two renders after the form is
 * drawn: a change after the screen shows, on every visit.
 */
export function Switch({ className, checked, defaultChecked, disabled, required, onCheckedChange, ...props }: Omit<ComponentProps<typeof SwitchPrimitive.Root>, 'name' | 'form' | 'value'>) {
  return (
    <SwitchPrimitive.unstable_SwitchProvider checked={checked} defaultChecked={defaultChecked} disabled={disabled} required={required} onCheckedChange={onCheckedChange}>
      <SwitchPrimitive.unstable_SwitchTrigger
        className={cn('inline-flex h-5 w-9 shrink-0 items-center rounded-full bg-slate-300 transition-colors data-[state=checked]:bg-emerald-600 disabled:opacity-50 dark:bg-slate-700', className)}
        {...props}
      >
        <SwitchPrimitive.Thumb className="block h-4 w-4 translate-x-0.5 rounded-full bg-white shadow transition-transform data-[state=checked]:translate-x-[18px]" />
      </SwitchPrimitive.unstable_SwitchTrigger>
    </SwitchPrimitive.unstable_SwitchProvider>
  );
}

/** A labelled switch row of the forms' visibility sections. */
export function SwitchRow({ id, label, checked, onCheckedChange }: { id: string; label: string; checked: boolean; onCheckedChange: (checked: boolean) => void }) {
  return (
    <div className="flex items-center gap-3">
      <Switch id={id} checked={checked} onCheckedChange={onCheckedChange} />
      <label htmlFor={id} className="text-sm text-slate-700 dark:text-slate-300">
        {label}
      </label>
    </div>
  );
}

/** A record's on/off switch that reads as a sentence: "El plan está **activo**". */
export function StateSwitch({ label, lead, word, checked, onCheckedChange }: { label: string; lead: string; word: string; checked: boolean; onCheckedChange: (checked: boolean) => void }) {
  return (
    <label className="flex items-center gap-3 text-sm">
      <Switch checked={checked} onCheckedChange={onCheckedChange} aria-label={label} />
      <span>
        {lead} <strong>{word}</strong>
      </span>
    </label>
  );
}
