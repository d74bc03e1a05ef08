// Retail lists and plans share one form: name, visibility, type and rate, and
// the clients (plus the products, for a plan) the rule applies to.

import { formatNumberPlain, NO_FIGURE } from '@/lib/format/numbers';
import type { PlanType } from '@/domain/sales/order-lines';
import { clampPercent, parsePercent, readPercent } from '@/lib/format/percent';
import type { RateRuleBody } from '@/services/pricing/pricing-calls';

/** A client or product the rule holds, as the form shows it. */
export type RuleMember = { id: string; name: string; image?: string | null };

export type RateRuleFormValues = {
  name: string;
  isActive: boolean;
  type: PlanType;
  /** As typed: "10", "2,5". */
  rate: string;
  buyers: RuleMember[];
  products: RuleMember[];
};

export const emptyRateRuleForm: RateRuleFormValues = { name: '', isActive: true, type: 'discount', rate: '', buyers: [], products: [] };

export const requiredText = 'Este campo es requerido';

export type RateRuleProblems = Partial<Record<'name' | 'rate' | 'buyers' | 'products', string>>;

/** Name, a readable rate of 0 or more, and at least one client (and product, when asked). */
export function rateRuleProblems(values: RateRuleFormValues, { needsProducts = false } = {}): RateRuleProblems {
  const problems: RateRuleProblems = {};
  if (!values.name.trim()) problems.name = requiredText;
  const rate = readPercent(values.rate);
  if (rate === undefined || rate < 0) problems.rate = requiredText;
  if (values.buyers.length === 0) problems.buyers = requiredText;
  if (needsProducts && values.products.length === 0) problems.products = requiredText;
  return problems;
}

/** A discount can't pass the whole price: its rate is held to 0..100. */
export function ruleRate(type: PlanType, typed: unknown): number {
  const rate = Math.max(0, parsePercent(typed, 0));
  return type === 'discount' ? clampPercent(rate) : rate;
}

export function rateRuleBody(values: RateRuleFormValues): RateRuleBody {
  return { name: values.name.trim(), isActive: values.isActive, type: values.type, rate: ruleRate(values.type, values.rate) };
}

/** "+10 %" for an increment, "-10 %" for a discount. */
export function rateBadge(type: PlanType, rate: unknown): string {
  const text = percentText(rate);
  return text === NO_FIGURE ? NO_FIGURE : `${type === 'discount' ? '-' : '+'}${text} %`;
}

/** "10", "2,5": a rate as its field writes it; "-" for one no shop can have. */
export function percentText(rate: unknown): string {
  return formatNumberPlain(parsePercent(rate, 0), 2);
}

/** The picked members a rule does not hold yet, in the picker's order: a picker adds only these. */
export function notHeld<Member extends { id: string }>(held: readonly { id: string }[], picked: readonly Member[]): Member[] {
  const heldIds = new Set(held.map((entry) => entry.id));
  return picked.filter((entry) => !heldIds.has(entry.id));
}
