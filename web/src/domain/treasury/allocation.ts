// The figures of one allocation round: a payment's amount spread over what a
// supplier or client owes. Every figure is whole cents, so nothing is ever
// allocated past what is left, nor past what a debt holds.

import { formatAmountPlain, parseMoney, toCents } from '@/lib/format/money';

/** Supplier payments go to purchases and initial debts; collections to orders and initial debts. */
export type AllocationOrigin = 'purchase' | 'order' | 'debt';

/** One target's share of the round. `amount` is a plain number of pesos, two decimals. */
export type Allocation = { amount: number; origin: AllocationOrigin; originId: string };

const centsOf = (amount: number) => toCents(amount);
const fromCents = (cents: number) => cents / 100;

/** Σ of the round's allocations, in cents. */
export function allocatedCents(allocations: readonly Allocation[]): number {
  return allocations.reduce((sum, entry) => sum + centsOf(entry.amount), 0);
}

/** What this round already gave to one target, in cents. */
export function allocatedToCents(allocations: readonly Allocation[], originId: string): number {
  return allocations.filter((entry) => entry.originId === originId).reduce((sum, entry) => sum + centsOf(entry.amount), 0);
}

/**
 * Adds `entry` to the allocation of the same target, or appends it: a round
 * holds at most one allocation per target.
 */
export function setAllocation(allocations: readonly Allocation[], entry: Allocation): Allocation[] {
  const index = allocations.findIndex((existing) => existing.originId === entry.originId);
  if (index < 0) return [...allocations, { ...entry, amount: fromCents(centsOf(entry.amount)) }];
  return allocations.map((existing, at) => (at === index ? { ...existing, amount: fromCents(centsOf(existing.amount) + centsOf(entry.amount)) } : existing));
}

export function removeAllocation(allocations: readonly Allocation[], originId: string): Allocation[] {
  return allocations.filter((entry) => entry.originId !== originId);
}

/** The three limits of one card, in cents. */
export type CardLimits = {
  /** R: what the target still owes, less what this round gave it. */
  targetLeft: number;
  /** A: what the payment has left to allocate, less what this round took; never below 0. */
  available: number;
  /** P: the payment's original amount less what this round took. */
  paymentLeft: number;
};

export function cardLimits(payment: { remainingAmount: number; originalAmount: number }, targetRemaining: number, allocations: readonly Allocation[], originId: string): CardLimits {
  const allocated = allocatedCents(allocations);
  return {
    targetLeft: centsOf(targetRemaining) - allocatedToCents(allocations, originId),
    available: Math.max(0, centsOf(payment.remainingAmount) - allocated),
    paymentLeft: centsOf(payment.originalAmount) - allocated,
  };
}

/**
 * The text a card's amount input keeps after a keystroke: a negative value is
 * refused (the previous text stays); above A it becomes A, else above R it
 * becomes R, else above P it becomes P, each written back as "700,00" (a
 * dot-decimal "700.00" would read as 70.000,00).
 */
export function clampTypedAmount(typed: string, previous: string, limits: CardLimits): string {
  if (/^\s*-/.test(typed)) return previous;
  const cents = toCents(parseMoney(typed));
  for (const limit of [limits.available, limits.targetLeft, limits.paymentLeft]) {
    if (cents > limit) return formatAmountPlain(fromCents(Math.max(0, limit)));
  }
  return typed;
}

/** "Asignar" takes a value above 0 that fits what is left of the payment, of the target and of the round. */
export function canAllocate(typed: string, limits: CardLimits): boolean {
  const cents = toCents(parseMoney(typed));
  return cents > 0 && cents <= limits.paymentLeft && cents <= limits.targetLeft && cents <= limits.available;
}

/** The allocation "Asignar" adds for a typed value. */
export function typedAllocation(typed: string, origin: AllocationOrigin, originId: string): Allocation {
  return { amount: fromCents(toCents(parseMoney(typed))), origin, originId };
}

/**
 * Σ allocations against what the payment had left: the share as a number with
 * two decimals (84,53) and the bar's whole percent (84). Nothing left to take
 * from is 0 %, never a division by 0.
 */
export function allocatedShare(allocated: number, remainingAmount: number): { percent: number; bar: number } {
  const base = centsOf(remainingAmount);
  const part = centsOf(allocated);
  if (base <= 0 || part <= 0) return { percent: 0, bar: 0 };
  const percent = Math.round((part * 10000) / base) / 100;
  return { percent, bar: Math.min(100, Math.floor((part * 100) / base)) };
}
