// A variant found in "Seleccionar productos" and what buying it needs: an
// inventory in the chosen shop and a price from the chosen supplier with a
// cost above 0, and not being in the purchase already.

import { parseApiAmount, toCents } from '@/lib/format/money';
import { withPurchaseQuantity, type ItemQuantities } from '@/domain/purchasing/quantities';
import type { PurchaseFormItem } from '@/domain/purchasing/purchase-figures';
import type { Variant } from '@/services/catalog/catalog-lists';

export type SupplierPrice = { id: string; supplierId: string; isActive?: boolean | null; baseCost?: unknown; costWithDiscountsWithoutTaxes?: unknown };
export type PurchasableVariant = Variant & {
  rel_prices?: SupplierPrice[] | null;
  rel_inventories?: { id: string; warehouseId: string; isActive?: boolean | null }[] | null;
};

export const purchasableVariantFields = ['rel_prices { id supplierId isActive baseCost costWithDiscountsWithoutTaxes }', 'rel_inventories { id warehouseId isActive }'];

export type VariantRefusal = 'noInventory' | 'noPrice' | 'zeroCost' | 'alreadyAdded';

export const variantRefusalTexts: Record<VariantRefusal, string> = {
  noInventory: 'Este producto no tiene inventario en el local seleccionado',
  noPrice: 'Este producto no tiene precio para el proveedor seleccionado',
  zeroCost: 'El costo base de este producto es 0',
  alreadyAdded: 'Este producto ya está en la compra',
};

export function supplierPrice(variant: PurchasableVariant, supplierId: string): SupplierPrice | undefined {
  const prices = (variant.rel_prices ?? []).filter((price) => price.supplierId === supplierId);
  return prices.find((price) => price.isActive !== false) ?? prices[0];
}

function shopInventory(variant: PurchasableVariant, warehouseId: string) {
  return (variant.rel_inventories ?? []).find((inventory) => inventory.warehouseId === warehouseId && inventory.isActive !== false);
}

/** Why "Agregar producto" stays disabled for this variant, or null when it may be bought. */
export function variantRefusal(variant: PurchasableVariant, supplierId: string, warehouseId: string, items: readonly PurchaseFormItem[]): VariantRefusal | null {
  const inventory = shopInventory(variant, warehouseId);
  // Items brought from a purchase request know their inventory, not their variant.
  if (items.some((item) => item.variantId === variant.id || (inventory && item.inventoryId === inventory.id))) return 'alreadyAdded';
  if (!inventory) return 'noInventory';
  const price = supplierPrice(variant, supplierId);
  if (!price) return 'noPrice';
  if (toCents(parseApiAmount(price.baseCost)) <= 0) return 'zeroCost';
  return null;
}

/** The purchase item of a variant, costing its supplier price's cost before taxes; undefined without inventory or price. */
export function itemFromVariant(variant: PurchasableVariant, supplierId: string, warehouseId: string, quantities: ItemQuantities = withPurchaseQuantity(1)): PurchaseFormItem | undefined {
  const inventory = shopInventory(variant, warehouseId);
  const price = supplierPrice(variant, supplierId);
  if (!inventory || !price) return undefined;
  return {
    newId: `${variant.id}-${inventory.id}`,
    variantId: variant.id,
    inventoryId: inventory.id,
    priceId: price.id,
    productId: variant.product.id,
    supplierId,
    warehouseId,
    combinationString: variant.combination,
    baseCost: parseApiAmount(price.baseCost),
    costWithDiscountsWithoutTaxes: parseApiAmount(price.costWithDiscountsWithoutTaxes),
    ...quantities,
    appliedDiscounts: [],
    product: variant.product,
  };
}
