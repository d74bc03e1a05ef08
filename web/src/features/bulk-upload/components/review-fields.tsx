// The small inputs of the review's cards: text with suggestions, and measures.

import { formatNumberPlain } from '@/lib/format/numbers';
import { InputField, RequiredMark } from '@/ui/input';
import { readDecimal } from '../logic/read-decimal';
import { MEASURE_DECIMALS } from '../logic/validate-bulk-dto';

export const suggestionLists = { brands: 'bulk-brands', categories: 'bulk-categories', emails: 'bulk-emails' } as const;

export function TextField({ label, value, required, list, onChange }: { label: string; value: string; required?: boolean; list?: string; onChange: (value: string) => void }) {
  const empty = required && !value.trim();
  return (
    <label className="grid gap-1 text-xs font-medium text-slate-600 dark:text-slate-400">
      <span>
        {label}
        {required && ' *'}
      </span>
      <InputField value={value} list={list} placeholder={`Ej: ${label}`} aria-invalid={empty || undefined} className={empty ? 'border-red-400' : undefined} onChange={(event) => onChange(event.target.value)} />
      {empty && <span className="text-red-600">Requerido</span>}
    </label>
  );
}

/** A measure as the page writes numbers in a field: 1234 is "1234", 1.234 is "1,234", so neither reads as the other. */
export const measureText = (value: number | undefined) => (value === undefined ? '' : formatNumberPlain(value, MEASURE_DECIMALS));

/**
 * A measure as the sheet's cell would hold it: "0,5" and "0.5" alike. What
 * reads as no number is kept as typed, so the row's check names it; so is
 * what the file wrote in a cell that reads two ways (`written`). On leaving
 * the field a number is written back as the page writes it, so what the card
 * shows is what will be imported.
 */
export function MeasureField({
  label,
  value,
  invalid,
  written,
  onChange,
}: {
  label: string;
  value: number | undefined;
  invalid: string | undefined;
  written?: string;
  onChange: (value: number | undefined, invalid: string | undefined) => void;
}) {
  return (
    <label className="grid gap-1 text-xs font-medium text-slate-600 dark:text-slate-400">
      {label}
      <InputField
        inputMode="decimal"
        defaultValue={invalid ?? written ?? measureText(value)}
        onBlur={(event) => {
          const reading = readDecimal(event.target.value);
          if (typeof reading === 'number') event.target.value = measureText(reading);
        }}
        placeholder={`Ej: ${label}`}
        aria-invalid={invalid !== undefined || (value !== undefined && value < 0) || undefined}
        onChange={(event) => {
          const reading = readDecimal(event.target.value);
          if (reading === 'invalid') onChange(undefined, event.target.value.trim());
          else onChange(reading, undefined);
        }}
      />
    </label>
  );
}

export function RequiredLabel({ children }: { children: React.ReactNode }) {
  return (
    <span>
      {children}
      <RequiredMark />
    </span>
  );
}
