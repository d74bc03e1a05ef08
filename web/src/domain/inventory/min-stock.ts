// The minimum-stock view of a shop: each inventory's distance to its minimum,
// and the purchase request started from a supplier's ticked rows.

import { parseApiAmount, sumMoney } from '@/lib/format/money';

export type MinStockInventory = {
  id: string;
  stock?: number | null;
  availableStock: number;
  minStockValue: number;
  combinationString?: string | null;
  warehouseId: string;
  productId: string;
  rel_product?: { id: string; title: string; image?: string | null; deleted?: boolean | null } | null;
  inventory_suppliers?: readonly { id: string; name?: string | null; availableStock: number; supplierId: string }[] | null;
};

export type DifferenceTone = 'red' | 'amber' | 'blue' | 'plain';

export const allSuppliers = '-1';

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function differenceTone(difference: number): DifferenceTone {
  if (difference < 100) return 'red';
  if (difference < 200) return 'amber';
  if (difference < 500) return 'blue';
  return 'plain';
}

export type MinStockRow<I> = { inventory: I; difference: number; tone: DifferenceTone };

/**
 * Rows in ascending difference: inventories with stock, of a product that is
 * there and not deleted, holding an entry of the chosen supplier.
 */
export function minStockRows<I extends MinStockInventory>(inventories: readonly I[], supplierId: string = allSuppliers): MinStockRow<I>[] {
  return inventories
    .filter((inventory) => (inventory.stock === undefined || inventory.stock === null || count(inventory.stock) >= 1) && inventory.rel_product && !inventory.rel_product.deleted)
    .filter((inventory) => supplierId === allSuppliers || (inventory.inventory_suppliers ?? []).some((entry) => entry.supplierId === supplierId))
    .map((inventory) => {
      const difference = count(inventory.availableStock) - count(inventory.minStockValue);
      return { inventory, difference, tone: differenceTone(difference) };
    })
    .sort((a, b) => a.difference - b.difference);
}

export type SupplierPrice = { id: string; supplierId: string; baseCost?: unknown; costWithDiscountsWithoutTaxes?: unknown };

export type StockOrderItem = {
  warehouseId: string;
  productId: string;
  supplierId: string;
  combinationString: string;
  stockOrderQuantity: number;
  receivedQuantity: number;
  pendingQuantity: number;
  inventoryId: string;
  priceId: string | null;
  baseCost: number;
  costWithDiscountsWithoutTaxes: number;
  subtotal: number;
  appliedDiscounts: never[];
  appliedDiscountValue: number;
  finalCost: number;
  product: unknown;
};

export type NewStockOrder = {
  supplierId: { supplierId: string; rel_supplier: { name: string } } | '';
  warehouseId: { warehouseId: string; rel_warehouse: { name: string } } | '';
  status: string;
  total: number | '';
  stockOrderItems: StockOrderItem[];
  deliveryDate: string;
};

export type InventoryWithPrices = { id: string; warehouseId: string; productId: string; combinationString?: string | null; prices: readonly SupplierPrice[]; product?: unknown };

/** The new request of one supplier for one shop: one unit of each ticked inventory at the supplier's cost (0 without a price). */
export function stockOrderFrom(
  supplier: { id: string; name: string },
  warehouse: { id: string; name: string },
  inventories: readonly InventoryWithPrices[],
  now: Date,
): NewStockOrder {
  const items = inventories.map((inventory): StockOrderItem => {
    const price = inventory.prices.find((entry) => entry.supplierId === supplier.id);
    const cost = price ? parseApiAmount(price.costWithDiscountsWithoutTaxes) : 0;
    return {
      warehouseId: inventory.warehouseId,
      productId: inventory.productId,
      supplierId: supplier.id,
      combinationString: inventory.combinationString ?? '',
      stockOrderQuantity: 1,
      receivedQuantity: 1,
      pendingQuantity: 0,
      inventoryId: inventory.id,
      priceId: price?.id ?? null,
      baseCost: price ? parseApiAmount(price.baseCost) : 0,
      costWithDiscountsWithoutTaxes: cost,
      subtotal: cost,
      appliedDiscounts: [],
      appliedDiscountValue: 0,
      finalCost: cost,
      product: inventory.product ?? null,
    };
  });
  return {
    supplierId: { supplierId: supplier.id, rel_supplier: { name: supplier.name } },
    warehouseId: { warehouseId: warehouse.id, rel_warehouse: { name: warehouse.name } },
    status: '',
    total: sumMoney(items.map((item) => item.finalCost)),
    stockOrderItems: items,
    deliveryDate: now.toISOString(),
  };
}
