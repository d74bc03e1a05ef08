// One choice out of a list searched by text: a button that opens the list;
// choosing the chosen entry again clears the choice.

import { ChevronsUpDown } from 'lucide-react';
import { useState } from 'react';
import { Button } from '../button';
import { InputField } from '../input';
import { Popover, PopoverContent, PopoverTrigger } from '../popover';

export type SearchChoiceOption = { value: string; label: string; detail?: string };

const folded = (text: string) => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();

export function SearchChoice({ label, placeholder, emptyText, options, value, onChange, disabled = false }: { label: string; placeholder: string; emptyText: string; options: SearchChoiceOption[]; value: string | undefined; onChange: (value: string | undefined) => void; disabled?: boolean }) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const chosen = options.find((option) => option.value === value);
  const matches = options.filter((option) => folded(`${option.label} ${option.detail ?? ''}`).includes(folded(text.trim())));
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="outline" role="combobox" aria-expanded={open} aria-label={label} disabled={disabled} className="w-full justify-between gap-2 font-normal">
          <span className="truncate">{chosen ? chosen.label : label}</span>
          <ChevronsUpDown className="h-4 w-4 opacity-50" aria-hidden />
        </Button>
      </PopoverTrigger>
      <PopoverContent className="w-72 p-2">
        <InputField autoFocus placeholder={placeholder} value={text} onChange={(event) => setText(event.target.value)} />
        <ul className="mt-2 max-h-60 overflow-auto" role="listbox" aria-label={label}>
          {matches.length === 0 && <li className="px-2 py-3 text-center text-sm text-slate-500">{emptyText}</li>}
          {matches.map((option) => (
            <li key={option.value} role="option" aria-selected={option.value === value}>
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
          ))}
        </ul>
      </PopoverContent>
    </Popover>
  );
}
