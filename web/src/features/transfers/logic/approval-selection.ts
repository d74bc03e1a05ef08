// The supplier choice of an approval: for each requested product, which of
// the sending inventory's supplier entries give how many units. The chosen
// quantities are not held to an entry's stock; the back office weighs that.

import type { GoodsTransfer, InventorySupplierEntry, TransferActor, TransferLine } from './transfer-records';

export type Chosen = { entry: InventorySupplierEntry; quantity: number };
export type Selection = Chosen[];

const entriesOf = (line: TransferLine) => line.rel_inventory?.inventory_suppliers ?? [];
const belongsTo = (line: TransferLine) => {
  const ids = new Set(entriesOf(line).map((entry) => entry.id));
  return (chosen: Chosen) => ids.has(chosen.entry.id);
};
const available = (entry: InventorySupplierEntry) => (typeof entry.availableStock === 'number' ? entry.availableStock : 0);

/** The units of the line not yet given to a supplier. */
export function remainingOf(selection: Selection, line: TransferLine): number {
  return line.quantity - selection.filter(belongsTo(line)).reduce((sum, chosen) => sum + chosen.quantity, 0);
}

/** Each line's priority-1 entry, where there is one and it is not chosen yet, with what remains. */
export function withFirstPriorities(selection: Selection, lines: readonly TransferLine[]): Selection {
  let next = selection;
  for (const line of lines) {
    const first = entriesOf(line).find((entry) => entry.priority === 1);
    if (!first || next.some((chosen) => chosen.entry.id === first.id)) continue;
    const remaining = remainingOf(next, line);
    if (remaining > 0) next = [...next, { entry: first, quantity: remaining }];
  }
  return next;
}

/** An entry cannot be ticked with nothing available or less than what remains. */
export function entryDisabled(selection: Selection, line: TransferLine, entry: InventorySupplierEntry): boolean {
  if (selection.some((chosen) => chosen.entry.id === entry.id)) return false;
  const stock = available(entry);
  return stock <= 0 || stock < remainingOf(selection, line);
}

/** Ticking adds the entry with what remains; unticking removes it. */
export function toggleEntry(selection: Selection, line: TransferLine, entry: InventorySupplierEntry, on: boolean): Selection {
  const without = selection.filter((chosen) => chosen.entry.id !== entry.id);
  return on ? [...without, { entry, quantity: remainingOf(without, line) }] : without;
}

/** The stepper's bounds of a chosen entry: 0 to its quantity plus what remains. */
export function quantityBounds(selection: Selection, line: TransferLine, entryId: string): { min: number; max: number } {
  const chosen = selection.find((item) => item.entry.id === entryId);
  return { min: 0, max: (chosen?.quantity ?? 0) + remainingOf(selection, line) };
}

/**
 * A new quantity for a chosen entry, held to its bounds. 0 removes it; the
 * whole requested quantity drops the line's other entries that hold 0.
 */
export function setQuantity(selection: Selection, line: TransferLine, entryId: string, wanted: number): Selection {
  const { max } = quantityBounds(selection, line, entryId);
  const quantity = Math.min(Math.max(0, Math.trunc(Number.isFinite(wanted) ? wanted : 0)), max);
  if (quantity === 0) return selection.filter((chosen) => chosen.entry.id !== entryId);
  const ofLine = belongsTo(line);
  return selection
    .map((chosen) => (chosen.entry.id === entryId ? { ...chosen, quantity } : chosen))
    .filter((chosen) => !(quantity === line.quantity && chosen.entry.id !== entryId && ofLine(chosen) && chosen.quantity === 0));
}

/** Something chosen, nothing at 0, and every product's units exactly given. */
export function selectionComplete(selection: Selection, lines: readonly TransferLine[]): boolean {
  if (selection.length === 0 || selection.some((chosen) => chosen.quantity === 0)) return false;
  return lines.every((line) => remainingOf(selection, line) === 0);
}

export function remainingText(remaining: number): string {
  return remaining === 0 ? 'Todas las unidades han sido asignadas' : `${remaining} unidades restantes por asignar`;
}

/** PUT ".../approve": the approver and the chosen entries. */
export function approvalBody(actor: Required<TransferActor>, selection: Selection) {
  return {
    ...actor,
    suppliers: selection.map(({ entry, quantity }) => ({
      id: entry.id,
      supplierId: entry.rel_supplier?.id ?? '',
      name: entry.name ?? entry.rel_supplier?.name ?? '',
      inventoryId: entry.inventoryId ?? '',
      businessId: entry.businessId ?? '',
      quantity,
      priority: entry.priority ?? null,
    })),
  };
}

export const transferLines = (transfer: GoodsTransfer | undefined) => transfer?.inventory_transfer_products ?? [];
