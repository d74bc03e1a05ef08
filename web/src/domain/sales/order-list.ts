// The price list applied to the whole order. It works on W, the lines no
// plan prices (a plan first, a list when no plan applies) plus the loose
// lines, and is worked again after every line change, an add included, so it
// never goes stale.

import { clampPercent, parsePercent } from '@/lib/format/percent';
import type { Option } from '@/lib/enums';
import type { PlanType } from './order-lines';
import type { OrderLines } from './order-state';
import type { RetailList } from './pricing-records';
import { readLineCents, sumFinalPrices, type LineCents } from './line-amounts';
import { rateLabel } from './rate-label';

export const noList = 'default';

export function listOptions(lists: readonly RetailList[]): Option[] {
  return [
    { value: noList, label: 'Sin lista de precios' },
    ...lists.map((list) => ({ value: list.id, label: rateLabel(list.name, list.type, listRate(list.type, list.rate)) })),
  ];
}

/** A "discount" rate takes at most the whole price. */
export function listRate(type: PlanType | null, rate: unknown): number {
  const value = parsePercent(rate);
  return type === 'discount' ? clampPercent(value) : value;
}

/** W: counted lines without a price plan, plus every loose line. */
export function listBase(lines: Pick<OrderLines, 'orderItems' | 'looseOrderItems'>, cents: LineCents = readLineCents): number {
  return sumFinalPrices([...lines.orderItems.filter((line) => !line.planId), ...lines.looseOrderItems], cents);
}

/** Every line's final price: counted, loose and reservation lines. */
export function linesTotal(lines: OrderLines, cents: LineCents = readLineCents): number {
  return sumFinalPrices([...lines.orderItems, ...lines.looseOrderItems, ...lines.reservationOrderItems], cents);
}

export type AppliedList = {
  listId: string;
  listRate: number;
  listType: PlanType | null;
  listAppliedValue: number;
  subTotalWithList: number;
};

/** The list's amount on the current lines; "default" (or none) adds and takes nothing. */
export function applyOrderList(
  lines: OrderLines,
  list: { listId: string; listRate: unknown; listType: PlanType | null },
  cents: LineCents = readLineCents,
): AppliedList {
  const totalItemsAmount = linesTotal(lines, cents);
  if (!list.listId || list.listId === noList) {
    return { listId: list.listId, listRate: 0, listType: list.listType, listAppliedValue: 0, subTotalWithList: totalItemsAmount };
  }
  const rate = listRate(list.listType, list.listRate);
  const listAppliedValue = (listBase(lines, cents) * rate) / 100;
  const subTotalWithList = list.listType === 'discount' ? totalItemsAmount - listAppliedValue : totalItemsAmount + listAppliedValue;
  return { listId: list.listId, listRate: rate, listType: list.listType, listAppliedValue, subTotalWithList };
}
