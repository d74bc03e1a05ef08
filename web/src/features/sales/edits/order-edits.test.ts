import { describe, expect, it } from 'vitest';
import { changeQuantity, setIndividualDiscount } from '@/domain/sales/line-edits';
import { toCents } from '@/lib/format/money';
import { countedLine, looseLine } from '@/test/order-fixtures';
import { changePlan, choosePrice, countedEditBlocked, priceChanged } from './counted-line-edit';
import { allowedShippingStatuses } from './shipping-transitions';
import { createEditOrderStore } from './edit-order-store';
import { cardLine, type CardPlans } from '@/domain/sales/sale-card-pricing';
import { addedItemBody, countedItemBody, discountBody, listBody, looseItemBody, shippingInfoBody } from './edit-requests';
import { editedLooseLine, looseFiguresForPrice, looseFiguresForQuantity } from './loose-line-edit';
import { deliveryRefusal, pickupShort, quantityIncreaseRefusal } from './stock-checks';

const cents = (record: Record<string, number | null>) => Object.fromEntries(Object.entries(record).map(([key, value]) => [key, value === null ? null : toCents(value)]));

describe('delivery status changes', () => {
  it.each([
    ['pending', ['shipped', 'delivered']],
    ['shipped', ['delivered', 'returned']],
    ['delivered', ['returned']],
    ['cancelled', []],
    ['returned', []],
    ['lost-in-the-mail', []],
  ])('delivery from %s may go to %j, the first preselected', (from, to) => {
    expect(allowedShippingStatuses(from).map((option) => option.value)).toEqual(to);
  });
});

describe('amounts the edits send', () => {
  it('a list takes its rate of the unplanned and loose lines only: "Lista aplicada" 75,00', () => {
    const order = {
      order_items: [
        { planId: 'plan-1', finalPrice: '1000.00' },
        { planId: null, finalPrice: '500.00' },
      ],
      loose_order_items: [{ finalPrice: 250 }],
    };
    expect(listBody(order, { id: 'l1', name: 'Mayorista', rate: 10, type: 'discount' })).toEqual({
      listId: 'l1',
      listRate: 10,
      listAppliedValue: '75,00',
      listType: 'discount',
    });
    expect(listBody(order, null)).toEqual({ listId: null, listRate: 0, listAppliedValue: '0,00', listType: null });
  });

  it.each([
    ['12,5', { discount: '125,00', discountPercentage: 12.5 }],
    ['150', { discount: '1.000,00', discountPercentage: 100 }],
    ['-5', { discount: '0,00', discountPercentage: 0 }],
    ['', { discount: '0,00', discountPercentage: 0 }],
  ])('general discount %s %% of 1.000,00', (typed, body) => {
    expect(discountBody('1000.00', typed)).toEqual(body);
  });

  it('in-store pickup sends no address', () => {
    const address = { street: 'Corrientes', streetNumber: '1234' };
    expect(shippingInfoBody({ id: 'sgx', kind: 'in-store' }, address, 'sgx').shippingAddress).toBeNull();
    expect(shippingInfoBody({ id: 'home', kind: 'home-delivery' }, address, 'sgx').shippingAddress).toBe(address);
  });
});

