// A purchase request's items and total: each item is its unit cost times the
// asked quantity, all received and none pending; the total is the sum of the
// items' final costs, worked in whole cents.

import currency from 'currency.js';
import { formatAmount, toCents } from '@/lib/format/money';
import { toLocalIsoString } from '@/lib/format/dates';

export type StockOrderFormItem = {
  inventoryId: string;
  combinationString: string;
  warehouseId: string;
  supplierId: string;
  productId: string;
  variantId?: string | null;
  priceId: string | null;
  baseCost: number;
  costWithDiscountsWithoutTaxes: number;
  stockOrderQuantity: number;
  product?: unknown;
};

const pesos = (cents: number) => currency(cents, { fromCents: true }).value;

export function stockOrderItemFigures<I extends StockOrderFormItem>(item: I) {
  const quantity = Math.max(1, Math.trunc(item.stockOrderQuantity) || 1);
  const cents = toCents(item.costWithDiscountsWithoutTaxes) * quantity;
  return { ...item, stockOrderQuantity: quantity, receivedQuantity: quantity, pendingQuantity: 0, subtotal: pesos(cents), appliedDiscountValue: 0, finalCost: pesos(cents) };
}

export function stockOrderTotal(items: readonly StockOrderFormItem[]): number {
  return pesos(items.reduce((total, item) => total + toCents(stockOrderItemFigures(item).finalCost), 0));
}

/** The body of POST "/purchase/stock-order" and of its edit. */
export function stockOrderBody(order: { supplierId: string; warehouseId: string; deliveryDate: Date; items: readonly StockOrderFormItem[] }) {
  return {
    supplierId: order.supplierId,
    warehouseId: order.warehouseId,
    status: 'pending',
    stockOrderItems: order.items.map((item) => {
      const figures = stockOrderItemFigures(item);
      return {
        inventoryId: item.inventoryId,
        combinationString: item.combinationString,
        warehouseId: item.warehouseId,
        supplierId: item.supplierId,
        productId: item.productId,
        variantId: item.variantId ?? null,
        priceId: item.priceId,
        baseCost: formatAmount(item.baseCost),
        costWithDiscountsWithoutTaxes: formatAmount(item.costWithDiscountsWithoutTaxes),
        stockOrderQuantity: figures.stockOrderQuantity,
        receivedQuantity: figures.receivedQuantity,
        pendingQuantity: figures.pendingQuantity,
        subtotal: formatAmount(figures.subtotal),
        appliedDiscounts: [],
        appliedDiscountValue: formatAmount(0),
        finalCost: formatAmount(figures.finalCost),
      };
    }),
    total: formatAmount(stockOrderTotal(order.items)),
    deliveryDate: toLocalIsoString(order.deliveryDate),
  };
}
