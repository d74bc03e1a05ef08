import { describe, expect, it } from 'vitest';
import type { RetailPlan, WholesalePlan } from './pricing-records';
import type { VariantForSale } from './retail-line';
import { cardLine, cardPlanChoices, chosenPlanId, type CardPlans, type CardPriceChoice } from './sale-card-pricing';

const variant: VariantForSale = {
  productId: 'prd-leche',
  variantId: 'v1',
  combinationString: 'NONE',
  brandId: 'br-1',
  warehouseId: 'wh-centro',
  inventoryId: 'inv-2',
  prices: [
    { supplierId: 's1', baseCost: 400, finalCost: 500, basePrice: 762.3, wholesalerFinalPrice: 650 },
    { supplierId: 's2', baseCost: 0, finalCost: 0, basePrice: 300, wholesalerFinalPrice: 0 },
  ],
};
const retailPlan = (id: string, type: 'increment' | 'discount', rate: number): RetailPlan => ({ id, name: `Plan ${id}`, type, rate, isActive: true });
const wholesalePlan = (id: string, links: Partial<WholesalePlan>): WholesalePlan => ({ id, name: `Mayorista ${id}`, rate: 20, isActive: true, price_wholesaler_plan_buyers: [{ buyerId: 'buy-club' }], ...links });
const retail = (...plans: RetailPlan[]): CardPlans => ({ kind: 'retail', plans });
const choice = (fields: Partial<CardPriceChoice> = {}): CardPriceChoice => ({ supplierId: 's1', quantity: 2, isGift: false, ...fields });
const figures = (line: ReturnType<typeof cardLine>) => [line.basePrice, line.planId, line.planRate, line.planType, line.planNetValue, line.priceWithPlan, line.finalPrice, line.hasCustomPrice];

describe('the sale card prices a retail line', () => {
  it.each([
    { case: 'no plans (the counter)', plans: undefined, pick: {}, want: [762.3, null, null, null, null, 762.3, 1524.6, false] },
    { case: 'the single matching plan, preselected (discount 15 %)', plans: retail(retailPlan('a', 'discount', 15)), pick: {}, want: [762.3, 'a', 15, 'discount', 114.345, 647.955, 1295.91, false] },
    { case: 'an increment plan of 10 %', plans: retail(retailPlan('a', 'increment', 10), retailPlan('b', 'discount', 5)), pick: { planId: 'a' }, want: [762.3, 'a', 10, 'increment', 76.23, 838.53, 1677.06, false] },
    { case: 'two matching plans: none preselected', plans: retail(retailPlan('a', 'increment', 10), retailPlan('b', 'discount', 5)), pick: {}, want: [762.3, null, null, null, null, 762.3, 1524.6, false] },
    { case: '"Sin plan de precios" over the preselection', plans: retail(retailPlan('a', 'discount', 15)), pick: { planId: '' }, want: [762.3, null, null, null, null, 762.3, 1524.6, false] },
    { case: 'a custom price is the base the plan works on', plans: retail(retailPlan('a', 'discount', 10)), pick: { customPrice: '1.000,00' }, want: [1000, 'a', 10, 'discount', 100, 900, 1800, true] },
    { case: 'a gift is worth 0', plans: retail(retailPlan('a', 'discount', 10)), pick: { isGift: true }, want: [762.3, 'a', 10, 'discount', 76.23, 686.07, 0, false] },
    { case: 'a supplier whose final cost is 0 takes no custom price', plans: undefined, pick: { supplierId: 's2', customPrice: '999' }, want: [300, null, null, null, null, 300, 600, false] },
  ])('$case', ({ plans, pick, want }) => {
    const line = cardLine('n1', variant, choice(pick), plans);
    expect(figures(line).map((value) => (typeof value === 'number' ? Math.round(value * 1000) / 1000 : value))).toEqual(want);
  });

  it('names the plans and keeps a chosen one only while the supplier still offers it', () => {
    const plans: CardPlans = { kind: 'wholesale', plans: [wholesalePlan('v', { price_wholesaler_plan_variants: [{ variantId: 'v1', supplierId: 's1', rate: 30 }] })], buyerId: 'buy-club' };
    expect(cardPlanChoices(retail(retailPlan('a', 'discount', 15)), variant, 's1').options.map((option) => option.label)).toEqual(['Sin plan de precios', 'Plan a (-15%)']);
    expect(chosenPlanId(plans, variant, choice({ planId: 'v' }))).toBe('v');
    expect(chosenPlanId(plans, variant, choice({ supplierId: 's2', planId: 'v' }))).toBe('');
  });
});

describe('the sale card prices a wholesale line', () => {
  const byVariant = wholesalePlan('v', { price_wholesaler_plan_variants: [{ variantId: 'v1', supplierId: 's1', rate: 40 }] });
  const byBrand = wholesalePlan('b', { price_wholesaler_plan_brands: [{ brandId: 'br-1' }] });
  const wholesale = (...plans: WholesalePlan[]): CardPlans => ({ kind: 'wholesale', plans, buyerId: 'buy-club' });

  it.each([
    { case: 'brand and variant plans: none preselected', plans: wholesale(byVariant, byBrand), preselected: '', labels: ['Sin plan de precios', 'Mayorista b (por marca) (+20%)', 'Mayorista v (+40%)'] },
    { case: 'the single variant plan at its own rate', plans: wholesale(byVariant), preselected: 'v', labels: ['Sin plan de precios', 'Mayorista v (+40%)'] },
    { case: 'the single brand plan', plans: wholesale(byBrand), preselected: 'b', labels: ['Sin plan de precios', 'Mayorista b (por marca) (+20%)'] },
  ])('$case', ({ plans, preselected, labels }) => {
    const offered = cardPlanChoices(plans, variant, 's1');
    expect([offered.preselected, offered.options.map((option) => option.label)]).toEqual([preselected, labels]);
  });

  it.each([
    { case: 'without a plan: the wholesale price', pick: {}, want: [650, 500, null, 650, 1300, false] },
    { case: 'the variant plan: the final cost plus its own 40 %', pick: { planId: 'v' }, want: [650, 500, 40, 700, 1400, false] },
    { case: 'no wholesale price: the retail one, marked custom', pick: { supplierId: 's2', planId: '' }, want: [300, 0, null, 300, 600, true] },
  ])('$case', ({ pick, want }) => {
    const line = cardLine('n1', variant, choice(pick), wholesale(byVariant, byBrand));
    expect([line.basePrice, line.baseCost, line.planRate, line.priceWithPlan, line.finalPrice, line.hasCustomPrice]).toEqual(want);
  });
});

describe('an order edit adjusts the retail line', () => {
  it.each([
    { case: 'an individual discount of 10 % of the price with plan, read to cents (647,96)', pick: { discount: '10' }, want: [10, 64.796, 583.164, 1166.328, false] },
    { case: 'a typed final price', pick: { customFinalPrice: '1.000,00' }, want: [null, null, 647.955, 1000, true] },
    { case: 'an empty discount is none', pick: { discount: ' ' }, want: [null, null, 647.955, 1295.91, false] },
  ])('$case', ({ pick, want }) => {
    const line = cardLine('n1', variant, choice(pick), retail(retailPlan('a', 'discount', 15)));
    expect([line.discountRate, line.discountValue, line.priceWithDiscount, line.finalPrice, line.hasCustomFinalPrice].map((value) => (typeof value === 'number' ? Math.round(value * 10000) / 10000 : value))).toEqual(want);
  });
});
