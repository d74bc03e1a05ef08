// Card lists that read as a table when the list is wide and as labelled cards
// when it is not. The width that counts is the list's own (a container query
// on `columnsFrame`), so an open sidebar or panel narrows it as a small window
// does. Below the list's breakpoint the title row is hidden and every cell is
// preceded by its column title, two by two (title, value), so an amount never
// stands without its label and nothing scrolls sideways.

import type { ReactNode } from 'react';
import { cn } from './cn';

/**
 * A list's layout: `row` for the title row and every row (pass the wide
 * template's classes, e.g. "@2xl:grid-cols-[…] @2xl:gap-3"), `titleRow` for the
 * title row alone, `cellTitle` hides a cell's own title where the title row shows.
 * Tailwind reads class names from the source, so each list spells its own.
 */
export type ListColumns = { row: string; titleRow: string; cellTitle: string };

export const narrowCells = 'grid grid-cols-[auto_minmax(0,1fr)] items-center gap-x-3 gap-y-1';

/** A cell's column title, shown beside the value while the title row is hidden. */
export function CellTitle({ columns, children }: { columns: ListColumns; children: ReactNode }) {
  return <span className={cn('text-xs text-slate-500', columns.cellTitle)}>{children}</span>;
}

/**
 * The list: its title row (hidden on a narrow list, where every cell carries
 * its own title) over the rows, which are `li` elements laid out with `columns.row`.
 */
export function ColumnList({ columns, titles, children, testId }: { columns: ListColumns; titles: readonly string[]; children: ReactNode; testId?: string }) {
  return (
    <div className="grid gap-2 @container" data-testid={testId}>
      <div className={cn(columns.row, columns.titleRow, 'px-4 text-xs font-semibold uppercase tracking-wide text-slate-500')}>
        {titles.map((title) => (
          <span key={title}>{title}</span>
        ))}
        <span />
      </div>
      <ul className="grid gap-2">{children}</ul>
    </div>
  );
}
