// The list of a single-choice picker: a click takes the entry and closes the
// dialog; the entry already chosen carries a check mark. Only the entries in
// view are drawn, however long the list.

import type { ReactNode } from 'react';
import { WindowedRows } from '../windowed/WindowedRows';

export function SingleChoiceList<T>({ items, idOf, labelOf, selectedId, chosenLabel, onSelect }: { items: T[]; idOf: (item: T) => string; labelOf: (item: T) => ReactNode; selectedId?: string; chosenLabel: string; onSelect: (item: T) => void }) {
  return (
    <WindowedRows
      className="max-h-[50vh] overflow-auto"
      items={items}
      keyOf={idOf}
      estimate={36}
      renderRow={(item) => (
        <li>
          <button type="button" className="flex w-full items-center justify-between gap-2 rounded px-2 py-2 text-left text-sm hover:bg-slate-50 dark:hover:bg-slate-800" onClick={() => onSelect(item)}>
            {labelOf(item)}
            {idOf(item) === selectedId && (
              <span aria-label={chosenLabel} className="font-semibold text-emerald-600">
                ✓
              </span>
            )}
          </button>
        </li>
      )}
    />
  );
}
