// A small transfer for the tests: Palermo asks Centro for 10 milks, Centro's
// milk held by two suppliers.

import type { GoodsTransfer, InventorySupplierEntry, TransferLine } from './transfer-records';

export const entry = (id: string, priority: number, availableStock: number): InventorySupplierEntry => ({
  id, priority, availableStock, name: id === 'norte' ? 'Distribuidora Norte' : `Proveedor ${id}`, inventoryId: 'inv-leche', businessId: 'biz-1', rel_supplier: { id: `sup-${id}`, name: id },
});

export const milkLine = (quantity = 10, entries = [entry('norte', 1, 30), entry('sur', 2, 20)]): TransferLine => ({
  id: 'line-1', inventoryId: 'inv-leche', productId: 'prd-leche', quantity,
  rel_inventory: { id: 'inv-leche', combinationString: 'NONE', inventory_suppliers: entries }, rel_product: { title: 'Leche entera 1 L' },
});

export const transferOf = (fields: Partial<GoodsTransfer> = {}): GoodsTransfer => ({
  id: 'a1b2c3d4-0000-4000-8000-000000000001', status: 'requested', warehouseRequestId: 'wh-palermo', warehouseDispatchId: 'wh-centro',
  requestedBy: { id: 'usr-owner', name: 'Laura Giménez', avatar: null }, createdAt: '2026-12-16T10:00:00Z',
  rel_warehouse_from: { id: 'wh-palermo', name: 'Local Palermo', address: null }, rel_warehouse_to: { id: 'wh-centro', name: 'Local Centro', address: null },
  inventory_transfer_products: [milkLine()],
  ...fields,
});
