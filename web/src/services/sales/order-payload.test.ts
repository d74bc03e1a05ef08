// The order body against hand-worked figures: a store built as a seller
// would build it, then the body's keys, order and texts.

import { describe, expect, it } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import { paymentLine } from '@/domain/sales/payment-lines';
import { coupon, countedLine, looseLine } from '@/test/order-fixtures';
import { buildOrderPayload, type OrderPayloadKind } from './order-payload';

const context = (kind: OrderPayloadKind) => ({ businessId: 'biz-almacen', user: { id: 'usr-owner', name: 'Laura Giménez' }, now: new Date('2026-12-15T16:00:00.000Z'), kind });

const wizardKeys = [
  'businessId', 'buyerId', 'buyerType', 'warehouseId', 'channel', 'shippingStatus', 'shippingAddress', 'shippingMethod', 'shippingMethodId',
  'shippingPrice', 'totalItemsAmount', 'listId', 'listRate', 'listAppliedValue', 'listType', 'amountWithDiscount', 'amountWithListDiscount',
  'amountWithoutTaxes', 'paymentMethods', 'paymentStatus', 'discountPercentage', 'discount', 'subtotal', 'taxes', 'taxesOverAmount',
  'totalFees', 'totalTaxOverFees', 'total', 'initialPayment', 'currentRemainingAmount', 'orderItems', 'looseOrderItems',
  'reservationOrderItems', 'observation', 'buyerTaxInfo', 'appliedCoupons', 'appliedOffers', 'appliedOffersAmount', 'appliedCouponsAmount',
  'hasCustomTotal', 'customTotal',
];

const address = { countryCode: 'AR', uf: '', country: 'Argentina', state: 'CABA', city: 'Buenos Aires', postalCode: '1043', street: 'Corrientes', streetNumber: '1234' };

/** Two units at 600,00 and 250 g of loose cheese at 75,50, a 100,00 cart coupon, paid with 1.000,00 cash. */
function sale() {
  const store = createOrderStore(() => new Date('2026-12-15T15:00:00.000Z'));
  const state = () => store.getState();
  state().setClient({ id: 'buy-ana', buyerType: 'retail' });
  state().setWarehouse('wh-centro');
  state().setShippingMethodId('4dEfM64vQ4RqPZ');
  state().setShippingMethod('home-delivery');
  state().setShippingAddress(address);
  state().addProduct(countedLine(600, 2, { newId: 'n1', productId: 'prd-queso', variantId: 'prd-queso-v1', inventoryId: 'inv-5', supplierId: 'sup-distrinorte', baseCost: 400 }));
  state().addLooseProduct(looseLine(75.5, { newId: 'l1' }));
  state().setCoupons([coupon('cartAmount', { amountDiscount: 100 }, { id: 'cup-1', name: 'Cien' })]);
  state().setObservations('Tocar timbre');
  state().setPaymentMethod([paymentLine({ id: 'cf-cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: null }, 1000, [])]);
  state().setInitialPayment(1000);
  state().setCurrenRemainingAmount(175.5);
  state().setPaymentStatus('partially-paid');
  return store;
}

describe('order payload', () => {
  it('keeps the back office key order and sends amounts as formatted texts', () => {
    const payload = buildOrderPayload(sale().getState(), context('wizard'));
    expect(Object.keys(payload)).toEqual(wizardKeys);
    expect(payload).toMatchObject({
      buyerId: 'buy-ana', buyerType: 'retail', warehouseId: 'wh-centro', channel: 'pos', shippingAddress: address,
      shippingMethod: 'home-delivery', shippingMethodId: '4dEfM64vQ4RqPZ', shippingPrice: '0,00',
      totalItemsAmount: '1.275,50', listId: null, listRate: 0, listAppliedValue: null, listType: null,
      amountWithDiscount: '1.175,50', total: '1.175,50', initialPayment: '1.000,00', currentRemainingAmount: '175,50',
      paymentStatus: 'partially-paid', discountPercentage: 0, reservationOrderItems: null, buyerTaxInfo: null,
      appliedCoupons: [{ id: 'cup-1', discountType: 'cartAmount', configuration: { amountDiscount: 100 }, name: 'Cien' }],
      appliedCouponsAmount: '100,00', appliedOffers: [], hasCustomTotal: false,
      observation: { message: 'Tocar timbre', createdAt: '2026-12-15T16:00:00.000Z', createdByName: 'Laura Giménez', createdBy: 'usr-owner' },
    });
    expect(payload.paymentMethods).toEqual([
      { checkoutFeeName: 'Efectivo', checkoutFeeId: 'cf-cash', checkoutFeePercentage: 0, amount: '1.000,00', checkoutFee: '0,00', taxes: [], taxesOverCheckoutFee: '0,00', totalAmount: '1.000,00', checkoutFeeMdId: null, checkInfo: [] },
    ]);
    expect((payload.orderItems as Record<string, unknown>[])[0]).toEqual({
      warehouseId: 'w1', productId: 'prd-queso', supplierId: 'sup-distrinorte', combinationString: '', quantity: 2, isGift: false,
      baseCost: '400,00', basePrice: '600,00', planId: null, planRate: 0, planNetValue: '0,00', priceWithPlan: '600,00', planType: null,
      hasCustomPrice: false, discountRate: 0, discountValue: '0,00', priceWithDiscount: '600,00', finalPrice: '1.200,00',
      inventoryId: 'inv-5', variantId: 'prd-queso-v1', appliedCoupons: [], appliedOffers: [], hasCustomFinalPrice: false,
    });
    expect((payload.looseOrderItems as Record<string, unknown>[])[0]).toMatchObject({ quantity: 100, baseUnitValue: 100, price: '75,50', discountRate: null, discountValue: null, isOverrided: true });
  });

  it.each([
    ['no lines and no payments give nulls', { orderItems: [], looseOrderItems: [], paymentMethods: [] }, { orderItems: null, looseOrderItems: null, paymentMethods: null }],
    ['an address without any field is left out', { shippingAddress: { ...address, countryCode: '', country: '', state: '', city: '', postalCode: '', street: '', streetNumber: '' } }, { shippingAddress: undefined }],
    ['a blank observation is left out', { observation: { message: '  ', createdAt: '', createdBy: '', createdByName: '' } }, { observation: undefined }],
  ])('%s', (_, fields, expected) => {
    const payload = buildOrderPayload({ ...sale().getState(), ...fields }, context('wizard'));
    for (const [key, value] of Object.entries(expected)) {
      if (value === undefined) expect(key in payload).toBe(false);
      else expect(payload[key]).toEqual(value);
    }
  });

  const invoiceInfo = {
    invoiceType: '6', taxCondition: 'CONSUMIDOR_FINAL', identificationType: 'dni', identificationNumber: '30111222', fullName: 'Ana Pérez',
    address: { ...address, id: 'addr-1', buyerId: 'buy-ana' },
  };

  it.each([
    ['wizard', { ...invoiceInfo.address }],
    ['quick-sale', { city: 'Buenos Aires', country: 'Argentina', postalCode: '1043', state: 'CABA', street: 'Corrientes', streetNumber: '1234' }],
  ] as const)('invoicing from the %s sends buyerTaxInfo with the number type and its address', (kind, sentAddress) => {
    const payload = buildOrderPayload({ ...sale().getState(), generateInvoice: true, buyerTaxInfo: invoiceInfo }, context(kind));
    expect(payload.buyerTaxInfo).toEqual({ address: sentAddress, fullName: 'Ana Pérez', identificationNumber: '30111222', identificationType: 'dni', invoiceType: 6, taxCondition: 'CONSUMIDOR_FINAL' });
  });
});
