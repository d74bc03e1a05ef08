import { formatAmount } from '@/lib/format/money';
import { countedLine } from '@/test/order-fixtures';
import { addScannedProduct } from './barcode-line';
import { isSameLine, unitsInOrder } from './line-identity';
import { changeQuantity, removeCountedLine, setCustomFinalPrice, setIndividualDiscount, setLooseDiscount, stepDown } from './line-edits';
import { buildLooseLine, looseAddDisabled, looseAvailable, priceForQuantity, quantityForPrice, type LooseProductForSale } from './loose-line';
import type { LinePriceRecord, RetailPlan, WholesalePlan } from './pricing-records';
import { buildRetailLine, canChooseCustomPrice, preselectedRetailPlan, retailPlanOptions, retailPlansFor, type VariantForSale } from './retail-line';
import { limitQuantity, stockWarning } from './stock-limits';
import { chooseSupplier, type InventorySupplier } from './supplier-choice';
import { buildWholesaleLine, preselectedWholesalePlan, wholesalePlanOptions, wholesalePlansFor } from './wholesale-line';

const price = (supplierId: string, fields: Partial<LinePriceRecord> = {}): LinePriceRecord => ({
  supplierId,
  baseCost: 600,
  finalCost: 800,
  basePrice: 1200,
  wholesalerFinalPrice: 960,
  ...fields,
});

const variant = (prices: LinePriceRecord[]): VariantForSale => ({
  productId: 'p1',
  variantId: 'v1',
  combinationString: 'Rojo',
  brandId: 'brand-1',
  warehouseId: 'w1',
  inventoryId: 'i1',
  prices,
});

describe('supplier choice', () => {
  const entry = (supplierId: string, priority: number, availableStock: number, isActive = true): InventorySupplier => ({
    supplierId,
    priority,
    availableStock,
    isActive,
  });
  it.each([
    ['priority 1 with stock', [entry('a', 2, 5), entry('b', 1, 3)], false, 'b'],
    ['priority 1 without stock gives way to the first with stock', [entry('a', 1, 0), entry('b', 2, 0), entry('c', 3, 4)], false, 'c'],
    ['priority 1 without stock stays when overselling is allowed', [entry('a', 1, 0), entry('c', 3, 4)], true, 'a'],
    ['nobody has stock: priority 1 anyway', [entry('a', 2, 0), entry('b', 1, 0)], false, 'b'],
    ['inactive entries are never chosen', [entry('a', 1, 9, false), entry('b', 2, 1)], false, 'b'],
  ])('%s', (_, entries, allowOverselling, chosen) => {
    expect(chooseSupplier(entries, allowOverselling)?.supplierId).toBe(chosen);
  });
});

describe('retail lines', () => {
  const plan = (id: string, type: 'increment' | 'discount', rate: number | string, fields: Partial<RetailPlan> = {}): RetailPlan => ({
    id,
    name: `Plan ${id}`,
    type,
    rate,
    isActive: true,
    price_plans_buyers: [{ buyerId: 'b1' }],
    price_plans_products: [{ productId: 'p1' }],
    ...fields,
  });

  it('offers the plans of this client and product, and preselects a single one', () => {
    const plans = [plan('a', 'discount', 10), plan('b', 'increment', '2,5'), plan('c', 'discount', 5, { price_plans_products: [{ productId: 'p2' }] })];
    const offered = retailPlansFor(plans, 'b1', 'p1');
    expect(retailPlanOptions(offered).map((option) => option.label)).toEqual(['Sin plan de precios', 'Plan a (-10%)', 'Plan b (+2,5%)']);
    expect(preselectedRetailPlan(offered)).toBeUndefined();
    expect(preselectedRetailPlan(retailPlansFor(plans, 'b1', 'p2'))?.id).toBe('c');
  });

  it.each([
    ['no plan', undefined, 1200, 3600],
    ['a 10 % discount plan', plan('a', 'discount', 10), 1080, 3240],
    ['a 10 % increment plan', plan('b', 'increment', 10), 1320, 3960],
    ['a discount plan above 100 % stops at 0', plan('c', 'discount', 150), 0, 0],
  ])('%s on 3 units at 1.200,00', (_, chosen, unit, total) => {
    const line = buildRetailLine({ newId: 'n', variant: variant([price('s1')]), supplierId: 's1', plan: chosen, quantity: 3, isGift: false });
    expect(line).toMatchObject({ basePrice: 1200, baseCost: 800, modified: true, discountRate: null, hasCustomFinalPrice: false });
    expect(line.priceWithPlan).toBeCloseTo(unit, 10);
    expect(line.finalPrice).toBeCloseTo(total, 10);
  });

  it('takes a typed price only while the supplier has a final cost; a gift is worth 0', () => {
    const typed = (record: LinePriceRecord) =>
      buildRetailLine({ newId: 'n', variant: variant([record]), supplierId: 's1', quantity: 2, isGift: false, customPrice: '999,90' });
    expect(typed(price('s1'))).toMatchObject({ basePrice: 999.9, hasCustomPrice: true });
    expect(canChooseCustomPrice(price('s1', { finalCost: 0 }))).toBe(false);
    expect(typed(price('s1', { finalCost: 0 }))).toMatchObject({ basePrice: 1200, hasCustomPrice: false });
    expect(buildRetailLine({ newId: 'n', variant: variant([price('s1')]), supplierId: 's1', quantity: 2, isGift: true }).finalPrice).toBe(0);
  });

  it('falls back to the first price record, then to 0', () => {
    const other = buildRetailLine({ newId: 'n', variant: variant([price('s9', { basePrice: 700 })]), supplierId: 's1', quantity: 1, isGift: false });
    expect(other.basePrice).toBe(700);
    expect(buildRetailLine({ newId: 'n', variant: variant([]), supplierId: 's1', quantity: 1, isGift: false }).basePrice).toBe(0);
  });
});

