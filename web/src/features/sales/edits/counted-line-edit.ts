// "Editar producto": the counted line under edit, recomputed as the seller
// changes its plan, individual discount, quantity or base price. Figures are
// read to cents; results are not rounded until they are written.

import type { OrderItem, PlanType } from '@/domain/sales/order-lines';
import { planRate, priceWithPlan } from '@/domain/sales/plan-price';
import { parseApiAmount, parseMoney, toCents } from '@/lib/format/money';

export type LinePlan = { id: string; rate: unknown; type: PlanType | null };

const amountOf = (line: Pick<OrderItem, 'isGift'>, unitPrice: number, quantity: number) => (line.isGift ? 0 : unitPrice * quantity);

/** Everything after the plan: the individual discount on the planned price, times the units. */
function fromPlannedPrice(line: OrderItem, withPlan: number): OrderItem {
  const rate = line.discountRate ?? 0;
  const discountValue = (withPlan * rate) / 100;
  const priceWithDiscount = withPlan - discountValue;
  return {
    ...line,
    priceWithPlan: withPlan,
    discountValue: line.discountRate === null ? line.discountValue : discountValue,
    priceWithDiscount,
    finalPrice: amountOf(line, priceWithDiscount, line.quantity),
  };
}

/** "Plan de precios": a plan, or none (null), over the line's base price. */
export function changePlan(line: OrderItem, plan: LinePlan | null): OrderItem {
  const base = parseMoney(line.basePrice);
  if (!plan) return fromPlannedPrice({ ...line, planId: null, planRate: null, planType: null, planNetValue: null }, base);
  const rate = planRate(plan.type, plan.rate);
  return fromPlannedPrice(
    { ...line, planId: plan.id, planRate: rate, planType: plan.type, planNetValue: (base * rate) / 100 },
    priceWithPlan(base, plan.type, rate),
  );
}

/** The price the back office asks today for the line's variant and supplier. */
export function currentPrice(record: { basePrice?: unknown; wholesalerFinalPrice?: unknown } | undefined, wholesale: boolean): number | undefined {
  if (!record) return undefined;
  return parseApiAmount(wholesale ? record.wholesalerFinalPrice : record.basePrice);
}

/** The line was priced at another base than today's. */
export const priceChanged = (line: OrderItem, current: number | undefined) => current !== undefined && toCents(line.basePrice) !== toCents(current);

/**
 * The seller's answer to a changed price: keep the order's base (the line is
 * then custom-priced) or take today's, with today's cost.
 */
export function choosePrice(line: OrderItem, choice: { keep: true } | { keep: false; current: number; baseCost: unknown }): OrderItem {
  const base = choice.keep ? parseMoney(line.basePrice) : parseMoney(choice.current);
  const rate = line.planType ? (line.planRate ?? 0) : 0;
  const withPlan = priceWithPlan(base, line.planType, rate);
  return fromPlannedPrice(
    {
      ...line,
      basePrice: base,
      planNetValue: Math.abs(base - withPlan),
      ...(choice.keep ? { hasCustomPrice: true } : { baseCost: parseApiAmount(choice.baseCost) }),
    },
    withPlan,
  );
}

/** "Modificar" needs a line with its inventory and a quantity, and a stock check that passed. */
export function countedEditBlocked(line: OrderItem | undefined, stockRefusal: string | undefined): boolean {
  return !line || !line.inventoryId || !(line.quantity >= 1) || stockRefusal !== undefined;
}
