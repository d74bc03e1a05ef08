import { describe, expect, it } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import type { Buyer } from '@/services/people/buyer';
import { coupon, countedLine } from '@/test/order-fixtures';
import { clientChange, repriced } from './counter-changes';

const buyer = (id: string, fields: Partial<Buyer> = {}): Buyer => ({
  id, name: 'Ana', lastName: 'Pérez', email: null, avatar: null, identificationType: 'dni', identificationNumber: '30123456', taxCondition: null, isDefault: false,
  buyer_businesses: [{ id: `bb-${id}`, businessId: 'b', buyerId: id, buyerType: 'retail', isActive: true }], buyers_addresses: [], buyers_phones: [], ...fields,
});

describe('a client change at the counter', () => {
  it('keeps the lines, drops a coupon meant for another client from the lines and the total', () => {
    const store = createOrderStore();
    const forAna = coupon('productUnityPercent', { percentDiscount: 10 }, { id: 'c-ana', isAllBuyer: false, applyingBuyersIds: ['buy-ana'] });
    store.getState().setCreateOrder({ buyerId: 'buy-ana' });
    store.getState().setCoupons([forAna]);
    store.getState().setProducts([countedLine(500, 2)]);
    expect(store.getState().subtotal).toBe(900);

    const change = clientChange(store.getState(), buyer('buy-jorge', { name: 'Jorge', lastName: 'Fernández' }));
    store.getState().setCreateOrder(change.fields);
    store.getState().setCoupons(change.coupons);
    store.getState().setProducts(repriced(store.getState().orderItems));

    const order = store.getState();
    expect(change.toasts.map((toast) => toast.title)).toEqual(['Cupón no aplicable al cliente seleccionado']);
    expect([order.orderItems.length, order.orderItems[0].appliedCoupons, order.subtotal]).toEqual([1, [], 1000]);
    expect(order.buyerTaxInfo).toMatchObject({ fullName: 'Jorge Fernández', taxCondition: 'CONSUMIDOR_FINAL', address: -1, invoiceType: -1 });
  });

  it.each([
    { type: 'wholesaler' as const, expected: 'wholesaler' },
    { type: 'retail' as const, expected: 'retail' },
  ])('records a $type client as $expected, with its first address', ({ type, expected }) => {
    const address = { id: 'a1', street: 'Florida', streetNumber: '100', postalCode: 'C1005', city: 'CABA', state: 'CABA', country: 'Argentina' };
    const client = buyer('b1', { buyer_businesses: [{ id: 'bb', businessId: 'b', buyerId: 'b1', buyerType: type, isActive: true }], buyers_addresses: [address] });
    const { fields } = clientChange({ appliedCoupons: [] }, client);
    expect([fields.buyerType, fields.buyerTaxInfo?.address]).toEqual([expected, address]);
  });
});