describe('"Editar producto"', () => {
  const line = (fields = {}) => countedLine(1000, 2, { discountRate: 5, ...fields });

  it('a discount plan of 10 % with a 5 % individual discount on 2 units', () => {
    const edited = changePlan(line(), { id: 'plan-d', rate: 10, type: 'discount' });
    expect(cents({ planNetValue: edited.planNetValue, priceWithPlan: edited.priceWithPlan, priceWithDiscount: edited.priceWithDiscount, finalPrice: edited.finalPrice })).toEqual(
      cents({ planNetValue: 100, priceWithPlan: 900, priceWithDiscount: 855, finalPrice: 1710 }),
    );
    expect(countedItemBody(edited)).toMatchObject({ planNetValue: '100,00', priceWithPlan: '900,00', priceWithDiscount: '855,00', finalPrice: '1.710,00', planType: 'discount' });
    expect(changePlan(edited, null)).toMatchObject({ planId: null, priceWithPlan: 1000, priceWithDiscount: 950, finalPrice: 1900 });
  });

  it('individual discount and quantity keep the planned price', () => {
    const planned = changePlan(line({ discountRate: null }), { id: 'plan-i', rate: 10, type: 'increment' });
    const discounted = setIndividualDiscount(planned, '150');
    expect(discounted).toMatchObject({ discountRate: 100, finalPrice: 0 });
    expect(changeQuantity(setIndividualDiscount(planned, '10'), 0)).toMatchObject({ quantity: 1, priceWithDiscount: 990, finalPrice: 990 });
  });

  it('a price changed since the sale: keep it (custom-priced) or take today\'s with its cost', () => {
    const sold = changePlan(countedLine(1000, 2, { baseCost: 600 }), { id: 'plan-i', rate: 10, type: 'increment' });
    expect(priceChanged(sold, 1200)).toBe(true);
    expect(priceChanged(sold, 1000)).toBe(false);
    const taken = choosePrice(sold, { keep: false, current: 1200, baseCost: '700.00' });
    expect(cents({ basePrice: taken.basePrice, priceWithPlan: taken.priceWithPlan, planNetValue: taken.planNetValue, finalPrice: taken.finalPrice, baseCost: taken.baseCost })).toEqual(
      cents({ basePrice: 1200, priceWithPlan: 1320, planNetValue: 120, finalPrice: 2640, baseCost: 700 }),
    );
    expect(taken.hasCustomPrice).toBe(false);
    const kept = choosePrice(sold, { keep: true });
    expect(kept).toMatchObject({ hasCustomPrice: true, basePrice: 1000, baseCost: 600 });
    expect(toCents(kept.priceWithPlan)).toBe(110000);
  });

  it.each([
    ['3 more with 2 available and 1 reserved', 3, { availableStock: 2, reservedStock: 1 }, false, 'refused'],
    ['the same 3 with overselling allowed', 3, { availableStock: 2, reservedStock: 1 }, true, 'allowed'],
    ['3 more covered by the reserved stock', 3, { availableStock: 0, reservedStock: 3 }, false, 'allowed'],
    ['fewer units', -1, { availableStock: 0, reservedStock: 0 }, false, 'allowed'],
  ])('raising a line: %s', (_name, increase, stock, overselling, outcome) => {
    const refusal = quantityIncreaseRefusal({ title: 'Yerba' }, 2, 2 + increase, stock, overselling);
    expect(refusal === undefined ? 'allowed' : 'refused').toBe(outcome);
    if (refusal) expect(refusal).toBe('No se puede aumentar la cantidad. Problema de stock en: Yerba (sin stock suficiente - reservado y disponible insuficientes)');
    expect(countedEditBlocked(countedLine(1, 2), refusal)).toBe(outcome === 'refused');
  });

  it('"Modificar" needs a line with inventory and a quantity', () => {
    expect(countedEditBlocked(undefined, undefined)).toBe(true);
    expect(countedEditBlocked(countedLine(1, 1, { inventoryId: null }), undefined)).toBe(true);
  });
});

