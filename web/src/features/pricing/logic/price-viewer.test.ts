import type { RetailList, RetailPlan, WholesalePlan } from '@/domain/sales/pricing-records';
import { formatAmount } from '@/lib/format/money';
import { priceDialogRows, retailViewerPrice, ruleText, viewerFigures, wholesaleViewerPrice, withSurcharge } from './price-viewer';

const list = (type: 'discount' | 'increment', rate: number): RetailList => ({ id: 'l', name: 'Lista', type, rate, isActive: true });
const plan = (type: 'discount' | 'increment', rate: number, buyerId = 'ana', productId = 'leche'): RetailPlan => ({
  id: `p-${rate}`, name: 'Plan', type, rate, isActive: true, price_plans_buyers: [{ buyerId }], price_plans_products: [{ productId }],
});
const wholesale = (rate: number, entries: { variantId: string; supplierId: string; rate: number }[] = [], brandIds: string[] = []): WholesalePlan => ({
  id: `w-${rate}`, name: 'Club', rate, isActive: true,
  price_wholesaler_plan_buyers: [{ buyerId: 'club' }], price_wholesaler_plan_variants: entries, price_wholesaler_plan_brands: brandIds.map((brandId) => ({ brandId })),
});

const retail = (price: number, fields: Partial<Parameters<typeof retailViewerPrice>[0]> = {}) =>
  formatAmount(retailViewerPrice({ price, productId: 'leche', buyerId: 'ana', plans: [], usePlans: false, ...fields }));

describe('retail prices in the viewer', () => {
  it.each<[string, string, string]>([
    ['a 10 % discount list on 1.000,00', retail(1000, { list: list('discount', 10) }), '900,00'],
    ['a 5 % increase plan with the switch on ignores the list', retail(1000, { list: list('discount', 10), plans: [plan('increment', 5)], usePlans: true }), '1.050,00'],
    ['the switch on, but no plan for this product: the list', retail(1000, { list: list('discount', 10), plans: [plan('increment', 5, 'ana', 'otro')], usePlans: true }), '900,00'],
    ['the demo list on 762,30', retail(762.3, { list: list('discount', 10) }), '686,07'],
    ['a 15 % plan on 762,30, rounded once (floats give 647,95)', retail(762.3, { plans: [plan('discount', 15)], usePlans: true }), '647,96'],
    ['no client, no list', retail(762.3), '762,30'],
  ])('%s', (_case, shown, expected) => {
    expect(shown).toBe(expected);
  });

  it('adds a payment method\'s surcharge on the final price', () => {
    expect([withSurcharge(647.96, 15), withSurcharge(200, 15), withSurcharge(200, 0)].map(formatAmount)).toEqual(['745,15', '230,00', '200,00']);
  });
});

describe('wholesale prices in the viewer', () => {
  const figures = { finalCost: 800, wholesalerPrice: 960 };
  const input = { figures, variantId: 'v1', supplierId: 's1', brandId: 'arcor', buyerId: 'club', list: list('discount', 10) };
  it.each<[string, Partial<Parameters<typeof wholesaleViewerPrice>[0]>, string]>([
    ['without plans: the wholesale price with the list', { plans: [], usePlans: false }, '864,00'],
    ['a 10 % plan on a final cost of 800,00', { plans: [wholesale(10)], usePlans: true, brandId: null, chosenPlan: wholesale(10) }, '880,00'],
    ['the variant\'s own rate for its supplier wins over the plan\'s', { plans: [wholesale(25, [{ variantId: 'v1', supplierId: 's1', rate: 20 }])], usePlans: true }, '960,00'],
    ['a plan naming the brand only', { plans: [wholesale(5, [], ['arcor'])], usePlans: true }, '840,00'],
    ['no plan qualifies: the final cost', { plans: [wholesale(5, [], ['otra'])], usePlans: true }, '800,00'],
  ])('%s', (_case, fields, expected) => {
    expect(formatAmount(wholesaleViewerPrice({ ...input, plans: [], usePlans: false, ...fields }))).toBe(expected);
  });
});

describe('viewerFigures', () => {
  const price = (supplierId: string, basePrice: number) => ({ supplierId, basePrice, finalCost: basePrice / 2, wholesalerFinalPrice: basePrice * 0.6 }) as never;
  it('reads the priority-1 supplier\'s price and sums the stock; no prices count 0', () => {
    const product = { id: 'x', products_suppliers: [{ supplierId: 's2', priority: 2 }, { supplierId: 's1', priority: 1 }] };
    expect(viewerFigures(product, { id: 'v', rel_prices: [price('s2', 10), price('s1', 100)], rel_inventories: [{ availableStock: 3 }, { availableStock: '2' }] })).toEqual({
      hasPrices: true, price: 100, finalCost: 50, wholesalerPrice: 60, stock: 5, supplierId: 's1',
    });
    expect(viewerFigures({ id: 'x', products_suppliers: [{ supplierId: 's1', priority: 2 }] }, { id: 'v', rel_prices: [price('s1', 100)] })).toMatchObject({ price: 0, hasPrices: true });
    expect(viewerFigures(product, { id: 'v', rel_prices: [] })).toMatchObject({ price: 0, hasPrices: false });
  });
});

describe('the price dialog rows', () => {
  const prices = [
    { id: 'a', supplierId: 's1', basePrice: 1000, finalCost: 800, wholesalerFinalPrice: 960, rel_supplier: { id: 's1', name: 'Norte' } },
    { id: 'b', supplierId: 's2', basePrice: 500, finalCost: 400, wholesalerFinalPrice: 480, rel_supplier: { id: 's2', name: 'Sur' } },
  ] as never[];
  const base = { prices, productId: 'leche', variantId: 'v1', buyerId: 'ana', retailPlans: [], wholesale: false, usePlans: false };
  const shown = (rows: ReturnType<typeof priceDialogRows>) => rows.map((row) => [row.supplierName, ruleText(row.plan, true), ruleText(row.list), formatAmount(row.finalPrice)]);

  it('starts each retail row from its own price; a plan wins over the list', () => {
    expect(shown(priceDialogRows({ ...base, list: list('discount', 10) }))).toEqual([['Norte', '---', '-10%', '900,00'], ['Sur', '---', '-10%', '450,00']]);
    expect(shown(priceDialogRows({ ...base, list: list('discount', 10), usePlans: true, retailPlans: [plan('increment', 5)] }))).toEqual([['Norte', '+5,00%', '---', '1.050,00'], ['Sur', '+5,00%', '---', '525,00']]);
  });

  it('takes a wholesale plan\'s entry per supplier, and no plan for a row it does not list', () => {
    const chosen = wholesale(25, [{ variantId: 'v1', supplierId: 's1', rate: 10 }]);
    expect(shown(priceDialogRows({ ...base, wholesale: true, usePlans: true, wholesalePlan: chosen }))).toEqual([['Norte', '+10,00%', '---', '880,00'], ['Sur', '---', '---', '400,00']]);
    expect(shown(priceDialogRows({ ...base, wholesale: true, usePlans: true, wholesalePlan: wholesale(5) }))).toEqual([['Norte', '+5,00%', '---', '840,00'], ['Sur', '+5,00%', '---', '420,00']]);
  });
});
