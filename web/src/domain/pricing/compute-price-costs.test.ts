import { describe, expect, it } from 'vitest';
import { formatAmount } from '@/lib/format/money';
import { allSubtotals } from './cost-chain';
import { computePriceCosts, type CostVariant, type PriceCosts } from './compute-price-costs';
import { after, before, extra, schemeOf, tax } from './scheme-fixtures';
import type { PricedScheme } from './price';

/** The figures as the screens show them: to cents, Argentine form. */
function shown(costs: PriceCosts, keys: (keyof PriceCosts)[]) {
  return Object.fromEntries(keys.map((key) => [key, formatAmount(costs[key])]));
}

const stageKeys: (keyof PriceCosts)[] = ['costWithDiscountsWithoutTaxes', 'costWithTaxes', 'costWithDiscountsWithTaxes', 'extraDiscountsValue', 'finalCost'];

// The shop's usual scheme: 10 % off the base, IVA 21 %, 5 % after taxes and
// an extra 10 % the supplier grants on subtotal 1 (stored on a stale base).
const usual = (): PricedScheme => ({
  ...schemeOf(1000, before(10, 1), tax(21, 2), after(5, 3), extra(10, 4, 1, '1000,00')),
  profitMargin: 20,
});

describe('computePriceCosts', () => {
  it.each<[string, PricedScheme, Partial<Record<keyof PriceCosts, string>>]>([
    [
      '10 % in group 1 and IVA 21 %, margins 30 % and 10 %',
      { ...schemeOf(1000, before(10, 1), tax(21, 2)), profitMargin: 30, wholesalerProfitMargin: 10 },
      { costWithDiscountsWithoutTaxes: '900,00', costWithTaxes: '1.089,00', costWithDiscountsWithTaxes: '0,00', finalCost: '1.089,00', basePrice: '1.415,70', netProfit: '326,70', wholesalerNetProfit: '108,90', wholesalerFinalPrice: '1.197,90' },
    ],
    ['two discounts in one group add up', schemeOf(1000, before(10, 1), before(10, 1)), { finalCost: '800,00' }],
    ['discounts in two groups cascade', schemeOf(1000, before(10, 1), before(10, 2)), { finalCost: '810,00' }],
    [
      'the usual scheme: discount, tax, discount after taxes, extra on subtotal 1',
      usual(),
      { costWithDiscountsWithoutTaxes: '900,00', costWithTaxes: '1.089,00', costWithDiscountsWithTaxes: '1.034,55', extraDiscountsValue: '90,00', finalCost: '944,55', basePrice: '1.133,46' },
    ],
    ['nothing in the scheme', schemeOf('1.000,00'), { costWithDiscountsWithoutTaxes: '0,00', costWithTaxes: '0,00', costWithDiscountsWithTaxes: '0,00', finalCost: '1.000,00' }],
    ['a 100 % discount and no taxes', schemeOf(1000, before(100, 1)), { finalCost: '0,00', basePrice: '0,00' }],
    ['discounts after taxes without a tax count as nothing', schemeOf(1000, before(10, 1), after(5, 2)), { costWithDiscountsWithTaxes: '0,00', finalCost: '900,00' }],
    ['an extra on a stage that does not exist is taken on the base cost', schemeOf(1000, before(10, 1), extra(10, 2, 7, '500,00')), { extraDiscountsValue: '100,00', finalCost: '800,00' }],
    ['an extra of 10 % with own taxes of 10 % and 11 %', schemeOf(1000, extra(10, 2, 0, '1000,00', [{ id: 'a', name: 'IVA', percentage: 10 }, { id: 'b', name: 'IIBB', percentage: 11 }])), { extraDiscountsValue: '121,00', finalCost: '879,00' }],
    ['groups with gaps go in ascending number, each on the one before', schemeOf(1000, before(10, 3), before(10, 1), tax(10, 5), after(10, 9), after(10, 7)), { costWithDiscountsWithoutTaxes: '810,00', costWithTaxes: '891,00', finalCost: '721,71' }],
    ['stored percentages as text read as percentages', { ...schemeOf(1000, before('10.5', 1), before('2,5', 2)), profitMargin: '10,5' }, { finalCost: '872,63', basePrice: '964,25' }],
  ])('%s', (_, price, expected) => {
    const costs = computePriceCosts(price);
    expect(shown(costs, Object.keys(expected) as (keyof PriceCosts)[])).toEqual(expected);
  });

  it('re-bases every extra on the stage it names, as "1234,50"', () => {
    const costs = computePriceCosts({ ...schemeOf(1000, before(10, 1), tax(21, 2), extra(5, 3, 2, '1,00'), extra(5, 4, 0, '1,00'), extra(5, 5, 9, '1,00')) });
    expect(costs.appliedExtraDiscounts.map((entry) => entry.baseCost)).toEqual(['1089,00', '1000,00', '1000,00']);
  });

  it('keeps only the rounding points of each variant', () => {
    const small = schemeOf('10,00', before(1.25, 1), before(50, 2));
    // Exact: 10 - 0,125 = 9,875, minus half = 4,9375, shown 4,94.
    expect(formatAmount(computePriceCosts(small).finalCost)).toBe('4,94');
    // As formed: 0,125 rounds to 0,13, so 9,87; half of it rounds to 4,94; 4,93 is left.
    expect(computePriceCosts(small, { variant: 'rounded' }).finalCost).toBe(4.93);
  });

  it.each<[CostVariant['variant'], string, string]>([
    // canonical: every entry counts, re-based on subtotal 1 (900): 90 + 90.
    ['canonical', '180,00', '720,00'],
    // the others: only isExtra entries, on their stored base of 500.
    ['summary', '50,00', '850,00'],
    ['rounded', '50,00', '850,00'],
  ])('%s variant: which extras count and on what base', (variant, extras, finalCost) => {
    const marked = extra(10, 2, 1, '500,00');
    const unmarked = { ...extra(10, 2, 1, '500,00'), isExtra: false };
    const costs = computePriceCosts(schemeOf(1000, before(10, 1), marked, unmarked), { variant } as CostVariant);
    expect(shown(costs, ['extraDiscountsValue', 'finalCost'])).toEqual({ extraDiscountsValue: extras, finalCost });
  });

  it('applies a template to a selected price on that price\'s own base cost', () => {
    const template = usual();
    const costs = computePriceCosts(template, { variant: 'selection', baseCost: 2000 });
    expect(costs.appliedExtraDiscounts[0].baseCost).toBe('1800,00');
    expect(shown(costs, stageKeys)).toEqual({
      costWithDiscountsWithoutTaxes: '1.800,00',
      costWithTaxes: '2.178,00',
      costWithDiscountsWithTaxes: '2.069,10',
      extraDiscountsValue: '180,00',
      finalCost: '1.889,10',
    });
  });
});

describe('allSubtotals', () => {
  it('lists the stages in order with their names, never the extras', () => {
    expect(allSubtotals(usual())).toEqual([
      { name: 'Costo base', withTaxes: false, isTaxes: false, group: 0, subtotal: 1000 },
      { name: 'Subtotal 1', withTaxes: false, isTaxes: false, group: 1, subtotal: 900 },
      { name: 'Subtotal con impuestos', withTaxes: false, isTaxes: true, group: 2, subtotal: 1089 },
      { name: 'Subtotal 3', withTaxes: true, isTaxes: false, group: 3, subtotal: expect.closeTo(1034.55, 9) },
    ]);
  });
});
