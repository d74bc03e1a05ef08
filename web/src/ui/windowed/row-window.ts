// The arithmetic of a list that draws only the rows in view: where each row
// starts (measured heights where a row was drawn, an estimate elsewhere) and
// which rows a viewport covers. Plain functions, so a list of 50,000 rows
// costs one pass per answer or measurement and a binary search per scroll.

/** Start of every row and, last, the list's whole height: `count + 1` entries. */
export function rowOffsets(keys: readonly string[], measured: ReadonlyMap<string, number>, estimate: number): Float64Array {
  const offsets = new Float64Array(keys.length + 1);
  for (let index = 0; index < keys.length; index++) offsets[index + 1] = offsets[index] + (measured.get(keys[index]) ?? estimate);
  return offsets;
}

/** The last row whose start is at or before `position` (0 for an empty list). */
export function rowAt(offsets: Float64Array, position: number): number {
  let low = 0;
  let high = Math.max(0, offsets.length - 2);
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if (offsets[middle] <= position) low = middle;
    else high = middle - 1;
  }
  return low;
}

export type RowRange = { start: number; end: number };

/**
 * The rows to draw for a viewport `[top, top + height)` in the list's own
 * coordinates, `overscan` more on each side so that a scroll of a few rows
 * shows drawn rows at once. `end` is exclusive.
 */
export function visibleRows(offsets: Float64Array, top: number, height: number, overscan: number): RowRange {
  const count = offsets.length - 1;
  if (count <= 0) return { start: 0, end: 0 };
  const first = rowAt(offsets, Math.max(0, top));
  const last = rowAt(offsets, Math.max(0, top + height));
  return { start: Math.max(0, first - overscan), end: Math.min(count, last + 1 + overscan) };
}

export const sameRange = (a: RowRange, b: RowRange) => a.start === b.start && a.end === b.end;
