// A picker's selection: it starts from what the caller already holds (not
// new); ticking adds an item marked new, unticking removes it.

export type Picked<T> = { item: T; isNew: boolean };

export function initialSelection<T>(held: readonly T[]): Picked<T>[] {
  return held.map((item) => ({ item, isNew: false }));
}

export function toggleSelection<T>(selection: readonly Picked<T>[], item: T, idOf: (item: T) => string): Picked<T>[] {
  const id = idOf(item);
  return selection.some((entry) => idOf(entry.item) === id)
    ? selection.filter((entry) => idOf(entry.item) !== id)
    : [...selection, { item, isNew: true }];
}

export function countText(count: number, one: string, many: string): string {
  return `${count} ${count === 1 ? one : many}`;
}

/** A chooser's apply button by how many new entries are ticked: "Terminar" with none. */
export function addChosenLabel(newCount: number, one: string, many: string): string {
  if (newCount === 0) return 'Terminar';
  return newCount === 1 ? one : many;
}
