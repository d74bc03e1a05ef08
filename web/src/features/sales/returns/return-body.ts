// The body of POST "/order/orders/{orderId}/return". Numbers go as plain
// decimal texts with a point ("100", "33.33"), not as "1.234,50" texts;
// money the return itself works out is written from whole cents.

import type { LooseOrderItem, OrderItem } from '@/domain/sales/order-lines';
import { parseApiAmount, toCents } from '@/lib/format/money';
import type { RefundEntry } from './refund-entries';
import type { ReturnChoice } from './return-values';
import type { ReverseType } from './return-store';

type Stored = Record<string, unknown> & { id: string };

export type ReturnedOrder = {
  id: string;
  warehouseId?: string | null;
  order_items?: readonly Stored[] | null;
  loose_order_items?: readonly Stored[] | null;
  appliedCoupons?: unknown[] | null;
  appliedOffers?: unknown[] | null;
};

/** The value's ordinary text: numbers as JavaScript writes them, texts as stored. */
const plain = (value: unknown): string | null => {
  if (value === null || value === undefined || value === '') return null;
  return typeof value === 'number' ? String(value) : String(value).trim();
};
const plainOrZero = (value: unknown) => plain(value) ?? '0';
const centsText = (cents: number) => String(cents / 100);
const list = (value: unknown) => (Array.isArray(value) ? value : []);
const idOf = (value: unknown) => (value && typeof value === 'object' && 'id' in value ? String((value as { id: unknown }).id) : null);
const soldUnits = (value: unknown) => (Number.isFinite(Number(value)) ? Number(value) : 0);

/** A counted line's supplier: its own id, else that of its supplier record. */
export const countedSupplierId = (line: Stored) => (line.supplierId as string | null | undefined) || idOf(line.rel_supplier);

function countedProduct(line: Record<string, unknown>, warehouseId: unknown, quantity: number, unitFinalPrice: string) {
  return {
    warehouseId: line.warehouseId ?? warehouseId ?? null,
    productId: line.productId ?? null,
    inventoryId: line.inventoryId ?? null,
    supplierId: line.supplierId ?? idOf(line.rel_supplier),
    combinationString: line.combinationString ?? '',
    variantId: line.variantId ?? null,
    quantity,
    isGift: line.isGift === true,
    hasCustomPrice: line.hasCustomPrice === true,
    baseCost: plainOrZero(line.baseCost),
    basePrice: plainOrZero(line.basePrice),
    planId: line.planId ?? null,
    planRate: plain(line.planRate),
    planNetValue: plain(line.planNetValue),
    planType: line.planType ?? null,
    priceWithPlan: plain(line.priceWithPlan),
    discountRate: plain(line.discountRate),
    discountValue: plain(line.discountValue),
    priceWithDiscount: plain(line.priceWithDiscount),
    finalPrice: unitFinalPrice,
    hasCustomFinalPrice: line.hasCustomFinalPrice === true,
    appliedCoupons: list(line.appliedCoupons),
    appliedOffers: list(line.appliedOffers),
  };
}

function looseProduct(line: Record<string, unknown>, warehouseId: unknown, quantity: number) {
  return {
    warehouseId: line.warehouseId ?? warehouseId ?? null,
    looseProductId: line.looseProductId ?? null,
    productId: line.productId ?? null,
    supplierId: line.supplierId ?? null,
    combinationString: line.combinationString ?? '',
    variantId: line.variantId ?? null,
    unitType: line.unitType ?? null,
    stockType: line.stockType ?? null,
    isGift: line.isGift === true,
    quantity,
    baseUnitValue: plainOrZero(line.baseUnitValue),
    baseUnitPrice: plainOrZero(line.baseUnitPrice),
    basePrice: plainOrZero(line.basePrice),
    unitPrice: plainOrZero(line.unitPrice),
    price: plain(line.price),
    discountRate: plain(line.discountRate),
    discountValue: plain(line.discountValue),
    finalPrice: plainOrZero(line.finalPrice),
    marginRate: plain(line.marginRate),
    marginValue: plain(line.marginValue),
    isOverrided: line.isOverrided === true,
    appliedCoupons: list(line.appliedCoupons),
    appliedOffers: list(line.appliedOffers),
  };
}

/** The unit amount of a sold line, "100" for 300,00 over 3; the whole amount when nothing was counted. */
function unitFinalPrice(line: Stored): string {
  const sold = soldUnits(line.quantity);
  const amount = parseApiAmount(line.finalPrice);
  return String(sold > 0 ? amount / sold : amount);
}

function paymentLines(lines: readonly RefundEntry[]) {
  return lines.map((line) => {
    const amount = toCents(line.amount);
    const fee = toCents(line.checkoutFee);
    const taxes = toCents(line.taxesOverCheckoutFee);
    return { ...line, amount: centsText(amount), checkoutFee: centsText(fee), taxesOverCheckoutFee: centsText(taxes), totalAmount: centsText(amount + fee + taxes) };
  });
}

export type ReturnBodyInput = {
  order: ReturnedOrder;
  reverseType: ReverseType;
  isExchange: boolean;
  selectedItems: Readonly<Record<string, ReturnChoice>>;
  selectedLooseItems: Readonly<Record<string, ReturnChoice>>;
  addedItems: readonly OrderItem[];
  addedLooseItems: readonly LooseOrderItem[];
  paymentMethods: readonly RefundEntry[];
  exchangePaymentMethods: readonly RefundEntry[];
  reason: string;
  emitCreditNoteNow: boolean;
};

export function buildReturnBody(input: ReturnBodyInput): Record<string, unknown> {
  const { order } = input;
  const chosen = (lines: readonly Stored[] | null | undefined, choices: Readonly<Record<string, ReturnChoice>>) =>
    (lines ?? []).flatMap((line) => (choices[line.id]?.selected ? [{ line, choice: choices[line.id] }] : []));
  const body: Record<string, unknown> = {
    reverseType: input.reverseType,
    warehouseId: order.warehouseId ?? null,
    removedOrderItems: chosen(order.order_items, input.selectedItems).map(({ line, choice }) => ({
      product: countedProduct(line, order.warehouseId, choice.quantity, unitFinalPrice(line)),
      recirculate: choice.recirculate,
    })),
    removedLooseOrderItems: chosen(order.loose_order_items, input.selectedLooseItems).map(({ line, choice }) => ({
      product: looseProduct(line, order.warehouseId, choice.quantity),
      recirculate: choice.recirculate,
    })),
  };
  if (input.isExchange) {
    body.addedOrderItems = input.addedItems.map((line) => countedProduct(line, order.warehouseId, line.quantity, centsText(toCents(line.finalPrice))));
    body.addedLooseOrderItems = input.addedLooseItems.map((line) => ({
      ...looseProduct(line, order.warehouseId, line.quantity),
      finalPrice: centsText(toCents(line.finalPrice)),
    }));
  }
  if (input.reverseType === 'refund') body.paymentRefundMethod = paymentLines(input.paymentMethods);
  if (input.reason.trim()) body.reason = input.reason.trim();
  body.emitCreditNoteNow = input.emitCreditNoteNow;
  if (input.exchangePaymentMethods.length > 0) body.exchangePaymentMethods = paymentLines(input.exchangePaymentMethods);
  body.appliedCoupons = list(order.appliedCoupons);
  body.appliedOffers = list(order.appliedOffers);
  return body;
}
