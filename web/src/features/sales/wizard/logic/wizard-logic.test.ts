import { describe, expect, it } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import { amountDue } from '@/domain/sales/order-totals';
import { addPaymentLine, editPaymentAmount } from '@/domain/sales/payment-lines';
import { paymentSituation } from '@/domain/sales/payment-status';
import { countedLine, order } from '@/test/order-fixtures';
import { cashDeskNotice } from './cash-desk-state';
import { cardLine, cardPlansFor } from '@/domain/sales/sale-card-pricing';
import { variantOffers } from './card-pricing';
import { createOrderDisabled, nextStepDisabled, type GatingReads } from './step-gating';

const cash = { id: 'cf-cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'md-cash' };
const reads = (fields: Partial<GatingReads> = {}): GatingReads => ({ openDeskFound: true, availableStock: () => 10, ...fields });
const address = (fields: Record<string, string>) => ({ countryCode: '', uf: '', country: '', state: '', city: '', postalCode: '', street: '', streetNumber: '', ...fields });

/** An order of 1.000,00 for the client, paid with `paid` in cash through the real store and payment lines. */
function paidOrder(paid: string, isDefault: boolean) {
  const store = createOrderStore();
  store.getState().setClient({ id: isDefault ? 'buy-default' : 'buy-ana', isDefault, buyerType: 'retail' });
  store.getState().setWarehouse('wh-centro');
  store.getState().setShippingMethodId('sgx60NO1i2nygN');
  store.getState().setShippingMethod('in-store');
  store.getState().addProduct(countedLine(1000, 1));
  const due = amountDue(store.getState());
  const lines = editPaymentAmount(addPaymentLine([], cash, due, []), cash.id, paid);
  const situation = paymentSituation(due, lines, []);
  store.getState().setPaymentMethod(lines);
  store.getState().setCurrenRemainingAmount(situation.currentRemainingAmount);
  return store.getState();
}

const ready = order({ buyerId: 'buy-ana', warehouseId: 'wh-centro', shippingMethodId: 'sgx60NO1i2nygN', shippingMethod: 'in-store', orderItems: [countedLine(100, 2, { inventoryId: 'inv-1' })] });

describe('"Siguiente paso" is held', () => {
  it.each([
    ['no client', 0, { ...ready, buyerId: undefined }, reads(), true],
    ['no shop', 0, { ...ready, warehouseId: null }, reads(), true],
    ['a shop without open desk', 0, ready, reads({ openDeskFound: false }), true],
    ['the desk read still running (not held by it)', 0, ready, reads({ openDeskFound: undefined }), false],
    ['a ready client and shop', 0, ready, reads(), false],
    ['no delivery method', 1, { ...ready, shippingMethodId: '' }, reads(), true],
    ['in-store with a line short of stock', 1, ready, reads({ availableStock: () => 1 }), true],
    ['in-store with enough stock', 1, ready, reads({ availableStock: () => 2 }), false],
    ['in-store with a line whose reservation holds its units', 1, { ...ready, orderItems: [countedLine(100, 2, { reservationId: 'res-1' })] }, reads({ availableStock: () => 0 }), false],
    ['an address without postal code', 1, { ...ready, shippingMethodId: 'shp-home', shippingMethod: 'home-delivery', shippingAddress: address({ street: 'Thames', streetNumber: '1650' }) }, reads(), true],
    ['an address with postal code', 1, { ...ready, shippingMethodId: 'shp-home', shippingMethod: 'home-delivery', shippingAddress: address({ street: 'Thames', postalCode: '1414' }) }, reads(), false],
    ['a short line does not hold a home delivery', 1, { ...ready, shippingMethodId: 'shp-home', shippingMethod: 'home-delivery', shippingAddress: address({ postalCode: '1414' }) }, reads({ availableStock: () => 0 }), false],
    ['an empty cart', 2, { ...ready, orderItems: [] }, reads(), true],
    ['an earlier step failing holds a later one', 3, ready, reads({ openDeskFound: false }), true],
  ])('%s', (_case, step, gated, gatingReads, held) => {
    expect(nextStepDisabled(step, gated, gatingReads)).toBe(held);
  });

  it.each([
    ['the walk-in client paying 600,00 of 1.000,00', '600', true, true],
    ['the walk-in client paying 999,99 of 1.000,00', '999,99', true, true],
    ['the walk-in client paying in full', '1000', true, false],
    ['a registered client paying 600,00 (owes the rest)', '600', false, false],
    ['a registered client paying 999,99', '999,99', false, false],
  ])('at payment: %s', (_case, paid, walkIn, held) => {
    expect(nextStepDisabled(3, paidOrder(paid, walkIn), reads())).toBe(held);
  });
});

describe('"Crear orden"', () => {
  const info = { invoiceType: 6, taxCondition: 'CONSUMIDOR_FINAL', identificationType: 'dni', identificationNumber: '30111222', fullName: 'Ana Gómez', address: address({ street: 'Thames' }) };
  it.each([
    ['invoicing with every datum', info, false],
    ['the placeholder type', { ...info, invoiceType: -1 }, true],
    ['no document number', { ...info, identificationNumber: ' ' }, true],
    ['no name', { ...info, fullName: '' }, true],
    ['an address without any field', { ...info, address: address({}) }, true],
    ['no address chosen', { ...info, address: -1 }, true],
  ])('%s', (_case, buyerTaxInfo, disabled) => {
    expect(createOrderDisabled({ isLoading: false, generateInvoice: true, buyerTaxInfo })).toBe(disabled);
    expect(createOrderDisabled({ isLoading: false, generateInvoice: false, buyerTaxInfo })).toBe(false);
  });

  it('waits while the order is being sent', () => {
    expect(createOrderDisabled({ isLoading: true, generateInvoice: false, buyerTaxInfo: info })).toBe(true);
  });
});

describe('the cash-desk notice', () => {
  const now = new Date('2026-03-10T12:00:00');
  it.each([
    ['no open desk', null, false, { text: 'La caja de este local está cerrada.', action: 'Abrir caja' }],
    ['opened this morning', '2026-03-10T08:00:00', true, null],
    ['opened yesterday', '2026-03-09T18:00:00', true, { text: 'La caja de este local fue abierta el día de ayer y no se ha cerrado aún.', action: 'Cerrar caja' }],
    ['opened 3 days ago', '2026-03-07T12:00:00', true, { text: 'La caja de este local está abierta, pero fue abierta hace 3 días.', action: 'Cerrar caja' }],
  ])('%s', (_case, openedAt, open, notice) => {
    expect(cashDeskNotice(openedAt, open, now)).toEqual(notice);
  });
});

describe('a wholesale client', () => {
  const variant = {
    productId: 'p1',
    variantId: 'v1',
    combinationString: '',
    brandId: 'br-1',
    warehouseId: 'wh-centro',
    inventoryId: 'i1',
    prices: [{ supplierId: 's1', baseCost: 400, finalCost: 500, basePrice: 800, wholesalerFinalPrice: 650 }],
  };
  const plan = { id: 'wp-1', name: 'Mayorista', rate: 20, isActive: true, price_wholesaler_plan_buyers: [{ buyerId: 'buy-club' }], price_wholesaler_plan_variants: [], price_wholesaler_plan_brands: [{ brandId: 'br-1' }] };
  const retailPlan = { id: 'pp-1', name: 'Vecinos', type: 'discount', rate: 10, isActive: true, price_plans_buyers: [{ buyerId: 'buy-ana' }], price_plans_products: [{ productId: 'p1' }] };

  it.each([
    ['a retail client pays the retail price with its plan', { buyerId: 'buy-ana', buyerType: 'retail' }, [], 720],
    ['a retail client of no plan pays the retail price', { buyerId: 'buy-lucia', buyerType: 'retail' }, [], 800],
    ['a wholesale client pays the wholesale price', { buyerId: 'buy-club', buyerType: 'wholesaler' }, [], 650],
    ['a wholesale client with a brand plan pays the final cost plus its rate', { buyerId: 'buy-club', buyerType: 'wholesaler' }, [plan], 600],
  ])('%s', (_case, client, wholesale, unitPrice) => {
    const plans = cardPlansFor(client, 'p1', [retailPlan] as never, wholesale as never);
    const line = cardLine('n1', variant, { supplierId: 's1', quantity: 2, isGift: false }, plans);
    expect([line.priceWithPlan, line.finalPrice, line.quantity]).toEqual([unitPrice, unitPrice * 2, 2]);
  });

  it('shows the offers in force that name the variant', () => {
    const offers = [{ id: 'of-1' }, { id: 'of-2' }] as never;
    expect(variantOffers(offers, [{ offerId: 'of-2' }, { offerId: 'of-9' }]).map((offer) => offer.id)).toEqual(['of-2']);
  });
});
