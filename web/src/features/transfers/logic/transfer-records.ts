// A goods transfer between two of the business's shops as the list and the
// dialog read it, with its status labels, badges and progress.

import type { BadgeVariant } from '@/ui/badge';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { ShopRecord } from '@/services/catalog/warehouses';

export type TransferStatus = 'requested' | 'approved' | 'inTransit' | 'completed' | 'rejected' | 'cancelled';

/** Who did a step: {id, name, avatar}. */
export type TransferActor = { id?: string | null; name?: string | null; avatar?: string | null };

/** A supplier's stock of the sending shop's inventory. */
export type InventorySupplierEntry = {
  id: string;
  availableStock?: number | null;
  businessId?: string | null;
  inventoryId?: string | null;
  isActive?: boolean | null;
  name?: string | null;
  priority?: number | null;
  productId?: string | null;
  reservedStock?: number | null;
  stock?: number | null;
  rel_supplier?: { id?: string | null; name?: string | null; email?: string | null; isActive?: boolean | null } | null;
};

export type TransferLine = {
  id: string;
  inventoryId: string;
  productId: string;
  quantity: number;
  inventoryTransferId?: string;
  rel_inventory?: { id?: string; combinationString?: string | null; sku?: string | null; availableStock?: number | null; inventory_suppliers?: InventorySupplierEntry[] | null } | null;
  rel_product?: { title?: string | null; image?: string | null } | null;
};

export type GoodsTransfer = {
  id: string;
  businessId?: string;
  status: TransferStatus | string;
  reason?: string | null;
  createdAt?: string | null;
  updatedAt?: string | null;
  requestedBy?: TransferActor | null;
  approvedAt?: string | null;
  approvedBy?: TransferActor | null;
  completedAt?: string | null;
  completedBy?: TransferActor | null;
  rejectedAt?: string | null;
  rejectedBy?: TransferActor | null;
  cancelledAt?: string | null;
  cancelledBy?: TransferActor | null;
  /** The shop that sends the goods. */
  warehouseDispatchId: string;
  /** The shop that asks for them. */
  warehouseRequestId: string;
  /** The asking shop. */
  rel_warehouse_from?: Pick<ShopRecord, 'id' | 'name' | 'address'> | null;
  /** The sending shop. */
  rel_warehouse_to?: Pick<ShopRecord, 'id' | 'name' | 'address'> | null;
  inventory_transfer_products?: TransferLine[] | null;
};

export const transferStatuses: { value: TransferStatus; label: string; badge: BadgeVariant }[] = [
  { value: 'requested', label: 'Solicitado', badge: 'warning' },
  { value: 'approved', label: 'Aprobado', badge: 'info' },
  { value: 'inTransit', label: 'En camino', badge: 'info' },
  { value: 'completed', label: 'Finalizado', badge: 'success' },
  { value: 'rejected', label: 'Rechazado', badge: 'destructive' },
  { value: 'cancelled', label: 'Cancelado', badge: 'destructive-outline' },
];

export function statusOf(status: string): { label: string; badge: BadgeVariant } {
  return transferStatuses.find((entry) => entry.value === status) ?? { label: status, badge: 'secondary' };
}

/** The progress line's steps; a status lights the steps up to its own. */
export const progressSteps = ['Solicitado', 'Aprobado', 'En camino', 'Finalizado'] as const;
const reached: Record<string, number> = { requested: 0, approved: 1, inTransit: 2, completed: 3 };

/** The index of the last lit step, or -1 when none is (rejected, cancelled). */
export function progressIndex(status: string): number {
  return reached[status] ?? -1;
}

export const shortId = (id: string | null | undefined) => (id ?? '').slice(0, 8);

/** "{title} - {variant}"; a product without variants reads "Variante única". */
export function variantTitle(title: string | null | undefined, combination: string | null | undefined): string {
  return `${title ?? ''} - ${variantLabel(combination)}`;
}

export function lineLabel(line: TransferLine): string {
  return variantTitle(line.rel_product?.title, line.rel_inventory?.combinationString);
}

export type HistoryEntry = { key: string; actor: string; at: string; text: string };

const historyMoments: [keyof GoodsTransfer, keyof GoodsTransfer, string][] = [
  ['createdAt', 'requestedBy', 'Solicitó la transferencia'],
  ['approvedAt', 'approvedBy', 'Aprobó la transferencia'],
  ['completedAt', 'completedBy', 'Finalizó la transferencia'],
  ['rejectedAt', 'rejectedBy', 'Rechazó la transferencia'],
  ['cancelledAt', 'cancelledBy', 'Canceló la transferencia'],
];

/** The recorded moments in order; those without a date are left out. */
export function transferHistory(transfer: GoodsTransfer): HistoryEntry[] {
  return historyMoments.flatMap(([dateKey, actorKey, text]) => {
    const at = transfer[dateKey];
    if (typeof at !== 'string' || !at) return [];
    const actor = transfer[actorKey] as TransferActor | null | undefined;
    return [{ key: String(dateKey), actor: actor?.name ?? '', at, text }];
  });
}