describe('wholesale lines', () => {
  const wholesale = (id: string, fields: Partial<WholesalePlan>): WholesalePlan => ({
    id,
    name: `Mayorista ${id}`,
    rate: 10,
    isActive: true,
    price_wholesaler_plan_buyers: [{ buyerId: 'b1' }],
    ...fields,
  });
  const byVariant = wholesale('v', { price_wholesaler_plan_variants: [{ variantId: 'v1', supplierId: 's1', rate: 25 }] });
  const byBrand = wholesale('m', { price_wholesaler_plan_brands: [{ brandId: 'brand-1' }] });
  const choice = { variantId: 'v1', supplierId: 's1', brandId: 'brand-1' };

  it('a variant entry of 25 % on a final cost of 800,00 sells at 1.000,00', () => {
    const line = buildWholesaleLine({ newId: 'n', variant: variant([price('s1')]), supplierId: 's1', plan: byVariant, quantity: 2, isGift: false });
    expect(line).toMatchObject({ priceWithPlan: 1000, finalPrice: 2000, basePrice: 960, baseCost: 800, planRate: 25, planType: 'increment' });
  });

  it('without a plan sells at the wholesale price, or at the retail price marked as custom', () => {
    const build = (record: LinePriceRecord) => buildWholesaleLine({ newId: 'n', variant: variant([record]), supplierId: 's1', quantity: 1, isGift: false });
    expect(build(price('s1'))).toMatchObject({ finalPrice: 960, hasCustomPrice: false });
    expect(build(price('s1', { wholesalerFinalPrice: 0 }))).toMatchObject({ finalPrice: 1200, hasCustomPrice: true });
  });

  it('lists brand plans before variant plans, each with its own rate', () => {
    const plans = wholesalePlansFor([byVariant, byBrand, wholesale('x', { isActive: false, price_wholesaler_plan_brands: [{ brandId: 'brand-1' }] })], 'b1', choice);
    expect(wholesalePlanOptions(plans, choice).map((option) => option.label)).toEqual([
      'Sin plan de precios',
      'Mayorista m (por marca) (+10%)',
      'Mayorista v (+25%)',
    ]);
  });

  it.each([
    ['both kinds qualify: none', [byVariant, byBrand], undefined],
    ['one variant plan', [byVariant], 'v'],
    ['one brand plan', [byBrand], 'm'],
    ['two variant plans: none', [byVariant, { ...byVariant, id: 'v2' }], undefined],
  ])('preselection, %s', (_, plans, chosen) => {
    expect(preselectedWholesalePlan(wholesalePlansFor(plans, 'b1', choice))?.id).toBe(chosen);
  });
});

