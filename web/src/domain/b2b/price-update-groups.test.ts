import { describe, expect, it } from 'vitest';
import { changePercentText, groupChangeText, groupItems, scopeText, updateAnswers, type UpdateItem } from './price-update-groups';

const item = (id: string, productId: string | null, title: string, previous: number, next: number, changeValue = 12.5): UpdateItem => ({
  id,
  previousWholesalePrice: previous,
  newWholesalePrice: next,
  newSuggestedRetailPrice: 0,
  changeType: 'percentage',
  changeValue,
  variant: productId ? { productId, product: { id: productId, title } } : null,
});

// "Golosinas abril"
const items = [
  item('i1', 'alfajor', 'Alfajor triple', 1000, 1125),
  item('i2', 'caramelos', 'Caramelos surtidos', 800, 900),
  item('i3', 'alfajor', 'Alfajor triple', 1000, 1125),
  item('i4', 'turron', 'Turrón de maní', 0, 500),
];

describe('a price update seen by the buyer', () => {
  it('groups items by product in the order they come, with their mean change and each card\'s change', () => {
    const groups = groupItems(items);
    expect(groups.map((group) => [group.title, group.items.length])).toEqual([
      ['Alfajor triple', 2],
      ['Caramelos surtidos', 1],
      ['Turrón de maní', 1],
    ]);
    expect(scopeText(items.length, groups.length)).toBe('4 variantes en 3 productos');
    expect(groupChangeText(groups[0].items)).toBe('+12,5%');
    expect(changePercentText(1000, 1125)).toBe('+12,5%');
    expect(changePercentText(0, 500)).toBe('0,0%');
    expect(changePercentText(1000, 900)).toBe('-10,0%');
    expect(scopeText(1, 1)).toBe('1 variante en 1 producto');
  });

  it('puts items without variant in one unknown group', () => {
    expect(groupItems([item('a', null, '', 1, 1), item('b', null, '', 1, 1)]).map((group) => [group.title, group.items.length])).toEqual([['Producto desconocido', 2]]);
  });

  it.each([
    ['pending', 'auto', null, { ignore: false, apply: true }],
    ['pending', 'auto', '2026-04-01T03:00:00.000Z', { ignore: true, apply: true }],
    ['pending', 'manual', null, { ignore: true, apply: true }],
    ['ignored', 'manual', null, { ignore: false, apply: true }],
    ['applied', 'manual', null, { ignore: false, apply: false }],
    ['expired', 'manual', null, { ignore: false, apply: false }],
  ])('a %s update of a %s connection scheduled %s', (status, priceUpdateMode, scheduledAt, answers) => {
    expect(updateAnswers({ status, priceUpdateMode, scheduledAt })).toEqual(answers);
  });
});
