// The small inputs of the review's cards: text with suggestions, and measures.

import { InputField, RequiredMark } from '@/ui/input';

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

/** "2.5" reads 2.5; an empty field is no measure; below 0 is not taken. */
export function readMeasure(text: string): number | undefined | 'invalid' {
  if (text.trim() === '') return undefined;
  const number = Number(text);
  return Number.isFinite(number) && number >= 0 ? number : 'invalid';
}

export function MeasureField({ label, value, onChange }: { label: string; value: number | undefined; onChange: (value: number | undefined) => void }) {
  return (
    <label className="grid gap-1 text-xs font-medium text-slate-600 dark:text-slate-400">
      {label}
      <InputField
        type="number"
        step={0.01}
        min={0}
        defaultValue={value ?? ''}
        placeholder={`Ej: ${label}`}
        onChange={(event) => {
          const measure = readMeasure(event.target.value);
          if (measure !== 'invalid') onChange(measure);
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
