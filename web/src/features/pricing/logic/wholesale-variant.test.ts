import { describe, expect, it } from 'vitest';
import { activeSupplierPrices, rateFromPrice, supplierChoices, wholesaleRefusals, wholesaleVariantEntries, type VariantPriceRow, type WholesaleVariantInput } from './wholesale-variant';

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

  it('takes only active prices of active suppliers; a supplier\'s own entry wins over the custom rate', () => {
    const supplier = (id: string, extra = {}) => ({ id, name: id, ...extra });
    const prices: VariantPriceRow[] = [
      { id: 'p-1', supplierId: 's-1', isActive: true, finalCost: '800', rel_supplier: supplier('s-1') },
      { id: 'p-2', supplierId: 's-2', isActive: false, finalCost: 900, rel_supplier: supplier('s-2') },
      { id: 'p-3', supplierId: 's-3', isActive: true, finalCost: 900, rel_supplier: supplier('s-3', { isActive: false }) },
      { id: 'p-4', supplierId: 's-4', isActive: true, finalCost: 900, rel_supplier: supplier('s-4', { deleted: true }) },
      { id: 'p-5', supplierId: 's-5', isActive: true, finalCost: null, rel_supplier: supplier('s-5') },
    ];
    const active = activeSupplierPrices(prices);
    expect(active.map((row) => row.supplierId)).toEqual(['s-1', 's-5']);
    expect(supplierChoices(active, { useCustomRate: true, customRate: '12', perSupplier: { 's-1': { kind: 'price', text: '1.000,00' } } })).toEqual([
      { supplierId: 's-1', finalCost: 800, custom: { kind: 'price', text: '1.000,00' } },
      { supplierId: 's-5', finalCost: null, custom: { kind: 'rate', text: '12' } },
    ]);
  });
});
