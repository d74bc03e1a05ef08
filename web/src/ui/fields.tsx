// Form fields beside `Input`: money, long text, choices and check boxes.

import * as CheckboxPrimitive from '@radix-ui/react-checkbox';
import { Check, Minus } from 'lucide-react';
import { useState, type ComponentProps, type TextareaHTMLAttributes } from 'react';
import { cn } from './cn';
import { readCurrencyText, type CurrencyTextOptions, type CurrencyValue } from './currency-text';
import { Input, RequiredMark, type InputProps } from './input';

export type CurrencyInputProps = Omit<InputProps, 'onChange' | 'value' | 'defaultValue'> &
  CurrencyTextOptions & {
    value?: string;
    step?: number;
    min?: number;
    max?: number;
    /** Pads or cuts the decimals when the field is left. */
    fixedDecimalLength?: number;
    onValueChange?: (text: string, name: string | undefined, values: CurrencyValue) => void;
  };

export function CurrencyInput({ value, onValueChange, name, step, min, max, fixedDecimalLength, decimalSeparator, groupSeparator, decimalsLimit, allowNegative, disableAbbreviations, ...props }: CurrencyInputProps) {
  const options = { decimalSeparator, groupSeparator, decimalsLimit, allowNegative, disableAbbreviations };
  const [own, setOwn] = useState(value ?? '');
  const text = value ?? own;
  // Every money field shows its amount grouped ("8.000,50") whatever its caller
  // keeps (the typed text or the formatted one), so all of them read alike.
  // Text that is more than digits and marks stays as typed for its caller to judge.
  const shown = onlyAmountCharacters(text, decimalSeparator, groupSeparator) ? readCurrencyText(text, options).formatted : text;
  const change = (next: string) => {
    const values = readCurrencyText(next, options);
    setOwn(values.formatted);
    // "2,5k" is handed on as "2.500": callers read the text with the money
    // reader, which knows no abbreviations (it took "2,5k" for 2,5). Any
    // other text goes as typed, so a trailing comma stays while typing.
    const abbreviated = !disableAbbreviations && values.float !== null && /[kmb]$/i.test(next.trim());
    onValueChange?.(abbreviated ? values.formatted : next, name, values);
  };
  const stepBy = (direction: 1 | -1) => {
    if (!step) return;
    const current = readCurrencyText(text, options).float ?? 0;
    let next = current + direction * step;
    if (min !== undefined) next = Math.max(min, next);
    if (max !== undefined) next = Math.min(max, next);
    change(String(next).replace('.', decimalSeparator ?? ','));
  };
  return (
    <Input
      {...props}
      kind="currency"
      name={name}
      inputMode="decimal"
      value={shown}
      onChange={(event) => change(event.target.value)}
      onKeyDown={(event) => {
        if (event.key === 'ArrowUp') stepBy(1);
        if (event.key === 'ArrowDown') stepBy(-1);
      }}
      onBlur={() => {
        if (fixedDecimalLength === undefined || !text) return;
        const float = readCurrencyText(text, options).float;
        if (float !== null) change(float.toFixed(fixedDecimalLength).replace('.', decimalSeparator ?? ','));
      }}
    />
  );
}

function onlyAmountCharacters(text: string, decimalSeparator = ',', groupSeparator = '.'): boolean {
  return [...text].every((character) => /[\d\s-]/.test(character) || character === decimalSeparator || character === groupSeparator);
}

export function Textarea({ className, ...props }: TextareaHTMLAttributes<HTMLTextAreaElement>) {
  return <textarea className={cn('min-h-[80px] w-full rounded-md border border-slate-300 bg-white px-3 py-2 text-sm outline-none focus-visible:ring-2 focus-visible:ring-slate-300 dark:border-slate-700 dark:bg-slate-950', className)} {...props} />;
}

export type SelectOption = { value: string; label: string };

export function SelectField({ label, options, value, onChange, required, id, placeholder = 'Selecciona una opción...' }: { label?: string; options: SelectOption[]; value?: string; onChange: (value: string) => void; required?: boolean; id?: string; placeholder?: string }) {
  return (
    <div className="grid gap-1">
      {label && (
        <label htmlFor={id} className="text-sm font-medium text-slate-700 dark:text-slate-300">
          {label}
          {required && <RequiredMark />}
        </label>
      )}
      <select id={id} value={value ?? ''} required={required} onChange={(event) => onChange(event.target.value)} className="h-9 rounded-md border border-slate-300 bg-white px-3 text-sm dark:border-slate-700 dark:bg-slate-950">
        <option value="" disabled>
          {placeholder}
        </option>
        {options.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </div>
  );
}

/**
 * Radix's check box without its hidden form input (as the switch). That input
 * only carries the value into a form posted by the browser, which no form of
 * ours is (each sends from its own state), and inside a form it measures the
 * box with a ResizeObserver and writes its size over two later renders: on a
 * form of 137 boxes, a whole render more after the form is drawn.
 */
export function Checkbox({ className, checked, defaultChecked, disabled, required, onCheckedChange, ...props }: Omit<ComponentProps<typeof CheckboxPrimitive.Root>, 'name' | 'form' | 'value'>) {
  return (
    <CheckboxPrimitive.unstable_CheckboxProvider checked={checked} defaultChecked={defaultChecked} disabled={disabled} required={required} onCheckedChange={onCheckedChange}>
      <CheckboxPrimitive.unstable_CheckboxTrigger
        className={cn(
          'flex h-4 w-4 shrink-0 items-center justify-center rounded-sm border border-slate-400 data-[state=checked]:bg-slate-900 data-[state=checked]:text-white data-[state=indeterminate]:bg-slate-900 data-[state=indeterminate]:text-white',
          className,
        )}
        {...props}
      >
        {/* Some but not all chosen shows a dash, not a tick. */}
        <CheckboxPrimitive.Indicator>{checked === 'indeterminate' ? <Minus className="h-3 w-3" /> : <Check className="h-3 w-3" />}</CheckboxPrimitive.Indicator>
      </CheckboxPrimitive.unstable_CheckboxTrigger>
    </CheckboxPrimitive.unstable_CheckboxProvider>
  );
}
