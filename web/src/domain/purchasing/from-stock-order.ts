// A purchase started from a purchase request: its supplier, shop and items,
// each bought in the asked quantity and all received, with no discounts of
// its own. The request's id travels with the purchase whatever it holds.

import { parseApiAmount } from '@/lib/format/money';
import type { StockOrder } from './purchase-records';
import type { PurchaseFormItem } from './purchase-figures';
import { withPurchaseQuantity } from './quantities';

export function purchaseItemsFromStockOrder(order: StockOrder): PurchaseFormItem[] {
  return (order.stock_orders_items ?? []).map((item, index) => ({
    newId: `${order.id}-${index}`,
    inventoryId: item.inventoryId,
    priceId: item.priceId ?? null,
    productId: item.productId,
    supplierId: item.supplierId ?? order.supplierId ?? '',
    warehouseId: item.warehouseId ?? order.warehouseId ?? '',
    combinationString: item.combinationString ?? '',
    baseCost: parseApiAmount(item.baseCost),
    costWithDiscountsWithoutTaxes: parseApiAmount(item.costWithDiscountsWithoutTaxes),
    ...withPurchaseQuantity(item.stockOrderQuantity),
    appliedDiscounts: [],
    product: item.rel_product ?? null,
  }));
}
