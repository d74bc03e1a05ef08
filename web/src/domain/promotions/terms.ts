// A promotion's configuration read once into numbers the engine and the
// descriptions share. Stored values are read as stored: numbers as they are,
// percentages typed as text with either decimal mark ("10.5" is 10,5 %, never
// 105 %), amounts typed as text the Argentine way.

import { parseMoney, toCents } from '@/lib/format/money';
import { readPercent } from '@/lib/format/percent';
import type { ConfigValue, Promotion, PromotionKind, PromotionRule } from './promotion';
import { cartKinds, lineKinds } from './promotion';

export type RuleTerms = { greaterThan: number; percent: number; rule: PromotionRule };

export type PromotionTerms = {
  kind: PromotionKind;
  unitToBuy: number;
  unitToPay: number;
  percent: number;
  amount: number;
  /** 0 caps nothing. */
  refundLimit: number;
  /** 0 asks for no minimum. */
  minimumPurchase: number;
  /** Highest `greaterThan` first, the order rules are tried in. */
  rules: RuleTerms[];
};

function percentOf(value: ConfigValue): number {
  return readPercent(value) ?? 0;
}

function amountOf(value: ConfigValue): number {
  return parseMoney(value);
}

const isPercent = (value: number) => value >= 0 && value <= 100;

/**
 * The promotion's terms, or undefined when they are out of range (a whole
 * `unitToBuy` of at least 1, 0 ≤ `unitToPay` ≤ `unitToBuy`, percentages
 * 0..100, amounts ≥ 0): the engine then skips the promotion rather than
 * divide by zero or take more than the price.
 */
export function readTerms(promotion: Promotion): PromotionTerms | undefined {
  const kind = promotion.discountType;
  if (!(lineKinds as readonly string[]).includes(kind) && !(cartKinds as readonly string[]).includes(kind)) return undefined;
  const configuration = promotion.configuration ?? {};
  const rules = (configuration.rules ?? [])
    .map((rule) => ({ greaterThan: amountOrCount(kind as PromotionKind, rule.greaterThan), percent: percentOf(rule.percentDiscount), rule }))
    .sort((a, b) => b.greaterThan - a.greaterThan);
  const terms: PromotionTerms = {
    kind: kind as PromotionKind,
    unitToBuy: percentOf(configuration.unitToBuy),
    unitToPay: percentOf(configuration.unitToPay),
    percent: percentOf(configuration.percentDiscount),
    amount: amountOf(configuration.amountDiscount),
    refundLimit: amountOf(configuration.refundLimit),
    minimumPurchase: amountOf(configuration.minimumPurchase),
    rules,
  };
  return inRange(terms) ? terms : undefined;
}

/** Progressive rules count units on lines and money on the cart. */
function amountOrCount(kind: PromotionKind, value: ConfigValue): number {
  return kind === 'cartProgressiveAmount' ? amountOf(value) : percentOf(value);
}

function inRange(terms: PromotionTerms): boolean {
  const amounts = [terms.amount, terms.refundLimit, terms.minimumPurchase].every((value) => value >= 0);
  const rules = terms.rules.every((rule) => rule.greaterThan >= 0 && isPercent(rule.percent));
  switch (terms.kind) {
    case 'productNxM':
      return Number.isInteger(terms.unitToBuy) && terms.unitToBuy >= 1 && terms.unitToPay >= 0 && terms.unitToPay <= terms.unitToBuy;
    case 'productProgressiveQuantity':
    case 'cartProgressiveAmount':
      return amounts && rules;
    case 'productUnityPercent':
    case 'cartPercent':
      return amounts && isPercent(terms.percent);
    case 'cartAmount':
      return amounts;
  }
}

/** The first rule, highest threshold first, whose threshold is at most the value. */
export function applicableRule(terms: PromotionTerms, value: number): RuleTerms | undefined {
  return terms.rules.find((rule) => toCents(rule.greaterThan) <= toCents(value));
}

/** A discount with its cap: the refund limit when one is set and the discount exceeds it (in whole cents). */
export function capped(discount: number, refundLimit: number): { amount: number; isCapped: boolean } {
  const isCapped = refundLimit > 0 && toCents(discount) > toCents(refundLimit);
  return { amount: isCapped ? refundLimit : discount, isCapped };
}
