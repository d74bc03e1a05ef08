import { describe, expect, it } from 'vitest';
import { formatAmount } from '@/lib/format/money';
import { marginOf, withAdded, withPercent } from './exact-cents';

describe('exact B2B price arithmetic', () => {
  it.each([
    [1250.5, 15, '1.438,08'], // floats give 1.438,07
    [100, 12.345, '112,35'],
    [9.99, -10, '8,99'],
    [1000, 12.5, '1.125,00'],
    [0, 32, '0,00'],
    [100, 1e-7, '100,00'],
  ])('%d with %d %% is %s', (amount, percent, shown) => {
    expect(formatAmount(withPercent(amount, percent))).toBe(shown);
  });

  it.each([
    [1, 0.005, '1,01'], // floats give 1,00
    [10, 0.005, '10,01'],
    [300, -500, '-200,00'],
    [1250.5, 500, '1.750,50'],
  ])('%d plus %d is %s', (amount, added, shown) => {
    expect(formatAmount(withAdded(amount, added))).toBe(shown);
  });

  it.each([
    [1000, 1320, 32],
    [0, 500, 0],
    [3, 4, 33.33],
    [3, 5, 66.67],
    [1000, 900, -10],
  ])('a cost of %d and a price of %d is a margin of %d', (cost, price, margin) => {
    expect(marginOf(cost, price)).toBe(margin);
  });
});
