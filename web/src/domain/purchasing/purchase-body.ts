// What "Crear compra" posts: the worked figures with every amount as a
// formatAmount text, quantities and rates as numbers, due dates as local days.

import { formatAmount } from '@/lib/format/money';
import { toLocalIsoString } from '@/lib/format/dates';
import type { PurchaseFigures } from './purchase-figures';

export type PurchaseHeader = {
  businessId: string;
  supplierId: string;
  warehouseId: string;
  externalPurchaseId: string;
  productsReceived: boolean;
  /** "Monto extra", when entered. */
  extraAmountMargin?: number | null;
  stockOrderId?: string | null;
};

export function purchaseBody(header: PurchaseHeader, figures: PurchaseFigures) {
  const status = header.productsReceived ? 'received' : 'pending';
  const externalPurchaseId = header.externalPurchaseId.trim();
  return {
    businessId: header.businessId,
    supplierId: header.supplierId,
    warehouseId: header.warehouseId,
    status,
    deliveryStatus: status,
    purchaseItems: figures.items.map((item) => ({
      inventoryId: item.inventoryId,
      combinationString: item.combinationString,
      warehouseId: item.warehouseId,
      supplierId: item.supplierId,
      productId: item.productId,
      priceId: item.priceId,
      baseCost: formatAmount(item.baseCost),
      costWithDiscountsWithoutTaxes: formatAmount(item.costWithDiscountsWithoutTaxes),
      purchaseQuantity: item.purchaseQuantity,
      // Goods that did not arrive are all still to come: the stock rises when they are received.
      receivedQuantity: header.productsReceived ? item.receivedQuantity : 0,
      pendingQuantity: header.productsReceived ? item.pendingQuantity : item.purchaseQuantity,
      subtotal: formatAmount(item.subtotal),
      appliedDiscounts: item.appliedDiscounts.map((discount) => ({ name: discount.name, rate: discount.rate, value: formatAmount(discount.value) })),
      appliedDiscountValue: formatAmount(item.extraDiscountValue),
      finalCost: formatAmount(item.finalCost),
    })),
    subtotal: formatAmount(figures.finalCost),
    taxes: figures.taxes.length ? figures.taxes.map((tax) => ({ type: tax.type, percentage: tax.percentage, value: formatAmount(tax.value) })) : null,
    totalAmountWithTaxes: formatAmount(figures.totalAmountWithTaxes),
    dueDates: figures.dueDates.map((entry) => ({
      dueDate: toLocalIsoString(entry.dueDate),
      ...(entry.supplierDiscountId ? { supplierDiscountId: entry.supplierDiscountId } : {}),
      baseAmount: formatAmount(entry.baseAmount),
      discountName: entry.discountName,
      discountRate: entry.discountRate,
      discountValue: formatAmount(entry.discountValue),
      totalAmount: formatAmount(entry.totalAmount),
    })),
    extraDiscounts: figures.extraDiscounts.length
      ? figures.extraDiscounts.map((entry) => ({
          baseAmount: formatAmount(entry.baseAmount),
          discountName: entry.discountName,
          discountRate: entry.discountRate,
          discountValue: formatAmount(entry.discountValue),
        }))
      : null,
    ...(header.extraAmountMargin ? { extraAmountMargin: formatAmount(header.extraAmountMargin) } : {}),
    initialPayment: '0',
    externalPurchaseId: externalPurchaseId || null,
    ...(header.stockOrderId ? { stockOrderId: header.stockOrderId } : {}),
  };
}

export type PurchaseBody = ReturnType<typeof purchaseBody>;

/** The footer's refusals, in the order the form shows them; "Crear compra" stays disabled while any holds. */
export function purchaseFormErrors(form: { supplierId?: string | null; warehouseId?: string | null; itemCount: number; extraAmountMargin?: number | null }): string[] {
  const errors: string[] = [];
  if (!form.supplierId) errors.push('Debes seleccionar un proveedor');
  if (!form.warehouseId) errors.push('Debes seleccionar un local');
  if (form.itemCount === 0) errors.push('Debes agregar al menos un producto');
  if ((form.extraAmountMargin ?? 0) < 0) errors.push('El monto extra no puede ser negativo');
  return errors;
}
