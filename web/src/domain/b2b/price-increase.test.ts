import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { draftBody, increaseItems, increaseValue, previewRefusal, scheduledDayText } from './price-increase';

const variants = [
  { id: 'v1', productId: 'p1', baseCost: 1250.5, wholesalePrice: 1000 },
  { id: 'v2', productId: 'p2', baseCost: 300, wholesalePrice: 0 },
];

describe('a price increase', () => {
  const savedZone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = 'America/Argentina/Buenos_Aires';
  });
  afterAll(() => {
    process.env.TZ = savedZone;
  });

  it('raises base cost and wholesale price of each chosen variant', () => {
    expect(increaseItems(variants, 'percentage', increaseValue('15'))).toEqual([
      { productId: 'p1', variantId: 'v1', previousBaseCost: 1250.5, previousWholesalePrice: 1000, newBaseCost: 1438.08, newWholesalePrice: 1150, changeType: 'percentage', changeValue: 15 },
      { productId: 'p2', variantId: 'v2', previousBaseCost: 300, previousWholesalePrice: 0, newBaseCost: 345, newWholesalePrice: 0, changeType: 'percentage', changeValue: 15 },
    ]);
  });

  it.each([
    ['nothing chosen', [], '15', true],
    ['no value', variants, '', true],
    ['a value that is not a number', variants, 'abc', true],
    ['a fixed cut below 0', variants, '-500', true],
    ['a fixed rise', variants, '500', false],
  ])('preview with %s: held %s', (_, chosen, typed, held) => {
    const value = increaseValue(typed);
    const type = typed.includes('500') ? 'fixed' : 'percentage';
    expect(previewRefusal(increaseItems(chosen, type, value), value) !== null).toBe(held);
  });

  it('drafts with trimmed texts, blanks left out, and the chosen day as its local midnight', () => {
    const items = increaseItems(variants.slice(0, 1), 'percentage', 15);
    expect(draftBody({ name: '  Aumento marzo ', description: '   ', day: '2026-03-20' }, items)).toEqual({
      name: 'Aumento marzo',
      scheduledAt: '2026-03-20T03:00:00.000Z',
      items,
    });
    expect(draftBody({ name: '', description: 'Insumos', day: '' }, items)).toEqual({ description: 'Insumos', items });
    expect(scheduledDayText('2026-03-20T03:00:00.000Z')).toBe('20 de marzo de 2026');
  });
});
