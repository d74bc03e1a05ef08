// One choice out of a list searched by text: a button that opens the list;
// choosing the chosen entry again clears the choice. The list may be every
// client of the shop: the texts searched are folded once per list, on its
// first search, and only the options in view are drawn. While the options are
// still being read the list says so, never that nothing matched.

import { ChevronsUpDown } from 'lucide-react';
import { useMemo, useState } from 'react';
import { Button } from '../button';
import { InputField } from '../input';
import { Popover, PopoverContent, PopoverTrigger } from '../popover';
import { WindowedRows } from '../windowed/WindowedRows';

export type SearchChoiceOption = { value: string; label: string; detail?: string };

const folded = (text: string) => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

/** The options whose label or detail holds `text`, accents and case aside; `searched` gives `searchedTexts(options)`, asked only once something is typed. */
export function matchingOptions(options: readonly SearchChoiceOption[], searched: () => readonly string[], text: string): readonly SearchChoiceOption[] {
  const wanted = folded(text.trim());
  if (!wanted) return options;
  const texts = searched();
  return options.filter((_, index) => texts[index].includes(wanted));
}

export const searchedTexts = (options: readonly SearchChoiceOption[]) => options.map((option) => folded(`${option.label} ${option.detail ?? ''}`));

/** `searchedTexts(options)`, folded on the first search and kept for the next ones: a choice that is never searched folds nothing. */
export function searchIndex(options: readonly SearchChoiceOption[]): () => readonly string[] {
  let texts: readonly string[] | undefined;
  return () => (texts ??= searchedTexts(options));
}

export function SearchChoice({ label, placeholder, emptyText, options, value, onChange, disabled = false, loading = false }: { label: string; placeholder: string; emptyText: string; options: SearchChoiceOption[]; value: string | undefined; onChange: (value: string | undefined) => void; disabled?: boolean; loading?: boolean }) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const chosen = useMemo(() => options.find((option) => option.value === value), [options, value]);
  const searched = useMemo(() => searchIndex(options), [options]);
  const matches = useMemo(() => matchingOptions(options, searched, text), [options, searched, text]);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="outline" role="combobox" aria-expanded={open} aria-label={label} aria-busy={loading || undefined} disabled={disabled} className="w-full justify-between gap-2 font-normal">
          <span className="truncate">{chosen ? chosen.label : label}</span>
          <ChevronsUpDown className="h-4 w-4 opacity-50" aria-hidden />
        </Button>
      </PopoverTrigger>
      <PopoverContent className="w-72 p-2">
        <InputField autoFocus placeholder={placeholder} value={text} onChange={(event) => setText(event.target.value)} />
        {matches.length === 0 ? (
          <ul className="mt-2 max-h-60 overflow-auto" role="listbox" aria-label={label} aria-busy={loading || undefined}>
            <li className="px-2 py-3 text-center text-sm text-slate-500">{loading ? 'Cargando...' : emptyText}</li>
          </ul>
        ) : (
          <WindowedRows
            className="mt-2 max-h-60 overflow-auto"
            role="listbox"
            aria-label={label}
            items={matches}
            keyOf={(option) => option.value}
            estimate={matches[0].detail ? 52 : 36}
            renderRow={(option, index) => (
              <li role="option" aria-selected={option.value === value} aria-setsize={matches.length} aria-posinset={index + 1}>
                <button
                  type="button"
                  className={`w-full rounded px-2 py-2 text-left text-sm hover:bg-slate-100 dark:hover:bg-slate-800 ${option.value === value ? 'font-semibold' : ''}`}
                  onClick={() => {
                    onChange(option.value === value ? undefined : option.value);
                    setOpen(false);
                  }}
                >
                  {option.label}
                  {option.detail && <span className="block text-xs text-slate-500">{option.detail}</span>}
                </button>
              </li>
            )}
          />
        )}
      </PopoverContent>
    </Popover>
  );
}
