// A product's suppliers in priority order: 1 is the highest and the numbers
// run 1..n without gaps. Stock edits in bulk touch the first supplier, so
// every change here keeps that numbering.

export type PrioritizedSupplier = { supplierId: string; name: string; priority: number };

const byPriority = <T extends PrioritizedSupplier>(list: readonly T[]): T[] => [...list].sort((a, b) => a.priority - b.priority);

/** Renumbers 1..n in the current priority order. */
export function renumber<T extends PrioritizedSupplier>(list: readonly T[]): T[] {
  return byPriority(list).map((entry, index) => ({ ...entry, priority: index + 1 }));
}

/** Supplier S takes priority p; whoever held p takes S's old priority. */
export function swapPriority<T extends PrioritizedSupplier>(list: readonly T[], supplierId: string, priority: number): T[] {
  const moved = list.find((entry) => entry.supplierId === supplierId);
  if (!moved || moved.priority === priority) return [...list];
  const old = moved.priority;
  return byPriority(
    list.map((entry) =>
      entry.supplierId === supplierId ? { ...entry, priority } : entry.priority === priority ? { ...entry, priority: old } : entry,
    ),
  );
}

/** The remaining suppliers, renumbered. */
export function withoutSupplier<T extends PrioritizedSupplier>(list: readonly T[], supplierId: string): T[] {
  return renumber(list.filter((entry) => entry.supplierId !== supplierId));
}

/** A newly picked supplier goes last. */
export function appendSupplier<T extends PrioritizedSupplier>(list: readonly T[], entry: Omit<T, 'priority'>): T[] {
  return [...list, { ...entry, priority: list.length + 1 } as T];
}

/**
 * One more supplier on a product: at the chosen priority (every entry at or
 * below it moves one down), else last.
 */
export function insertSupplier<T extends PrioritizedSupplier>(list: readonly T[], entry: T, priority?: number | null): T[] {
  const at = priority ?? list.length + 1;
  return byPriority([
    ...list.map((current) => (current.priority >= at ? { ...current, priority: current.priority + 1 } : current)),
    { ...entry, priority: at },
  ]);
}

/** The priorities a supplier added to all these products may take: 1..(fewest suppliers + 1). */
export function priorityChoices(supplierCounts: readonly number[]): number[] {
  if (supplierCounts.length === 0) return [];
  const fewest = Math.min(...supplierCounts);
  return Array.from({ length: fewest + 1 }, (_, index) => index + 1);
}
