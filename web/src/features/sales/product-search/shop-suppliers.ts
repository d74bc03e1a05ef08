// A variant's supplier entries in the sale's shop, as the sale cards take them.

import type { InventorySupplier } from '@/domain/sales/supplier-choice';
import { shopInventory, type SaleVariantRow } from '@/services/sales/variant-reads';

export function shopSuppliers(row: SaleVariantRow, warehouseId: string): InventorySupplier[] {
  const names = new Map((row.product?.products_suppliers ?? []).map((link) => [link.supplierId, link.supplier?.name]));
  return (shopInventory(row, warehouseId)?.inventory_suppliers ?? []).map((entry) => ({
    supplierId: entry.supplierId,
    name: entry.rel_supplier?.name ?? names.get(entry.supplierId) ?? undefined,
    priority: Number(entry.priority ?? 0),
    isActive: entry.isActive !== false,
    availableStock: entry.availableStock,
  }));
}
