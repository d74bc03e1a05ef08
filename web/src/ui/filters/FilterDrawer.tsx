// The list filters' side drawer ("Aplicar filtros", also opened with
// Shift+F), the chips of the applied filters and the bar above a list that
// holds both.

import { Filter, X } from 'lucide-react';
import { useEffect, type ReactNode } from 'react';
import { Button } from '../button';
import { Sheet } from '../sheet';

function typingInto(target: EventTarget | null): boolean {
  const element = target as HTMLElement | null;
  return Boolean(element && (element.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(element.tagName)));
}

/** Shift+F opens the drawer, except while the user types into a field. */
export function useFilterShortcut(onOpen: () => void) {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!event.shiftKey || event.ctrlKey || event.metaKey || event.altKey || event.key.toLowerCase() !== 'f' || typingInto(event.target)) return;
      event.preventDefault();
      onOpen();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onOpen]);
}

export function FilterButton({ onClick, count = 0 }: { onClick: () => void; count?: number }) {
  return (
    <Button variant="outline" onClick={onClick} title="Filtros (Shift+F)">
      <Filter className="h-4 w-4" aria-hidden />
      Filtros{count > 0 ? ` (${count})` : ''}
    </Button>
  );
}

export function FilterDrawer({ open, onOpenChange, onApply, canApply = true, children }: { open: boolean; onOpenChange: (open: boolean) => void; onApply: () => void; canApply?: boolean; children: ReactNode }) {
  return (
    <Sheet open={open} onOpenChange={onOpenChange} side="right" title="Filtros" className="w-[380px] max-w-[95vw]">
      <div className="border-b border-slate-200 px-5 py-4 dark:border-slate-800">
        <h2 className="text-lg font-semibold">Filtros</h2>
      </div>
      <div className="grid flex-1 content-start gap-5 overflow-y-auto px-5 py-4">{children}</div>
      <div className="border-t border-slate-200 px-5 py-3 dark:border-slate-800">
        <Button className="w-full" disabled={!canApply} onClick={onApply}>
          Aplicar filtros
        </Button>
      </div>
    </Sheet>
  );
}

export type FilterChip = { key: string; label: ReactNode };

export function FilterChips({ chips, onRemove, onClear }: { chips: FilterChip[]; onRemove: (key: string) => void; onClear: () => void }) {
  if (chips.length === 0) return null;
  return (
    <div className="flex flex-wrap items-center gap-2">
      {chips.map((chip) => (
        <span key={chip.key} className="inline-flex items-center gap-1 rounded-full bg-slate-100 py-1 pl-3 pr-1 text-xs text-slate-700 dark:bg-slate-800 dark:text-slate-200">
          {chip.label}
          <button type="button" aria-label="Quitar filtro" className="rounded-full p-0.5 hover:bg-slate-200 dark:hover:bg-slate-700" onClick={() => onRemove(chip.key)}>
            <X className="h-3 w-3" />
          </button>
        </span>
      ))}
      <button type="button" className="text-xs font-medium text-sky-700 hover:underline dark:text-sky-400" onClick={onClear}>
        Limpiar filtros
      </button>
    </div>
  );
}

type BarFilters<F> = { openDrawer: () => void; remove: (key: keyof F) => void; clear: () => void };

/** "Filtros (n)" and the applied filters' chips, above a list. */
export function FilterBar<F>({ filters, chips }: { filters: BarFilters<F>; chips: FilterChip[] }) {
  return (
    <div className="flex flex-wrap items-center gap-3">
      <FilterButton onClick={filters.openDrawer} count={chips.length} />
      <FilterChips chips={chips} onRemove={(key) => filters.remove(key as keyof F)} onClear={filters.clear} />
    </div>
  );
}
