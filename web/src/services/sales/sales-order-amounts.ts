// Stored amounts arrive as numbers or as texts with a decimal point
// ("1250.00"). The page's money functions read texts the Argentine way
// ("1.250,00"), so the order reads turn every amount into a number once,
// and no screen, document or ticket can misread one.

import { parseApiAmount } from '@/lib/format/money';
import type { SalesOrder } from './sales-order';

const orderAmounts = [
  'shippingPrice', 'listRate', 'listAppliedValue', 'discount', 'discountPercentage', 'totalItemsAmount', 'amountWithListDiscount',
  'amountWithDiscount', 'amountWithoutTaxes', 'taxesOverAmount', 'subtotal', 'totalFees', 'totalTaxOverFees', 'totalPaymentMethodFees',
  'total', 'initialPayment', 'currentRemainingAmount', 'changeDue', 'appliedCouponsAmount', 'appliedOffersAmount', 'effectiveCollection',
] as const;
const lineAmounts = [
  'baseCost', 'basePrice', 'planRate', 'planNetValue', 'priceWithPlan', 'discountRate', 'discountValue', 'priceWithDiscount', 'finalPrice',
  'quantity', 'baseUnitPrice', 'baseUnitValue', 'unitPrice', 'price', 'marginRate', 'marginValue', 'initialPayment', 'remainingAmount',
] as const;
const paymentAmounts = ['amount', 'checkoutFee', 'taxesOverCheckoutFee', 'totalAmount', 'checkoutFeePercentage'] as const;

/** The fields present in `record` as numbers; missing and null ones stay as they are. */
function withNumbers<T extends object>(record: T, fields: readonly string[]): T {
  const copy = { ...record } as Record<string, unknown>;
  for (const field of fields) {
    const value = copy[field];
    if (value !== null && value !== undefined) copy[field] = parseApiAmount(value);
  }
  return copy as T;
}

const each = <T extends object>(rows: readonly T[] | null | undefined, fields: readonly string[]): T[] => (rows ?? []).map((row) => withNumbers(row, fields));

export function withNumericAmounts(order: SalesOrder): SalesOrder {
  return {
    ...withNumbers(order, orderAmounts),
    paymentMethods: each(order.paymentMethods, paymentAmounts),
    refundPaymentMethods: each(order.refundPaymentMethods, paymentAmounts),
    order_items: each(order.order_items, lineAmounts),
    loose_order_items: each(order.loose_order_items, lineAmounts),
    reservation_order_items: each(order.reservation_order_items, lineAmounts),
    order_collections: each(order.order_collections, ['amount']),
    rel_refunds: each(order.rel_refunds, ['totalAmount']),
    transactions: (order.transactions ?? []).map((entry) => ({ ...entry, exchangePaymentMethods: each(entry.exchangePaymentMethods, paymentAmounts) })),
  };
}