describe('loose lines', () => {
  const looseProduct: LooseProductForSale = {
    id: 'l1',
    productId: 'p2',
    variantId: 'v2',
    supplierId: 's1',
    warehouseId: 'w1',
    combinationString: '1kg',
    stockType: 'kg',
    availableStock: 2,
    unitType: 'g',
    unitValue: 100,
    unitPrice: 50,
    baseUnitPrice: 30,
  };

  it('250 g at 50,00 per 100 g is 125,00; a 10 % discount on the sale price leaves 112,50, clearing it 125,00', () => {
    const { quantity, price: computed } = priceForQuantity(looseProduct, 250, 2000);
    const line = buildLooseLine('n', looseProduct, { quantity, price: computed, isGift: false });
    expect(line).toMatchObject({ quantity: 250, price: 125, basePrice: 75, marginValue: 50, isOverrided: false, finalPrice: 125 });
    expect(line.marginRate).toBeCloseTo(66.67, 2);
    const discounted = setLooseDiscount(line, '10');
    expect(formatAmount(discounted.finalPrice)).toBe('112,50');
    expect(setLooseDiscount(discounted, '').finalPrice).toBe(125);
  });

  it('counts stock in the sale unit less what the order holds, and holds quantity and price to it', () => {
    const held = [buildLooseLine('a', looseProduct, { quantity: 500, price: 250, isGift: false })];
    const available = looseAvailable(looseProduct, held);
    expect(available).toBe(1500);
    expect(priceForQuantity(looseProduct, 1800, available)).toEqual({ quantity: 1500, price: 750 });
    expect(quantityForPrice(looseProduct, 100, available)).toEqual({ quantity: 200, price: 100 });
    expect(quantityForPrice(looseProduct, 1000, available)).toEqual({ quantity: 1500, price: 750 });
    expect(looseAvailable({ ...looseProduct, stockType: 'lts' }, [])).toBe(0);
    expect(priceForQuantity(looseProduct, Number.NaN, available)).toEqual({ quantity: 0, price: 0 });
    expect(quantityForPrice(looseProduct, Number.POSITIVE_INFINITY, available)).toEqual({ quantity: 0, price: 0 });
  });

  it('uses a rounded quantity or price as typed, and a cost of 0 gives a margin rate of 0', () => {
    const rounded = buildLooseLine('n', { ...looseProduct, baseUnitPrice: 0 }, { quantity: 333, price: 166.5, isGift: false, replacementPrice: 170 });
    expect(rounded).toMatchObject({ price: 170, finalPrice: 170, isOverrided: true, marginRate: 0 });
    expect(buildLooseLine('n', looseProduct, { quantity: 300, price: 150, isGift: true }).finalPrice).toBe(0);
  });

  it.each([
    ['a sale with quantity and price', { quantity: 100, price: 50, isGift: false }, 1000, false],
    ['a rounding field open but empty', { quantity: 100, price: 50, isGift: false, replacementPrice: null }, 1000, true],
    ['no stock', { quantity: 100, price: 50, isGift: false }, 0, true],
    ['no quantity', { quantity: null, price: 50, isGift: false }, 1000, true],
    ['a gift without quantity', { quantity: null, price: null, isGift: true }, 1000, true],
    ['a gift with quantity', { quantity: 100, price: null, isGift: true }, 0, false],
  ])('add button with %s: disabled %s', (_, entry, available, disabled) => {
    expect(looseAddDisabled(looseProduct, entry, available)).toBe(disabled);
  });
});

describe('barcode lines', () => {
  const scanned = { newId: 'scan', warehouseId: 'w1', productId: 'p1', variantId: 'v1', combinationString: 'Rojo', inventoryId: 'i1', supplierId: 's1', price: price('s1') };

  it('scanning the same barcode twice gives one line of quantity 2, at the base price, without the promotion flag', () => {
    const first = addScannedProduct([], scanned);
    const second = first.added ? addScannedProduct(first.orderItems, { ...scanned, newId: 'scan-2' }) : first;
    expect(second).toMatchObject({ added: true, orderItems: [{ quantity: 2, finalPrice: 2400, priceWithPlan: 1200, baseCost: 600, modified: false }] });
  });

  it('never lands on a gift line, and refuses a product without prices', () => {
    const gift = countedLine(1200, 1, { isGift: true, finalPrice: 0, productId: 'p1', combinationString: 'Rojo' });
    const outcome = addScannedProduct([gift], scanned);
    expect(outcome.added && outcome.orderItems.map((line) => [line.isGift, line.finalPrice])).toEqual([[true, 0], [false, 1200]]);
    expect(addScannedProduct([], { ...scanned, price: price('s1', { baseCost: 0 }) })).toMatchObject({
      added: false,
      toast: { title: 'Error', description: 'No se encontraron precios para este producto', variant: 'destructive', duration: 8000 },
    });
  });
});

