// Rates typed on the purchase screens and the amounts they give. A rate of a
// sum is worked in whole cents and rounded half up where it is made, so
// 3,5 % of 415,00 is 14,53 and never 14,52 through a binary fraction.

import { readPercent } from '@/lib/format/percent';

// Rates keep four decimals: "10,5" and "33,3333" are exact, and cents × rate
// stays a whole number well inside what a double holds exactly.
const rateScale = 10_000;

/** `rate` % of `cents`, in whole cents, half up (amounts here are never negative). */
export function percentOfCents(cents: number, rate: number): number {
  const scaledRate = Math.round(rate * rateScale);
  const sign = cents < 0 !== scaledRate < 0 ? -1 : 1;
  const product = Math.abs(cents) * Math.abs(scaledRate);
  const divisor = 100 * rateScale;
  return sign * Math.floor((product + divisor / 2) / divisor);
}

/** Rates added up as people read them: 1,1 % and 2,2 % make 3,3 %, not 3,3000000000000003 %. */
export function sumRates(rates: readonly unknown[]): number {
  const scaled = rates.reduce<number>((total, rate) => total + Math.round((Number(rate) || 0) * rateScale), 0);
  return scaled / rateScale;
}

export const rateRangeMessage = 'El porcentaje debe ser un número entre 0 y 100';
export const taxRateMessage = 'El porcentaje debe ser un número mayor o igual a 0';

export type RateReading = { rate: number; error?: undefined } | { rate?: undefined; error: string };

/** A discount's "Porcentaje" ("10.5" and "10,5" are both 10,5 %), between 0 and 100. */
export function readDiscountRate(text: unknown): RateReading {
  const rate = readPercent(text);
  if (rate === undefined || rate < 0 || rate > 100) return { error: rateRangeMessage };
  return { rate };
}

/**
 * A tax's "Porcentaje", read like the discounts: as money "1.5" would be a
 * 15 % tax. A tax may pass 100 % (some internal taxes do) but not go below 0.
 */
export function readTaxRate(text: unknown): RateReading {
  const rate = readPercent(text);
  if (rate === undefined || rate < 0) return { error: taxRateMessage };
  return { rate };
}
