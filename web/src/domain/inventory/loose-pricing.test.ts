import { describe, expect, it } from 'vitest';
import { customMargin, customPricing, fractionAmounts, marginPricing, packageSize, readFractionValue } from './loose-pricing';

const weight = ['kg', 'g'];

describe('package size', () => {
  it.each([
    ['Peso 1,5kg', weight, { value: 1.5, unit: 'kg' }],
    ['500G', weight, { value: 500, unit: 'g' }],
    ['Bidón 2lts', ['lts', 'ml'], { value: 2, unit: 'lts' }],
    ['Grande', weight, undefined],
    ['1 kg', weight, undefined],
  ])('%s', (combination, names, expected) => expect(packageSize(combination, names)).toEqual(expected));
});

describe('fraction price and selling price', () => {
  it.each([
    ['1kg at 2.000,00 by 100 g on price, 10 %', '1kg', weight, 100, 'g', 2000, 0, 'price', 10, { S: 1000, B: 200, marginValue: 20, unitPrice: 220 }],
    ['1,5kg at 1.000,00 by 100 g on price, 10 %', '1,5kg', weight, 100, 'g', 1000, 0, 'price', 10, { S: 1500, B: 66.67, marginValue: 6.67, unitPrice: 73.34 }],
    ['5lts costing 1.000,00 by 1 lts on cost, 20 %', '5lts', ['lts', 'ml'], 1, 'lts', 0, 1000, 'cost', 20, { S: 5, B: 200, marginValue: 40, unitPrice: 240 }],
    ['2lts costing 1.000,00 by 250 ml on cost, 20 %', '2lts', ['lts', 'ml'], 250, 'ml', 0, 1000, 'cost', 20, { S: 2000, B: 125, marginValue: 25, unitPrice: 150 }],
    ['no size in the combination', 'Grande', weight, 100, 'g', 2000, 1000, 'price', 10, { S: 0, B: 0, marginValue: 0, unitPrice: 0 }],
    ['a package of size 0', '0kg', weight, 100, 'g', 2000, 1000, 'price', 10, { S: 0, B: 0, marginValue: 0, unitPrice: 0 }],
  ] as const)('%s', (_, combination, names, unitValue, unitType, basePrice, finalCost, base, margin, expected) => {
    const amounts = fractionAmounts({ package: packageSize(combination, names), unitValue, unitType, basePrice, finalCost });
    const B = base === 'price' ? amounts.price : amounts.cost;
    const pricing = marginPricing(B, margin);
    expect({ S: amounts.packageInUnits, B: pricing.baseUnitPrice, marginValue: pricing.marginValue, unitPrice: pricing.unitPrice }).toEqual(expected);
  });

  it('derives the margin of a custom price, 0 when it equals B or B is 0', () => {
    expect(customMargin(200, 250)).toBe(25);
    expect(customPricing(200, 200)).toMatchObject({ marginRate: 0, marginValue: 0, unitPrice: 200, hasCustomPrice: true });
    expect(customMargin(0, 50)).toBe(0);
  });

  it('reads the fraction size with a decimal comma, above 0 only', () => {
    expect(['100', '0,5', '2.5', '0', '-1', 'x'].map(readFractionValue)).toEqual([100, 0.5, 2.5, undefined, undefined, undefined]);
  });
});