describe('"Editar producto suelto"', () => {
  const line = looseLine(0, { baseUnitValue: 100, unitType: 'g', unitPrice: 50, baseUnitPrice: 30, discountRate: 10 });

  it('250 g at 50,00 per 100 g, cost 30,00, 10 % off', () => {
    const figures = looseFiguresForQuantity(line, 250, 1000);
    expect(cents({ price: figures.price, cost: figures.cost, finalPrice: figures.finalPrice, marginValue: figures.marginValue })).toEqual(
      cents({ price: 125, cost: 75, finalPrice: 112.5, marginValue: 37.5 }),
    );
    expect(figures.marginRate).toBeCloseTo(50, 10);
    expect(looseItemBody(editedLooseLine(line, figures, {}))).toMatchObject({ quantity: 250, price: '125,00', discountValue: '12,50', finalPrice: '112,50', basePrice: '75,00' });
    expect(looseItemBody(editedLooseLine(line, figures, { price: 120 }))).toMatchObject({ price: '120,00', finalPrice: '107,50', isOverrided: true });
  });

  it.each([
    ['a typed price gives its quantity', () => looseFiguresForPrice(line, 75, 1000)?.quantity, 150],
    ['quantity held to the stock', () => looseFiguresForQuantity(line, 5000, 400).quantity, 400],
    ['a price held to the stock', () => looseFiguresForPrice(line, 1000, 400)?.quantity, 400],
    ['no quantity from a unit price of 0', () => looseFiguresForPrice({ ...line, unitPrice: 0 }, 75, 1000), undefined],
    ['no margin rate on a cost of 0', () => looseFiguresForQuantity({ ...line, baseUnitPrice: 0 }, 250, 1000).marginRate, 0],
  ])('%s', (_name, figure, expected) => {
    expect(figure()).toBe(expected);
  });
});

describe('handing the goods over', () => {
  const stocks: Record<string, { availableStock: number; reservedStock: number }> = {
    reservedOnly: { availableStock: 0, reservedStock: 5 },
    none: { availableStock: 1, reservedStock: 1 },
  };
  const stockOf = (id: string | null | undefined) => (id ? stocks[id] : undefined);

  it('delivering needs reserved or available stock per line', () => {
    expect(deliveryRefusal([{ quantity: 5, inventoryId: 'reservedOnly', title: 'Mate' }], stockOf)).toBeUndefined();
    expect(deliveryRefusal([{ quantity: 5, inventoryId: 'reservedOnly', title: 'Mate' }, { quantity: 2, inventoryId: 'none', title: '' }, { quantity: 1, inventoryId: null, title: 'Bombilla' }], stockOf)).toBe(
      'No se puede entregar la orden. Problemas de stock en: Producto (sin stock suficiente - reservado y disponible insuficientes), Bombilla (sin stock suficiente - reservado y disponible insuficientes)',
    );
  });

  it('in-store pickup needs the available stock', () => {
    expect(pickupShort([{ quantity: 5, inventoryId: 'reservedOnly' }], stockOf)).toBe(true);
    expect(pickupShort([{ quantity: 1, inventoryId: 'none' }], stockOf)).toBe(false);
  });
});

describe('the edit store', () => {
  it('recomputes the line under edit and clears it, keeping the order', () => {
    const store = createEditOrderStore();
    store.getState().setEditOrder({ id: 'ord-1' } as never);
    store.getState().setProductToEdit(countedLine(1000, 2, { discountRate: 5 }));
    store.getState().setProductPlan({ id: 'plan-d', rate: 10, type: 'discount' });
    expect(toCents((store.getState().productToEdit as { finalPrice: number }).finalPrice)).toBe(171000);
    store.getState().setProductDiscount('');
    expect(store.getState().productToEdit).toMatchObject({ discountRate: null, priceWithDiscount: 900, finalPrice: 1800 });
    store.getState().cleanEditOrder();
    expect(store.getState()).toMatchObject({ order: { id: 'ord-1' }, productToEdit: null });
    store.getState().resetEditOrder();
    expect(store.getState().order).toBeNull();
  });
});

