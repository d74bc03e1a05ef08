// Labelled inputs and selects of the printing screens.
import { X } from 'lucide-react';
import { useId, type ReactNode } from 'react';

type TextFieldProps = {
  label: string;
  value: string;
  onChange(value: string): void;
  placeholder?: string;
  name?: string;
  type?: 'text' | 'number';
  /** Shows a clear button that calls this. */
  onClear?(): void;
  /** Why the value cannot be used, shown under the field. */
  error?: string;
};

export function TextField({ label, value, onChange, placeholder, name, type = 'text', onClear, error }: TextFieldProps) {
  const id = useId();
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="text-sm font-medium text-slate-700">
        {label}
      </label>
      <div className="relative">
        <input
          id={id}
          name={name}
          type={type}
          value={value}
          placeholder={placeholder}
          onChange={(event) => onChange(event.target.value)}
          aria-invalid={error ? true : undefined}
          aria-describedby={error ? `${id}-error` : undefined}
          className="h-9 w-full rounded-md border border-slate-300 px-3 pr-8 text-sm"
        />
        {onClear && value !== '' && (
          <button
            type="button"
            aria-label={`Limpiar ${label}`}
            onClick={onClear}
            className="absolute top-1/2 right-2 -translate-y-1/2 text-slate-400 hover:text-slate-700"
          >
            <X className="h-4 w-4" aria-hidden />
          </button>
        )}
      </div>
      {error && (
        <p id={`${id}-error`} className="text-xs text-red-600">
          {error}
        </p>
      )}
    </div>
  );
}

export type SelectItem = { value: string; label: string; disabled?: boolean };

type SelectFieldProps = {
  label: string;
  value: string;
  onChange(value: string): void;
  items: SelectItem[];
  placeholder?: string;
  name?: string;
  /** Shown beside the select, such as a refresh button. */
  aside?: ReactNode;
};

export function SelectField({ label, value, onChange, items, placeholder, name, aside }: SelectFieldProps) {
  const id = useId();
  // A chosen value the listing no longer offers (a printer unplugged since)
  // stays visible rather than silently turning into another choice.
  const known = value === '' || items.some((item) => item.value === value);
  const shown = known ? items : [{ value, label: value }, ...items];
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="text-sm font-medium text-slate-700">
        {label}
      </label>
      <div className="flex items-center gap-2">
        <select
          id={id}
          name={name}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          className="h-9 w-full rounded-md border border-slate-300 bg-white px-2 text-sm"
        >
          {placeholder !== undefined && (
            <option value="" disabled>
              {placeholder ?? ''}
            </option>
          )}
          {shown.map((item) => (
            <option key={`${item.value}:${item.label}`} value={item.value} disabled={item.disabled}>
              {item.label}
            </option>
          ))}
        </select>
        {aside}
      </div>
    </div>
  );
}

export function Notice({ children }: { children: ReactNode }) {
  return (
    <div role="note" className="rounded-md border border-sky-200 bg-sky-50 px-3 py-2 text-sm text-sky-900">
      {children}
    </div>
  );
}
