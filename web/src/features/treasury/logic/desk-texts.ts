// How the desk screens write amounts and dates.

import { formatMoney, parseApiAmount, toCents } from '@/lib/format/money';

/** "$ 1.234,50", or "- $ 300,00" for money that left. */
export function signedMoney(cents: number): string {
  return cents < 0 ? `- ${formatMoney(-cents / 100)}` : formatMoney(cents / 100);
}

/** An amount of a desk record ("17000.00") as the list writes it, and whether it is below 0. */
export function deskAmount(value: unknown): { text: string; negative: boolean } {
  const cents = toCents(parseApiAmount(value));
  return { text: signedMoney(cents), negative: cents < 0 };
}

export const closedAtPattern = "dd/MMM/yyyy, HH:mm'hs'";

