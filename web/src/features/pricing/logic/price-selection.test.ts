import type { Price } from '@/domain/pricing/price';
import { allSelected, itemCountText, pageSelectable, productSelectable, selectedIds, withPrices } from './price-selection';

const price = (id: string, productId: string, isActive = true) => ({ id, productId, isActive }) as Price;
const milk = { isActive: true, products_variants: [{ isActive: true, rel_prices: [price('m1', 'milk'), price('m2', 'milk', false)] }, { isActive: false, rel_prices: [price('m3', 'milk')] }] };
const sleeping = { isActive: false, products_variants: [{ isActive: true, rel_prices: [price('s1', 'sleep')] }] };

describe('the mass change selection', () => {
  it('takes the active prices of active variants of active products, the page the same', () => {
    expect(productSelectable(milk).map((entry) => entry.id)).toEqual(['m1']);
    expect(productSelectable(sleeping)).toEqual([]);
    expect(pageSelectable([milk, sleeping]).map((entry) => entry.id)).toEqual(['m1']);
  });

  it('adds once and takes out', () => {
    const once = withPrices(withPrices([], [price('a', 'p1'), price('b', 'p1')], true), [price('b', 'p1'), price('c', 'p2')], true);
    expect(once.map((entry) => entry.id)).toEqual(['a', 'b', 'c']);
    expect(withPrices(once, [price('a', 'p1')], false).map((entry) => entry.id)).toEqual(['b', 'c']);
    expect([allSelected(selectedIds(once), [price('a', 'p1'), price('c', 'p2')]), allSelected(selectedIds(once), [price('z', 'p9')]), allSelected(selectedIds(once), [])]).toEqual([true, false, false]);
  });

  it.each([
    [0, 'seleccionado', '(Ningún item seleccionado)'],
    [1, 'seleccionado', '(1 item seleccionados)'],
    [3, 'seleccionado', '(3 items seleccionados)'],
    [1, 'modificado', '(1 item modificado)'],
    [2, 'modificado', '(2 items modificados)'],
  ] as const)('%i %s reads %s', (count, done, expected) => {
    expect(itemCountText(count, done)).toBe(expected);
  });
});
