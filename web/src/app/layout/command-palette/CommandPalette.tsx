// "¿Qué deseas hacer?": a search over the menu's destinations, walked with
// the arrow keys and opened with Enter or a click.
//
// The dialog is not modal: a modal one locks the whole document (pointer
// events off on the body, the rest hidden from assistive technology, focus
// held), and on a busy machine, with a screen still loading under it, that
// lock could outlive the palette and leave the window taking no clicks. Its
// own backdrop and the outside-click and Escape handling give the same look
// and feel, and leave with it.

import * as DialogPrimitive from '@radix-ui/react-dialog';
import { Loader2, Search } from 'lucide-react';
import { useState, type KeyboardEvent } from 'react';
import { useNavigate } from 'react-router';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { cn } from '@/ui/cn';
import { Input } from '@/ui/input';
import { HeaderIconButton } from '../HeaderSwitches';
import { commandPaletteEntries } from '../../destinations/command-palette-entries';
import { moveSelection, paletteOrder, searchPalette } from './palette-search';

export function CommandPalette() {
  const [open, setOpen] = useState(false);
  return (
    <DialogPrimitive.Root open={open} onOpenChange={setOpen} modal={false}>
      <DialogPrimitive.Trigger asChild>
        <HeaderIconButton label="Buscar">
          <Search />
        </HeaderIconButton>
      </DialogPrimitive.Trigger>
      <DialogPrimitive.Portal>
        <div className="fixed inset-0 z-50 bg-black/40" data-testid="palette-backdrop" aria-hidden onPointerDown={() => setOpen(false)} />
        <DialogPrimitive.Content
          className="fixed left-1/2 top-[12vh] z-50 flex max-h-[76vh] w-[min(36rem,92vw)] -translate-x-1/2 flex-col gap-4 rounded-xl bg-white p-5 shadow-2xl dark:bg-slate-900 dark:text-slate-100"
        >
          <div className="grid gap-1">
            <DialogPrimitive.Title className="text-lg font-semibold">¿Qué deseas hacer?</DialogPrimitive.Title>
            <DialogPrimitive.Description className="text-sm text-slate-500 dark:text-slate-400">
              Busca en el menú de opciones para encontrar lo que necesitas.
            </DialogPrimitive.Description>
          </div>
          <PaletteSearch onDone={() => setOpen(false)} />
        </DialogPrimitive.Content>
      </DialogPrimitive.Portal>
    </DialogPrimitive.Root>
  );
}

function PaletteSearch({ onDone }: { onDone: () => void }) {
  const navigate = useNavigate();
  const { inputValue, debouncedValue, isSearching, handleInputChange } = useDebouncedSearch();
  // Only the results of the text as it stands are offered. Those of the text
  // before the last keys would change under the pointer the moment the search
  // settles: on a busy machine a click aimed at one landed on the new list,
  // between its entries, and the palette stayed open over the header.
  const results = isSearching ? [] : searchPalette(commandPaletteEntries, debouncedValue);
  const order = paletteOrder(results);
  // A selection belongs to the results it was made in; new results start unselected.
  const [selection, setSelection] = useState({ text: '', index: -1 });
  const selected = selection.text === debouncedValue ? selection.index : -1;
  // Closed first, then away: the pick navigates whatever the screen under it is doing.
  const go = (path: string) => {
    onDone();
    handleInputChange('');
    navigate(path);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      setSelection({ text: debouncedValue, index: moveSelection(selected, order.length, event.key) });
    } else if (event.key === 'Enter' && order[selected]) {
      event.preventDefault();
      go(order[selected].path);
    }
  };
  return (
    <>
      <Input
        kind="search"
        squared
        autoFocus
        placeholder="¿Qué deseas hacer?"
        aria-label="¿Qué deseas hacer?"
        value={inputValue}
        onChange={handleInputChange}
        onKeyDown={onKeyDown}
        endAdornment={isSearching ? <Loader2 className="h-4 w-4 animate-spin text-slate-400" aria-label="Buscando" /> : undefined}
      />
      <div className="-mx-1 min-h-0 flex-1 overflow-y-auto px-1" role="listbox" aria-label="Resultados" aria-busy={isSearching}>
        {isSearching ? (
          <Loader2 className="mx-auto my-8 h-5 w-5 animate-spin text-slate-300" aria-hidden />
        ) : results.length === 0 ? (
          <p className="py-8 text-center text-sm text-slate-500">No se encontraron elementos relacionados...</p>
        ) : (
          results.map((group) => (
            <section key={group.title} className="mb-3 last:mb-0">
              <h4 className="px-2 pb-1 text-sm font-semibold tracking-wide text-slate-400 [font-variant:small-caps]">{group.title}</h4>
              <ul className="grid gap-0.5">
                {group.entries.map((entry) => {
                  const isSelected = order[selected] === entry;
                  return (
                    <li key={entry.path}>
                      <a
                        href={entry.path}
                        role="option"
                        aria-selected={isSelected}
                        ref={(element) => {
                          if (isSelected) element?.scrollIntoView?.({ block: 'nearest' });
                        }}
                        onClick={(event) => {
                          event.preventDefault();
                          go(entry.path);
                        }}
                        className={cn(
                          'flex items-center justify-between rounded-md border px-3 py-2 text-sm transition-colors',
                          isSelected
                            ? 'border-brand bg-brand-soft text-brand'
                            : 'border-transparent text-slate-700 hover:bg-slate-100 dark:text-slate-200 dark:hover:bg-slate-800',
                        )}
                      >
                        {entry.title}
                        <span className="text-xs text-slate-400">{entry.path}</span>
                      </a>
                    </li>
                  );
                })}
              </ul>
            </section>
          ))
        )}
      </div>
    </>
  );
}
