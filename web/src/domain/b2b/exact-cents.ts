// Exact money arithmetic for B2B prices. A price times a typed rate is
// rounded half up on the exact decimal product, so 15 % on 1.250,50 is
// 1.438,08 (binary floats land just below the half and give 1.438,07).

import currency from 'currency.js';

/** A finite number as an exact decimal: value = units / 10^scale. */
function exactDecimal(value: number): { units: bigint; scale: number } {
  // The shortest text that reads back as the number is what the user typed
  // ("12.345"), not the binary fraction behind it.
  const match = /^(-?)(\d+)(?:\.(\d+))?(?:e([+-]\d+))?$/i.exec(String(value));
  if (!match) return { units: 0n, scale: 0 };
  const [, sign, whole, fraction = '', exponentText = '0'] = match;
  const exponent = Number(exponentText);
  let digits = whole + fraction;
  let scale = fraction.length - exponent;
  if (scale < 0) {
    digits += '0'.repeat(-scale);
    scale = 0;
  }
  const units = BigInt(digits) * (sign === '-' ? -1n : 1n);
  return { units, scale };
}

/** numerator / denominator rounded half up (towards +∞ at exactly one half). */
function roundHalfUp(numerator: bigint, denominator: bigint): bigint {
  if (denominator < 0n) return roundHalfUp(-numerator, -denominator);
  const twice = 2n * numerator + denominator;
  const twiceDenominator = 2n * denominator;
  // Floor division for negatives as well.
  const quotient = twice / twiceDenominator;
  return twice % twiceDenominator !== 0n && twice < 0n ? quotient - 1n : quotient;
}

/** Whole cents of an amount the back office or a reader handed over (a number in pesos). */
export function centsOf(amount: number): number {
  return Number.isFinite(amount) ? currency(amount).intValue : 0;
}

export function amountOf(cents: number | bigint): number {
  return Number(cents) / 100;
}

/** round(amount × (1 + percent ÷ 100) × 100) ÷ 100, exactly. */
export function withPercent(amount: number, percent: number): number {
  if (!Number.isFinite(percent)) return amountOf(centsOf(amount));
  const cents = BigInt(centsOf(amount));
  const { units, scale } = exactDecimal(percent);
  const base = 100n * 10n ** BigInt(scale);
  return amountOf(roundHalfUp(cents * (base + units), base));
}

/** round((amount + added) × 100) ÷ 100, exactly. */
export function withAdded(amount: number, added: number): number {
  if (!Number.isFinite(added)) return amountOf(centsOf(amount));
  const { units, scale } = exactDecimal(added);
  const unit = 10n ** BigInt(scale);
  // Cents of the sum: (amount cents × 10^scale + added × 100 × 10^scale) / 10^scale.
  return amountOf(roundHalfUp(BigInt(centsOf(amount)) * unit + units * 100n, unit));
}

/** (price ÷ cost − 1) × 100 rounded to two decimals; 0 without a cost. */
export function marginOf(cost: number, price: number): number {
  const costCents = BigInt(centsOf(cost));
  if (costCents <= 0n) return 0;
  const priceCents = BigInt(centsOf(price));
  return Number(roundHalfUp((priceCents - costCents) * 10_000n, costCents)) / 100;
}
