// The conflict check before an import: which supplier products have a
// same-named twin in the buyer's catalogue, and whether each joins it.

export type ImportConflict = {
  supplierProductId: string;
  supplierTitle: string;
  supplierVariants: string[];
  localProduct: { id: string; variants: string[] } | null;
};

export type ConflictChoice = 'merge' | 'new';

export function twinsOf(conflicts: readonly ImportConflict[]): ImportConflict[] {
  return conflicts.filter((conflict) => conflict.localProduct !== null && conflict.localProduct !== undefined);
}

/** Supplier variants found among the local ones, and the others. */
export function variantMatch(conflict: ImportConflict): { matching: number; fresh: number } {
  const local = new Set(conflict.localProduct?.variants ?? []);
  const matching = conflict.supplierVariants.filter((variant) => local.has(variant)).length;
  return { matching, fresh: conflict.supplierVariants.length - matching };
}

const choiceOf = (choices: Readonly<Record<string, ConflictChoice>>, id: string): ConflictChoice => choices[id] ?? 'merge';

/** supplier product id → local product id, for every twin left on merge (the default). */
export function mergeMap(conflicts: readonly ImportConflict[], choices: Readonly<Record<string, ConflictChoice>>): Record<string, string> {
  const map: Record<string, string> = {};
  for (const twin of twinsOf(conflicts)) {
    if (choiceOf(choices, twin.supplierProductId) === 'merge') map[twin.supplierProductId] = twin.localProduct!.id;
  }
  return map;
}

/** Products joining a twin, and products imported new (twins switched to new plus those without one). */
export function importTally(conflicts: readonly ImportConflict[], choices: Readonly<Record<string, ConflictChoice>>): { merge: number; fresh: number } {
  const merge = Object.keys(mergeMap(conflicts, choices)).length;
  return { merge, fresh: conflicts.length - merge };
}

/** A count with its word, an "s" appended unless it is 1: "2 nuevos". */
export function counted(count: number, word: string): string {
  return `${count} ${count === 1 ? word : `${word}s`}`;
}

/** "1 unir · 2 nuevos", each part only when above 0. */
export function tallyText(tally: { merge: number; fresh: number }): string {
  return [tally.merge > 0 ? `${tally.merge} unir` : '', tally.fresh > 0 ? counted(tally.fresh, 'nuevo') : ''].filter(Boolean).join(' · ');
}
