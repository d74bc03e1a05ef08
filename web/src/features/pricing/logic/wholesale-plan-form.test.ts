import { describe, expect, it } from 'vitest';
import type { WholesalePlan } from '@/domain/sales/pricing-records';
import { requiredText } from './rate-rule-form';
import {
  addVariant,
  emptyWholesalePlanForm,
  lastMemberTexts,
  rateAboveZeroText,
  wholesaleCardProducts,
  wholesalePlanBody,
  wholesalePlanProblems,
  wholesalePlanValues,
  withoutMember,
  type FoundVariant,
  type WholesalePlanFormValues,
} from './wholesale-plan-form';
import { noRateChoice, wholesaleRefusals } from './wholesale-variant';

const milk: FoundVariant = {
  id: 'v-milk',
  combination: 'NONE',
  product: { id: 'p-milk', title: 'Leche entera 1 L' },
  rel_prices: [
    { id: 'pr-1', supplierId: 's-norte', isActive: true, finalCost: 800, rel_supplier: { id: 's-norte', name: 'Distribuidora Norte' } },
    { id: 'pr-2', supplierId: 's-sur', isActive: true, finalCost: '1000', rel_supplier: { id: 's-sur', name: 'Mayorista Sur' } },
  ],
};

const stored: WholesalePlan = {
  id: 'pw-1',
  name: 'Club',
  rate: '25',
  isActive: true,
  price_wholesaler_plan_buyers: [{ buyerId: 'b-club', rel_buyer: { name: 'Club Social', lastName: 'Villa Crespo' } }],
  price_wholesaler_plan_brands: [{ brandId: 'br-arcor', rel_brand: { name: 'Arcor' } }],
  price_wholesaler_plan_variants: [
    { variantId: 'v-yogur-f', supplierId: 's-norte', rate: 20, rel_supplier: { id: 's-norte', name: 'Distribuidora Norte' }, rel_variant: { combination: 'Vainilla', product: { title: 'Yogur bebible' } } },
    { variantId: 'v-milk', supplierId: 's-sur', rate: 22, rel_supplier: { id: 's-sur', name: 'Mayorista Sur' }, rel_variant: { combination: 'NONE', product: { title: 'Leche entera 1 L' } } },
    { variantId: 'v-yogur-a', supplierId: 's-norte', rate: 20, rel_supplier: { id: 's-norte', name: 'Distribuidora Norte' }, rel_variant: { combination: 'Frutilla', product: { title: 'Yogur bebible' } } },
    { variantId: 'v-milk', supplierId: 's-norte', rate: 20, rel_supplier: { id: 's-norte', name: 'Distribuidora Norte' }, rel_variant: { combination: 'NONE', product: { title: 'Leche entera 1 L' } } },
  ],
};

const filled: WholesalePlanFormValues = { ...emptyWholesalePlanForm, name: ' Club ', rate: '10', buyers: [{ id: 'b-club', name: 'Club Social' }] };

describe('the wholesale plan form', () => {
  it.each([
    ['an empty form', emptyWholesalePlanForm, { name: requiredText, rate: requiredText, buyers: requiredText, variants: requiredText }],
    ['a rate of 0', { ...filled, rate: '0' }, { rate: rateAboveZeroText, variants: requiredText }],
    ['a negative rate', { ...filled, rate: '-5' }, { rate: rateAboveZeroText, variants: requiredText }],
    ['an unreadable rate', { ...filled, rate: 'diez' }, { rate: requiredText, variants: requiredText }],
    ['a stored plan', wholesalePlanValues(stored), {}],
  ])('%s', (_, values, problems) => {
    expect(wholesalePlanProblems(values)).toEqual(problems);
  });

  it('a custom price of 1.000,00 on a final cost of 800,00 posts the rate 25; the other supplier takes the plan rate', () => {
    const added = addVariant(filled, milk, milk.rel_prices!, { ...noRateChoice, perSupplier: { 's-norte': { kind: 'price', text: '1.000,00' } } });
    if (!('values' in added)) throw new Error(added.refusal);
    expect(added.values.variants).toEqual([
      { variantId: 'v-milk', label: 'Leche entera 1 L - Variante única', variantRate: 10, stored: false, suppliers: [{ supplierId: 's-norte', supplierName: 'Distribuidora Norte', rate: 25 }, { supplierId: 's-sur', supplierName: 'Mayorista Sur', rate: 10 }] },
    ]);
    expect(wholesalePlanBody({ ...added.values, brands: [{ id: 'br-arcor', name: 'Arcor' }] })).toEqual({
      name: 'Club',
      isActive: true,
      rate: 10,
      buyerIds: ['b-club'],
      brandIds: ['br-arcor'],
      variants: [{ variantId: 'v-milk', supplierId: 's-norte', rate: 25 }, { variantId: 'v-milk', supplierId: 's-sur', rate: 10 }],
    });
  });

  it.each([
    ['below cost', filled, { ...noRateChoice, perSupplier: { 's-sur': { kind: 'price' as const, text: '999,99' } } }, wholesaleRefusals.belowCost],
    ['already held', wholesalePlanValues(stored), noRateChoice, wholesaleRefusals.duplicate],
    ['without a plan rate', { ...filled, rate: '' }, noRateChoice, wholesaleRefusals.noPlanRate],
  ])('refuses a variant %s', (_, values, choice, refusal) => {
    expect(addVariant(values, milk, milk.rel_prices!, choice)).toEqual({ refusal });
  });

  it('edits with every stored entry and the new ones; a stored variant stays in the form', () => {
    const values = wholesalePlanValues(stored);
    expect(values.variants.map((group) => [group.label, group.variantRate, group.stored])).toEqual([
      ['Yogur bebible - Vainilla', 20, true],
      ['Leche entera 1 L - Variante única', null, true],
      ['Yogur bebible - Frutilla', 20, true],
    ]);
    const kept = withoutMember(values, 'variants', 'v-milk');
    expect('values' in kept && kept.values.variants).toHaveLength(3);
    expect(wholesalePlanBody(values).variants).toHaveLength(4);
  });

  it.each([
    ['the last client', 'buyers', 'b-club', lastMemberTexts.buyers],
    ['the last product', 'variants', 'v-milk', lastMemberTexts.variants],
  ] as const)('refuses to take out %s', (_, what, id, refusal) => {
    const single = { ...filled, variants: wholesalePlanValues(stored).variants.slice(1, 2) };
    expect(withoutMember(single, what, id)).toEqual({ refusal });
  });

  it('lists the card products by title and combination, one row per supplier', () => {
    expect(wholesaleCardProducts(stored).map((row) => `${row.text} +${row.rate}`)).toEqual([
      'Leche entera 1 L - Variante única - Proveedor: Mayorista Sur +22',
      'Leche entera 1 L - Variante única - Proveedor: Distribuidora Norte +20',
      'Yogur bebible - Frutilla - Proveedor: Distribuidora Norte +20',
      'Yogur bebible - Vainilla - Proveedor: Distribuidora Norte +20',
    ]);
  });
});
