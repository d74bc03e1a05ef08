// The stock edit of a shop's inventory: the selection edited as a whole (the
// values go to the priority-1 supplier entry) or entry by entry. Every edit
// starts from the state the inventory had when it was selected, so switching
// "Agregar" to "Restar" never applies both.

export type StockMode = 'add' | 'subtract' | 'replace';

export type SupplierEntry = {
  id: string;
  supplierId: string;
  inventoryId?: string;
  name?: string | null;
  priority: number;
  isActive?: boolean;
  stock: number;
  reservedStock: number;
  availableStock: number;
  oversoldStock?: number;
  /** The entry's stock as the edit of the whole selection left it. */
  settedStock?: number;
};

export type EditableInventory = {
  id: string;
  stock: number;
  availableStock: number;
  reservedStock: number;
  minStockValue: number;
  inventory_suppliers: SupplierEntry[];
};

export const negativeStockMessage = 'Uno de los inventarios que seleccionaste quedaría con stock negativo. Por favor, verifica los valores ingresados.';
export const belowReservedMessage = 'Uno de los inventarios que seleccionaste quedaría con menos stock del que tiene reservado. Por favor, verifica los valores ingresados.';

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * A typed quantity: a whole number of at least 0, else undefined. Stock is
 * counted in whole units, and a "-5" under "Agregar" would subtract unchecked.
 */
export function readQuantity(text: string): number | undefined {
  const trimmed = text.trim();
  if (!/^\d+$/.test(trimmed)) return undefined;
  const value = Number(trimmed);
  return Number.isSafeInteger(value) ? value : undefined;
}

export function applyMode(mode: StockMode, current: number, value: number): number {
  if (mode === 'add') return current + value;
  if (mode === 'subtract') return current - value;
  return value;
}

/** The entry of highest priority (1 = highest); the first one wins a tie. */
export function priorityEntry<E extends { priority: number }>(entries: readonly E[]): E | undefined {
  return entries.reduce<E | undefined>((best, entry) => (!best || count(entry.priority) < count(best.priority) ? entry : best), undefined);
}

/**
 * Whether the new stock of an entry breaks a bound; the message to show, else
 * undefined. Only "Restar" and "Reemplazar" are bounded: adding units never
 * harms, even to an entry already holding less than it has reserved.
 */
export function entryRefusal(mode: StockMode, entry: Pick<SupplierEntry, 'reservedStock'>, newStock: number): string | undefined {
  if (mode === 'add') return undefined;
  if (newStock < 0) return negativeStockMessage;
  if (newStock < count(entry.reservedStock)) return belowReservedMessage;
  return undefined;
}

/** The inventory with its totals summed again over its entries. */
export function resum<I extends EditableInventory>(inventory: I): I {
  const entries = inventory.inventory_suppliers;
  const sum = (pick: (entry: SupplierEntry) => number) => entries.reduce((total, entry) => total + count(pick(entry)), 0);
  return { ...inventory, stock: sum((entry) => entry.stock), availableStock: sum((entry) => entry.availableStock), reservedStock: sum((entry) => entry.reservedStock) };
}

/** The inventories as selected, each entry's `settedStock` its current stock. */
export function startEdit<I extends EditableInventory>(inventories: readonly I[]): I[] {
  return inventories.map((inventory) => ({
    ...inventory,
    inventory_suppliers: inventory.inventory_suppliers.map((entry) => ({ ...entry, settedStock: count(entry.stock) })),
  }));
}

export type WholeEdit<I> = { inventories: I[]; refusal?: string };

/**
 * "Modificar todo": every selected inventory recomputed from its state when
 * selected, on its priority-1 entry. A refusal leaves every one as selected.
 */
export function editWholeStock<I extends EditableInventory>(selected: readonly I[], mode: StockMode, value: number | undefined): WholeEdit<I> {
  const fresh = startEdit(selected);
  if (value === undefined) return { inventories: fresh };
  const edited: I[] = [];
  for (const inventory of fresh) {
    const first = priorityEntry(inventory.inventory_suppliers);
    if (!first) {
      edited.push(inventory);
      continue;
    }
    const newStock = applyMode(mode, count(first.stock), value);
    const refusal = entryRefusal(mode, first, newStock);
    if (refusal) return { inventories: fresh, refusal };
    edited.push(
      resum({
        ...inventory,
        inventory_suppliers: inventory.inventory_suppliers.map((entry) =>
          entry === first ? { ...entry, stock: newStock, availableStock: newStock - count(entry.reservedStock), settedStock: newStock } : entry,
        ),
      }),
    );
  }
  return { inventories: edited };
}

/** "Stock mínimo:": from each inventory's stored minimum; a minimum never goes below 0. */
export function editMinimum<I extends EditableInventory>(inventories: readonly I[], original: ReadonlyMap<string, number>, mode: StockMode, value: number | undefined): I[] {
  return inventories.map((inventory) => {
    const stored = original.get(inventory.id) ?? count(inventory.minStockValue);
    return { ...inventory, minStockValue: value === undefined ? stored : Math.max(0, applyMode(mode, stored, value)) };
  });
}

export type EntryEdit<I> = { inventory: I; refusal?: string };

/**
 * "Modificar individualmente": one entry from its `settedStock` (a missing or
 * non-positive one counts 0), with the same bounds as the whole edit.
 */
export function editEntryStock<I extends EditableInventory>(inventory: I, entryId: string, mode: StockMode, value: number | undefined): EntryEdit<I> {
  const entry = inventory.inventory_suppliers.find((candidate) => candidate.id === entryId);
  if (!entry) return { inventory };
  const base = count(entry.settedStock) > 0 ? count(entry.settedStock) : 0;
  const newStock = value === undefined ? base : applyMode(mode, base, value);
  const refusal = value === undefined ? undefined : entryRefusal(mode, entry, newStock);
  if (refusal) return { inventory, refusal };
  return {
    inventory: resum({
      ...inventory,
      inventory_suppliers: inventory.inventory_suppliers.map((candidate) =>
        candidate === entry ? { ...candidate, stock: newStock, availableStock: newStock - count(candidate.reservedStock) } : candidate,
      ),
    }),
  };
}

export function stockSentence(mode: StockMode, value: number, minimum = false): string {
  const subject = minimum ? 'El stock mínimo actual de los productos seleccionados' : 'El stock actual de los productos seleccionados';
  if (mode === 'add') return `${subject} se incrementará en ${value}.`;
  if (mode === 'subtract') return `${subject} se reducirá en ${value}.`;
  return `${subject} se reemplazará por ${value}.`;
}

export function stockFormula(mode: StockMode, value: number): string {
  if (mode === 'add') return `= Stock + ${value}`;
  if (mode === 'subtract') return `= Stock - ${value}`;
  return `= ${value}`;
}
