import { describe, expect, it } from 'vitest';
import { rateFromPrice, wholesaleRefusals, wholesaleVariantEntries, type WholesaleVariantInput } from './wholesale-variant';

const base: WholesaleVariantInput = {
  variantId: 'v-1',
  heldVariantIds: [],
  planRate: '10',
  useCustomRate: false,
  suppliers: [
    { supplierId: 's-1', finalCost: 800 },
    { supplierId: 's-2', finalCost: 1000 },
  ],
};

describe('adding a variant to a wholesale plan', () => {
  it('a custom price of 1.000,00 on a final cost of 800,00 gives the rate 25; the other supplier takes the plan rate', () => {
    expect(rateFromPrice(1000, 800)).toBe(25);
    const custom = { ...base, suppliers: [{ supplierId: 's-1', finalCost: 800, custom: { kind: 'price' as const, text: '1.000,00' } }, base.suppliers[1]!] };
    expect(wholesaleVariantEntries(custom)).toEqual({
      entries: [
        { variantId: 'v-1', supplierId: 's-1', rate: 25 },
        { variantId: 'v-1', supplierId: 's-2', rate: 10 },
      ],
    });
  });

  it('the custom rate goes to every supplier that has one typed', () => {
    const typed = { ...base, useCustomRate: true, planRate: '', suppliers: base.suppliers.map((supplier) => ({ ...supplier, custom: { kind: 'rate' as const, text: '12,5' } })) };
    expect(wholesaleVariantEntries(typed)).toEqual({ entries: [{ variantId: 'v-1', supplierId: 's-1', rate: 12.5 }, { variantId: 'v-1', supplierId: 's-2', rate: 12.5 }] });
  });

  it.each([
    ['already in the plan', { heldVariantIds: ['v-1'] }, wholesaleRefusals.duplicate],
    ['a custom price below cost', { suppliers: [{ supplierId: 's-1', finalCost: 800, custom: { kind: 'price' as const, text: '799,99' } }] }, wholesaleRefusals.belowCost],
    ['no plan rate and no custom rate', { planRate: '' }, wholesaleRefusals.noPlanRate],
    ['a price without final cost', { suppliers: [{ supplierId: 's-1', finalCost: null }] }, wholesaleRefusals.noPrices],
    ['no active prices at all', { suppliers: [] }, wholesaleRefusals.noPrices],
    ['a custom rate missing for one supplier', { useCustomRate: true, suppliers: [{ supplierId: 's-1', finalCost: 800, custom: { kind: 'rate' as const, text: '5' } }, { supplierId: 's-2', finalCost: 900 }] }, wholesaleRefusals.missingRate],
    ['a negative custom rate', { suppliers: [{ supplierId: 's-1', finalCost: 800, custom: { kind: 'rate' as const, text: '-5' } }] }, wholesaleRefusals.negativeRate],
  ])('refuses %s', (_, patch, refusal) => {
    expect(wholesaleVariantEntries({ ...base, ...patch })).toEqual({ refusal });
  });
});
