// The body of POST "/inventory/inventories/bulk": the edited inventories with
// their supplier entries, in the keys the back office reads.

import type { EditableInventory } from './stock-edit';

export type BulkInventory = EditableInventory & {
  businessId: string;
  combinationString?: string | null;
  sku?: string | null;
  categoryRootId?: string | null;
  categoryParentId?: string | null;
  categoryId?: string | null;
  brandId?: string | null;
  productId: string;
  warehouseId: string;
  lastBulkId?: string | null;
};

export function bulkPayload(warehouseId: string, businessId: string, inventories: readonly BulkInventory[]) {
  return {
    warehouseId,
    businessId,
    inventories: inventories.map((inventory) => ({
      id: inventory.id,
      businessId: inventory.businessId,
      combinationString: inventory.combinationString ?? null,
      sku: inventory.sku ?? null,
      categoryRootId: inventory.categoryRootId ?? null,
      categoryParentId: inventory.categoryParentId ?? null,
      categoryId: inventory.categoryId ?? null,
      brandId: inventory.brandId ?? null,
      productId: inventory.productId,
      warehouseId: inventory.warehouseId,
      suppliers: inventory.inventory_suppliers.map((entry) => ({
        id: entry.id,
        supplierId: entry.supplierId,
        inventoryId: entry.inventoryId ?? inventory.id,
        priority: entry.priority,
        stock: entry.stock,
        reservedStock: entry.reservedStock,
        availableStock: entry.availableStock,
      })),
      stock: inventory.stock,
      minStockValue: inventory.minStockValue,
      reservedStock: inventory.reservedStock,
      availableStock: inventory.availableStock,
      lastBulkId: inventory.lastBulkId ?? null,
    })),
  };
}
