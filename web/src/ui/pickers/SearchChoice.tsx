// One choice out of a list searched by text: a button that opens the list;
// choosing the chosen entry again clears the choice. The list may be every
// client of the shop: the texts searched are folded once per options array
// (kept by its identity), in short slices between frames from the moment the
// options arrive, so that they are ready before the list is even opened (a key
// that still comes first folds the rest at once), and only the options in view
// are drawn. While the options are still being read the list says so, never
// that nothing matched.

import { ChevronsUpDown } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { foldedForSearch } from '@/lib/format/text';
import { Button } from '../button';
import { InputField } from '../input';
import { Popover, PopoverContent, PopoverTrigger } from '../popover';
import { WindowedRows } from '../windowed/WindowedRows';

export type SearchChoiceOption = { value: string; label: string; detail?: string };

/** The options whose label or detail holds `text`, accents and case aside; `searched` gives the options' folded texts, asked only once something is typed. */
export function matchingOptions(options: readonly SearchChoiceOption[], searched: () => readonly string[], text: string): readonly SearchChoiceOption[] {
  const wanted = foldedForSearch(text.trim());
  if (!wanted) return options;
  const texts = searched();
  return options.filter((_, index) => texts[index].includes(wanted));
}

const searchedText = (option: SearchChoiceOption) => foldedForSearch(`${option.label} ${option.detail ?? ''}`);

export type SearchIndex = {
  /** Every option's folded text, in the options' order: what is not folded yet is folded now. */
  texts: () => readonly string[];
  /** Folds ahead, from the next frame on, in slices of about `sliceMs`, each in a task of its own, until done or stopped; answers the stop. */
  foldAhead: (sliceMs?: number) => () => void;
  /** Whether every text is folded: a search then only filters. */
  ready: () => boolean;
};

/** The options' folded texts, worked once: nothing is folded until asked for. */
export function searchIndex(options: readonly SearchChoiceOption[]): SearchIndex {
  const texts: string[] = [];
  // Looks at the clock every 256 texts, after the first 256 of a slice: every slice moves on.
  const foldUntil = (end: number, deadline = Infinity) => {
    const from = texts.length;
    while (texts.length < end && (texts.length === from || texts.length % 256 !== 0 || performance.now() < deadline)) texts.push(searchedText(options[texts.length]));
  };
  return {
    texts: () => {
      foldUntil(options.length);
      return texts;
    },
    foldAhead: (sliceMs = 8) => {
      let timer: ReturnType<typeof setTimeout> | undefined;
      const slice = () => {
        foldUntil(options.length, performance.now() + sliceMs);
        timer = texts.length < options.length ? setTimeout(slice, 0) : undefined;
      };
      // The first slice after the next frame: the list just opened is drawn first.
      const frame = requestAnimationFrame(() => (timer = setTimeout(slice, 0)));
      return () => {
        cancelAnimationFrame(frame);
        clearTimeout(timer);
      };
    },
    ready: () => texts.length === options.length,
  };
}

const indexes = new WeakMap<readonly SearchChoiceOption[], SearchIndex>();

/** One index per options array: a list opened again, or shown by a screen visited again with the same options, is not folded again. */
export function searchIndexOf(options: readonly SearchChoiceOption[]): SearchIndex {
  let index = indexes.get(options);
  if (!index) {
    index = searchIndex(options);
    indexes.set(options, index);
  }
  return index;
}

/** Lists up to this many options fold in well under a frame: they are folded on their first search. */
const foldedOnSearchUpTo = 2000;

export function SearchChoice({ label, placeholder, emptyText, options, value, onChange, disabled = false, loading = false }: { label: string; placeholder: string; emptyText: string; options: SearchChoiceOption[]; value: string | undefined; onChange: (value: string | undefined) => void; disabled?: boolean; loading?: boolean }) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const chosen = useMemo(() => options.find((option) => option.value === value), [options, value]);
  const index = useMemo(() => searchIndexOf(options), [options]);
  // A large list is folded from the moment it arrives, so that the first key, however soon after
  // the opening, only filters; the slices stop if the choice leaves the screen.
  const foldsAhead = options.length > foldedOnSearchUpTo;
  useEffect(() => (foldsAhead ? index.foldAhead() : undefined), [foldsAhead, index]);
  const matches = useMemo(() => matchingOptions(options, index.texts, text), [options, index, text]);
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
