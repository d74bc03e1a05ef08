import { describe, expect, it } from 'vitest';
import { createLooseBody, looseFigures, readExtraQuantity, type LooseDraft } from './loose-form';

const draft: LooseDraft = { unitValueText: '100', unitType: 'g', base: 'price', marginText: '10', custom: false, customText: '', minimumText: '1' };
const coffee = { combination: '1kg', unitNames: ['g', 'kg'], basePrice: 1524.6, finalCost: 1089 };
const source = { businessId: 'b', warehouseId: 'w', inventoryId: 'i', supplierId: 's', variantId: 'v', productId: 'p', priceId: 'pr', combinationString: '1kg' };

describe('the loose-product dialog', () => {
  it('sends the hand-worked fraction price as amount texts', () => {
    const figures = looseFigures(draft, coffee);
    expect(figures.ready).toBe(true);
    expect(createLooseBody(source, draft, figures, coffee.basePrice)).toMatchObject({
      basePrice: '1.524,60', baseUnitPrice: '152,46', marginRate: 10, marginValue: '15,25', unitPrice: '167,71', unitValue: 100, unitType: 'g', stockUnitValue: 1, stockType: 'kg', minStockValue: 1, priceType: 'price', hasCustomPrice: false,
    });
  });

  it.each([
    ['a custom price below the base', { custom: true, customText: '100,00' }, { ready: false, belowBase: true }],
    ['a custom price equal to the base', { custom: true, customText: '152,46' }, { ready: true, belowBase: false }],
    ['no minimum stock', { minimumText: '' }, { ready: false }],
    ['a fraction of 0', { unitValueText: '0' }, { ready: false }],
    ['no base chosen', { base: null }, { ready: false }],
  ] as const)('holds the button for %s', (_, change, expected) => {
    expect(looseFigures({ ...draft, ...change }, coffee)).toMatchObject(expected);
  });

  it('reads the extra amount of an opened unit with a decimal comma only', () => {
    expect(['0,25', '', '1', '0.25', '-1'].map(readExtraQuantity)).toEqual([{ value: 0.25 }, { value: 0 }, { value: 1 }, { error: 'Para separar los decimales, use una coma (,)' }, { error: 'Ingrese una cantidad mayor o igual a 0' }]);
  });
});
