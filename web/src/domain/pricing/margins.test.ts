import { describe, expect, it } from 'vitest';
import { formatAmount } from '@/lib/format/money';
import { marginForFinalPrice, priceForMargin } from './margins';

describe('margins and final prices', () => {
  it.each([
    [1200, 1000, 20],
    [944.55, 944.55, 0],
    [900, 1000, -10],
  ])('a final price of %d on a final cost of %d is a margin of %d', (price, cost, margin) => {
    expect(marginForFinalPrice(price, cost)).toBeCloseTo(margin, 9);
  });

  it('gives no margin while the final cost is 0', () => {
    expect(marginForFinalPrice(1200, 0)).toBeUndefined();
    expect(marginForFinalPrice(1200, 0.004)).toBeUndefined();
  });

  it('the price of a margin, back again', () => {
    expect(formatAmount(priceForMargin(944.55, 20))).toBe('1.133,46');
    expect(marginForFinalPrice(priceForMargin(944.55, 20), 944.55)).toBeCloseTo(20, 9);
  });
});
