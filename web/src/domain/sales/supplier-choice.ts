// Which supplier's stock a counted line sells from.

import { parseApiAmount } from '@/lib/format/money';
import type { Option } from '@/lib/enums';

/** A supplier entry of the variant's inventory in the sale's shop. */
export type InventorySupplier = {
  supplierId: string;
  name?: string;
  priority: number;
  isActive: boolean;
  availableStock: number | string;
};

export const availableOf = (entry: Pick<InventorySupplier, 'availableStock'> | undefined) => parseApiAmount(entry?.availableStock);

/**
 * The priority-1 entry (else the first active one) when overselling is
 * allowed or it has stock; otherwise the first active entry with stock;
 * otherwise the priority-1 entry anyway.
 */
export function chooseSupplier(entries: readonly InventorySupplier[], allowOverselling: boolean): InventorySupplier | undefined {
  const active = entries.filter((entry) => entry.isActive);
  const preferred = active.find((entry) => Number(entry.priority) === 1) ?? active[0];
  if (!preferred || allowOverselling || availableOf(preferred) > 0) return preferred;
  return active.find((entry) => availableOf(entry) > 0) ?? preferred;
}

/** The seller's other choices: "{name} (prioridad {priority})". */
export function supplierOptions(entries: readonly InventorySupplier[]): Option[] {
  return entries.map((entry) => ({ value: entry.supplierId, label: `${entry.name ?? ''} (prioridad ${entry.priority})` }));
}
