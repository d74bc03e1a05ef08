import { describe, expect, it } from 'vitest';
import { computePriceCosts } from './compute-price-costs';
import { addDiscountAfterTaxes, addDiscountBeforeTaxes, addExtraDiscount, addTax, nextExtraGroup, removeSchemeEntry } from './numbering';
import { after, before, extra, numbersOf, schemeOf, tax } from './scheme-fixtures';
import type { CostScheme } from './price';

const fields = { name: 'Nuevo', percentage: 10 };
const extraFields = { ...fields, baseCost: '900,00', baseGroup: 1, taxes: [] };

describe('nextExtraGroup', () => {
  it.each<[string, CostScheme, number]>([
    ['an empty scheme', schemeOf(1000), 2],
    ['discounts before taxes only', schemeOf(1000, before(10, 1), before(5, 2)), 3],
    ['a tax stage', schemeOf(1000, before(10, 1), tax(21, 2)), 3],
    ['a tax stage without discounts before it', schemeOf(1000, tax(21, 2)), 3],
    ['discounts after taxes', schemeOf(1000, tax(21, 2), after(5, 3), after(5, 4)), 5],
    ['extra groups', schemeOf(1000, tax(21, 2), after(5, 3), extra(5, 4, 0), extra(5, 6, 3)), 7],
  ])('%s', (_, scheme, expected) => {
    expect(nextExtraGroup(scheme)).toBe(expected);
  });
});

// A scheme with a stage of every kind: groups 1 and 2 before taxes, taxes as
// stage 3, group 4 after taxes, extra groups 5 (on subtotal 2) and 6 (on the tax stage).
const full = () => schemeOf(1000, before(10, 1), before(10, 2), tax(21, 3), tax(3, 3), after(5, 4), extra(5, 5, 2), extra(5, 6, 3));

describe('numbering on add', () => {
  it.each<[string, (scheme: CostScheme) => CostScheme]>([
    ['a second discount in group 1', (scheme) => addDiscountBeforeTaxes(scheme, fields, 1)],
    ['a further tax', (scheme) => addTax(scheme, fields, 3)],
    ['a discount after taxes', (scheme) => addDiscountAfterTaxes(scheme, fields, 4)],
    ['an extra discount', (scheme) => addExtraDiscount(scheme, extraFields, 7)],
  ])('%s changes no other number', (_, add) => {
    const scheme = full();
    const added = add(scheme);
    const lists = ['appliedDiscounts', 'appliedTaxes', 'appliedExtraDiscounts'] as const;
    expect(lists.map((list) => added[list].slice(0, scheme[list].length))).toEqual(lists.map((list) => scheme[list]));
    expect(lists.reduce((count, list) => count + added[list].length, 0)).toBe(8);
  });

  it('a discount that opens a group pushes every later stage up by one', () => {
    // Added on subtotal 2: group 3 is new.
    expect(numbersOf(addDiscountBeforeTaxes(full(), fields, 3))).toEqual({
      before: [1, 2, 3],
      taxes: [4, 4],
      after: [5],
      extras: [[6, 2], [7, 4]],
    });
  });

  it('a first group in front of a tax numbered 1 moves the tax and what follows', () => {
    const scheme = schemeOf(1000, tax(21, 1), after(5, 2), extra(5, 3, 1));
    expect(numbersOf(addDiscountBeforeTaxes(scheme, fields, 1))).toEqual({ before: [1], taxes: [2], after: [3], extras: [[4, 2]] });
  });

  it('gives new entries their own id and the typed name and percentage', () => {
    const scheme = addExtraDiscount(addTax(schemeOf(1000), fields, 2), extraFields, 3);
    expect(scheme.appliedTaxes[0]).toMatchObject({ type: 'tax', name: 'Nuevo', percentage: 10, group: 2, withTaxes: false, isExtra: false, extraId: null });
    expect(scheme.appliedExtraDiscounts[0]).toMatchObject({ type: 'discount', isExtra: true, baseCost: '900,00', baseGroup: 1, group: 3, taxes: [] });
    expect(scheme.appliedTaxes[0].id).not.toBe(scheme.appliedExtraDiscounts[0].id);
  });
});

describe('numbering on remove', () => {
  const idOf = (scheme: CostScheme, pick: (scheme: CostScheme) => { id: string }) => pick(scheme).id;

  it.each<[string, (scheme: CostScheme) => { id: string }, ReturnType<typeof numbersOf>]>([
    ['one of two taxes of the stage', (s) => s.appliedTaxes[1], { before: [1, 2], taxes: [3], after: [4], extras: [[5, 2], [6, 3]] }],
    ['the last discount of group 1', (s) => s.appliedDiscounts[0], { before: [1], taxes: [2, 2], after: [3], extras: [[5, 1], [6, 2]] }],
    ['the last discount after taxes', (s) => s.appliedDiscounts[2], { before: [1, 2], taxes: [3, 3], after: [], extras: [[4, 2], [5, 3]] }],
    ['the last extra of group 5', (s) => s.appliedExtraDiscounts[0], { before: [1, 2], taxes: [3, 3], after: [4], extras: [[5, 3]] }],
  ])('%s', (_, pick, expected) => {
    const scheme = full();
    expect(numbersOf(removeSchemeEntry(scheme, idOf(scheme, pick)))).toEqual(expected);
  });

  it('the last tax takes the discounts after taxes with it', () => {
    const scheme = schemeOf(1000, before(10, 1), tax(21, 2), after(5, 3), after(5, 4), extra(5, 5, 1), extra(5, 6, 3));
    expect(numbersOf(removeSchemeEntry(scheme, scheme.appliedTaxes[0].id))).toEqual({ before: [1], taxes: [], after: [], extras: [[4, 1], [5, 2]] });
  });

  it('the only discount of group 1 before a tax 2 and a discount after taxes 3', () => {
    const scheme = schemeOf(1000, before(10, 1), tax(21, 2), after(5, 3));
    const removed = removeSchemeEntry(scheme, scheme.appliedDiscounts[0].id);
    expect(numbersOf(removed)).toEqual({ before: [], taxes: [1], after: [2], extras: [] });
    // 1.000 + 21 % = 1.210, less 5 % = 1.149,50: the discount after taxes still counts.
    expect(computePriceCosts(removed).finalCost).toBeCloseTo(1149.5, 9);
  });

  it('an unknown id changes nothing', () => {
    const scheme = full();
    expect(removeSchemeEntry(scheme, 'none')).toBe(scheme);
  });
});
