import { describe, expect, it } from 'vitest';
import { pricingBody, pricingEntry, resultingWholesale, wholesaleChanged, type PricedVariant } from './wholesale-pricing';

const variant = (fields: Partial<PricedVariant>): PricedVariant => ({ id: 'v1', baseCost: 1000, wholesalePrice: 1320, isActive: true, ...fields });

describe('the B2B pricing editor', () => {
  it('opens a variant on its current margin and price, and an untouched save sends the stored price', () => {
    const entry = pricingEntry(variant({}));
    expect(entry).toMatchObject({ wholesaleMode: 'margin', wholesaleMargin: '32', wholesaleFixed: '1320' });
    expect(pricingBody([variant({})], { v1: entry })).toEqual({ variants: [{ variantId: 'v1', baseCost: 1000, wholesalePrice: 1320 }] });
  });

  it('opens a variant without cost with an empty margin that results in 0', () => {
    const entry = pricingEntry(variant({ baseCost: 0, wholesalePrice: 0 }));
    expect(entry.wholesaleMargin).toBe('');
    expect(resultingWholesale(0, entry)).toBe(0);
  });

  it.each([
    ['margin', '12,345', '', 100, 112.35],
    ['margin', '', '', 100, 100],
    ['fixed', '', '26.400,50', 100, 26400.5],
    ['fixed', '', '', 100, 0],
  ] as const)('%s mode with margin "%s" and price "%s" on %d gives %d', (wholesaleMode, wholesaleMargin, wholesaleFixed, base, result) => {
    expect(resultingWholesale(base, { wholesaleMode, wholesaleMargin, wholesaleFixed })).toBe(result);
  });

  it.each([
    [1320, 1320.004, false],
    [1320, 1320.01, false],
    [1320, 1319.99, false],
    [1320, 1320.02, true],
    [1320, 1319.98, true],
    [null, 0.02, true],
  ])('a stored %d against a result of %d is a change: %s', (stored, result, changed) => {
    expect(wholesaleChanged(stored, result)).toBe(changed);
  });

  it('sends only active variants, the stored price where nothing was edited, and a suggested price only above 0', () => {
    const variants = [variant({}), variant({ id: 'v2', wholesalePrice: 1500, suggestedRetailPrice: 2000 }), variant({ id: 'v3', isActive: false })];
    const edited = { ...pricingEntry(variants[0]), wholesaleMode: 'fixed' as const, wholesaleFixed: '1.400', suggestedRetailPrice: '1.999,90' };
    expect(pricingBody(variants, { v1: edited })).toEqual({
      variants: [
        { variantId: 'v1', baseCost: 1000, wholesalePrice: 1400, suggestedRetailPrice: 1999.9 },
        { variantId: 'v2', baseCost: 1000, wholesalePrice: 1500, suggestedRetailPrice: 2000 },
      ],
    });
  });

  it.each([
    ['a margin under −100 %', { wholesaleMargin: '-150' }],
    ['a negative price', { wholesaleMode: 'fixed' as const, wholesaleFixed: '-5' }],
    ['a negative suggested price', { suggestedRetailPrice: '-1' }],
  ])('holds the save on %s', (_, change) => {
    expect(pricingBody([variant({})], { v1: { ...pricingEntry(variant({})), ...change } })).toHaveProperty('error');
  });
});
