// The figures of an order's summaries, read from the stored record in cents.

import { parseApiAmount, sumMoney, toCents } from '@/lib/format/money';
import type { SalesOrder, SalesOrderPayment, SalesOrderTransaction } from '@/services/sales/sales-order';

/** Stored amounts ("1250.00" or numbers) added in cents. */
export const sumStored = (values: readonly unknown[]) => sumMoney(values.map((value) => parseApiAmount(value)));

/** What a price list applies to: counted lines without a price plan, plus the loose lines. */
export function listBase(order: Pick<SalesOrder, 'order_items' | 'loose_order_items'>): number {
  return sumStored([
    ...(order.order_items ?? []).filter((line) => !line.planId).map((line) => line.finalPrice),
    ...(order.loose_order_items ?? []).map((line) => line.finalPrice),
  ]);
}

/** "Lista aplicada": its sign and amount (L × rate / 100, to cents); null without a list. */
export function appliedList(order: Pick<SalesOrder, 'order_items' | 'loose_order_items' | 'listId' | 'listRate' | 'listType'>): { sign: '+' | '-'; rate: number; amount: number } | null {
  const rate = parseApiAmount(order.listRate);
  if (!order.listId || rate === 0) return null;
  return { sign: order.listType === 'increment' ? '+' : '-', rate, amount: Math.round(listBase(order) * rate) / 100 };
}

/** What one payment line took: the amount, its surcharge and the taxes on the surcharge. */
export function paymentLineTotal(entry: Pick<SalesOrderPayment, 'amount' | 'checkoutFee' | 'taxesOverCheckoutFee'>): number {
  return sumStored([entry.amount, entry.checkoutFee, entry.taxesOverCheckoutFee]);
}

/** Returns and exchanges: those that took lines back or brought new ones. */
export function lineTransactions(order: Pick<SalesOrder, 'transactions'>): SalesOrderTransaction[] {
  return (order.transactions ?? []).filter(
    (entry) => (entry.removedOrderItems?.length ?? 0) + (entry.removedLooseOrderItems?.length ?? 0) + (entry.addedOrderItems?.length ?? 0) + (entry.addedLooseOrderItems?.length ?? 0) > 0,
  );
}

export const isPositive = (value: unknown) => toCents(parseApiAmount(value)) > 0;

/** An in-app link with a record's value as its query, encoded. */
export const linkWith = (path: string, name: string, value: string | number) => `${path}?${name}=${encodeURIComponent(String(value))}`;
