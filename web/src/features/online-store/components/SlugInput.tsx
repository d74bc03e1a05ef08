// A store address field: "https://" before, the storefront domain after, and
// only the characters a subdomain may hold.

import { storefrontDomain } from '@/lib/config';
import { cleanSlug } from '../logic/slug';

export function SlugInput({ id, label, value, onChange, placeholder, note, error, onKeyDown, autoFocus }: {
  id: string;
  label?: string;
  value: string;
  onChange: (slug: string) => void;
  placeholder?: string;
  note?: string;
  error?: string;
  onKeyDown?: (event: React.KeyboardEvent<HTMLInputElement>) => void;
  autoFocus?: boolean;
}) {
  return (
    <div className="grid gap-1">
      {label && <label htmlFor={id} className="text-sm font-medium text-slate-700">{label}</label>}
      <div className="flex items-center overflow-hidden rounded-[10px] border border-slate-300 bg-white text-sm">
        <span className="bg-slate-50 px-2 py-2 text-slate-500">https://</span>
        <input id={id} value={value} placeholder={placeholder} autoFocus={autoFocus} onKeyDown={onKeyDown} onChange={(event) => onChange(cleanSlug(event.target.value))} className="h-9 min-w-0 flex-1 px-2 outline-none placeholder:text-slate-400" />
        <span className="bg-slate-50 px-2 py-2 text-slate-500">.{storefrontDomain}</span>
      </div>
      {note && <p className="text-xs text-slate-500">{note}</p>}
      {error && <p className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700">{error}</p>}
    </div>
  );
}
