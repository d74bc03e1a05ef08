// Money as the documents and exports write it. Amounts are carried in whole
// cents so that sums never drift (0.1 + 0.2 is 30 cents, not 30.000000000004).

/** Reads a money value into whole cents; anything unreadable counts as 0. */
export function toCents(value: unknown): number {
  let amount: number;
  if (typeof value === 'number') {
    amount = value;
  } else if (typeof value === 'string') {
    const negative = /^\s*\(.*\)\s*$/.test(value);
    const kept = value.replace(/[^0-9,-]/g, '');
    amount = kept === '' ? 0 : Number(kept.replace(',', '.'));
    if (negative) amount = -Math.abs(amount);
  } else {
    amount = 0;
  }
  if (!Number.isFinite(amount)) return 0;
  // Taken to four decimals first so that 0.105 (stored as 0.10499...) rounds up.
  const cents = Math.round(Number((amount * 100).toFixed(4)));
  return Object.is(cents, -0) ? 0 : cents;
}

/** A money value as a number rounded to cents. */
export function parseMoney(value: unknown): number {
  return toCents(value) / 100;
}

/** The sum of money values, each read as `parseMoney` reads it. */
export function sumMoney(values: readonly unknown[]): number {
  return values.reduce<number>((sum, value) => sum + toCents(value), 0) / 100;
}

function groupedCents(cents: number): string {
  const whole = Math.floor(cents / 100).toString().replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  return `${whole},${String(cents % 100).padStart(2, '0')}`;
}

/** 1234.5 gives "1.234,50": thousands dots, decimal comma, no currency sign. */
export function formatAmount(value: unknown): string {
  const cents = toCents(value);
  return cents < 0 ? `-${groupedCents(-cents)}` : groupedCents(cents);
}

/** 1234.5 gives "$ 1.234,50"; -5 gives "-$5,00". */
export function formatMoney(value: unknown): string {
  const cents = toCents(value);
  return cents < 0 ? `-$${groupedCents(-cents)}` : `$ ${groupedCents(cents)}`;
}