describe('stock and duplicates', () => {
  it.each([
    [3, { available: 0, allowOverselling: false }, 'Atención: No hay stock del producto.', true],
    [3, { available: 3, allowOverselling: false }, 'Atención: Con esta cantidad, te quedarás sin stock del producto.', false],
    [2, { available: 3, allowOverselling: false }, undefined, false],
    [4, { available: 3, allowOverselling: true }, 'Atención: Con esta cantidad, el stock del producto quedará en negativo.', false],
  ])('%i units with %j', (quantity, limit, text, blocksAdd) => {
    const warning = stockWarning(quantity, limit);
    expect(warning?.text).toBe(text);
    expect(warning?.blocksAdd ?? false).toBe(blocksAdd);
  });

  it('holds the quantity to at least 1 and, without overselling, to the stock left', () => {
    expect([0, 2, 9].map((quantity) => limitQuantity(quantity, { available: 5, allowOverselling: false }))).toEqual([1, 2, 5]);
    expect(limitQuantity(9, { available: 5, allowOverselling: true })).toBe(9);
  });

  it.each([
    [2.5, false, 2],
    [2.5, true, 2],
    [4.9, false, 4],
  ])('a sale card counts whole units: %s typed (overselling %s) is %s', (typed, allowOverselling, units) => {
    expect(limitQuantity(typed, { available: 5, allowOverselling })).toBe(units);
  });

  it('a line is the same by product, combination, plan, gift flag and supplier; stock counts every line of that supplier', () => {
    const line = countedLine(100, 2);
    expect(isSameLine(line, { ...line })).toBe(true);
    expect(isSameLine(line, { ...line, isGift: true })).toBe(false);
    expect(isSameLine(line, { ...line, planId: 'plan' })).toBe(false);
    expect(unitsInOrder([line, { ...line, isGift: true, quantity: 1 }, { ...line, supplierId: 's2' }], line)).toBe(3);
  });
});

describe('summary edits', () => {
  it('a 10 % individual discount on a 100,00 line, then 5 units, then cleared', () => {
    const discounted = setIndividualDiscount(countedLine(100, 1, { modified: false }), '10');
    expect(discounted).toMatchObject({ discountRate: 10, discountValue: 10, priceWithDiscount: 90, finalPrice: 90, modified: false });
    expect(changeQuantity(discounted, 5)).toMatchObject({ finalPrice: 450, modified: true });
    expect(setIndividualDiscount(discounted, '')).toMatchObject({ discountRate: null, priceWithDiscount: 100, finalPrice: 100 });
    expect(setIndividualDiscount(discounted, '120').finalPrice).toBe(0);
  });

  it('a typed quantity below 1 is 1, a step down from 1 removes the line, a custom final price never goes below 0', () => {
    expect(changeQuantity(countedLine(100, 3), 0)?.quantity).toBe(1);
    expect(stepDown(countedLine(100, 1))).toBeUndefined();
    expect(setCustomFinalPrice(countedLine(100, 1), '-50')).toMatchObject({ finalPrice: 0, hasCustomFinalPrice: true });
  });

  it.each([
    [2.5, 2, 200],
    [1.9, 1, 100],
    [0.5, 1, 100],
  ])('a counted line counts whole units: %s typed is %s, %s in all', (typed, units, amount) => {
    expect(changeQuantity(countedLine(100, 3), typed)).toMatchObject({ quantity: units, finalPrice: amount });
  });

  it('removing a line takes the coupons it carried off the order', () => {
    const carried = { id: 'c1' } as never;
    const line = countedLine(100, 1, { newId: 'a', appliedCoupons: [carried] });
    expect(removeCountedLine([line], [carried, { id: 'c2' } as never], 'a')).toEqual({ orderItems: [], appliedCoupons: [{ id: 'c2' }] });
  });
});