describe('"Agregar producto" sends the line priced for the order\'s client', () => {
  const prices = [{ supplierId: 's1', baseCost: 450, finalCost: 500, basePrice: 762.3, wholesalerFinalPrice: 650 }];
  const variant = { productId: 'prd-leche', variantId: 'v1', combinationString: 'NONE', brandId: 'br-1', warehouseId: null, inventoryId: 'inv-2', prices };
  const retailPlan = { id: 'pp-lacteos', name: 'Lácteos', type: 'discount' as const, rate: 15, isActive: true };
  const wholesalePlan = { id: 'pw-club', name: 'Club', rate: 25, isActive: true, price_wholesaler_plan_buyers: [{ buyerId: 'buy-club' }], price_wholesaler_plan_variants: [{ variantId: 'v1', supplierId: 's1', rate: 20 }] };
  const retail: CardPlans = { kind: 'retail', plans: [retailPlan] };
  const body = (buyerType: string, plans: CardPlans, pick: Record<string, string> = {}) =>
    addedItemBody(cardLine('n1', variant, { supplierId: 's1', quantity: 2, isGift: false, ...pick }, plans), { buyerType, warehouseId: 'wh-centro' }, prices).item;

  it('holds exactly the fields the back office reads, in its order', () => {
    expect(Object.keys(body('retail', retail))).toEqual([
      'warehouseId', 'productId', 'inventoryId', 'variantId', 'supplierId', 'combinationString', 'quantity', 'isGift', 'baseCost', 'basePrice', 'planId',
      'hasCustomPrice', 'planRate', 'planNetValue', 'priceWithPlan', 'planType', 'discountRate', 'discountValue', 'priceWithDiscount', 'hasCustomFinalPrice', 'finalPrice',
    ]);
  });

  it.each([
    {
      case: 'a retail client on its plan: the record\'s base cost, the plan taken off',
      item: body('retail', retail),
      want: { warehouseId: 'wh-centro', baseCost: '450,00', basePrice: '762,30', planId: 'pp-lacteos', planRate: 15, planNetValue: '114,35', priceWithPlan: '647,96', planType: 'discount', discountRate: null, discountValue: null, priceWithDiscount: '647,96', hasCustomFinalPrice: false, finalPrice: '1.295,91' },
    },
    {
      case: 'an individual discount of 10 % of the price with plan',
      item: body('retail', retail, { discount: '10' }),
      want: { warehouseId: 'wh-centro', baseCost: '450,00', basePrice: '762,30', planId: 'pp-lacteos', planRate: 15, planNetValue: '114,35', priceWithPlan: '647,96', planType: 'discount', discountRate: 10, discountValue: '64,80', priceWithDiscount: '583,16', hasCustomFinalPrice: false, finalPrice: '1.166,33' },
    },
    {
      case: 'a typed final price',
      item: body('retail', retail, { planId: '', customFinalPrice: '1.500' }),
      want: { warehouseId: 'wh-centro', baseCost: '450,00', basePrice: '762,30', planId: null, planRate: null, planNetValue: null, priceWithPlan: '762,30', planType: null, discountRate: null, discountValue: null, priceWithDiscount: '762,30', hasCustomFinalPrice: true, finalPrice: '1.500,00' },
    },
    {
      case: 'a wholesale client: the final cost is the base cost and the plan raises it',
      item: body('wholesaler', { kind: 'wholesale', plans: [wholesalePlan], buyerId: 'buy-club' }),
      want: { warehouseId: 'wh-centro', baseCost: '500,00', basePrice: '650,00', planId: 'pw-club', planRate: 20, planNetValue: '100,00', priceWithPlan: '600,00', planType: 'increment', discountRate: null, discountValue: null, priceWithDiscount: '600,00', hasCustomFinalPrice: false, finalPrice: '1.200,00' },
    },
  ])('$case', ({ item, want }) => {
    const { warehouseId, baseCost, basePrice, planId, planRate, planNetValue, priceWithPlan, planType, discountRate, discountValue, priceWithDiscount, hasCustomFinalPrice, finalPrice } = item;
    expect({ warehouseId, baseCost, basePrice, planId, planRate, planNetValue, priceWithPlan, planType, discountRate, discountValue, priceWithDiscount, hasCustomFinalPrice, finalPrice }).toEqual(want);
  });
});
