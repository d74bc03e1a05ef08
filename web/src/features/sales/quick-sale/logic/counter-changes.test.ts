import { describe, expect, it } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import type { Buyer } from '@/services/people/buyer';
import { changeSaleClient } from '@/services/sales/change-client';
import { coupon, countedLine } from '@/test/order-fixtures';
import { repriced } from './counter-changes';

const buyer = (id: string, fields: Partial<Buyer> = {}): Buyer => ({
  id, name: 'Jorge', lastName: 'Fernández', email: null, avatar: null, identificationType: 'dni', identificationNumber: '28765432', taxCondition: null, isDefault: false,
  buyer_businesses: [{ id: `bb-${id}`, businessId: 'b', buyerId: id, buyerType: 'retail', isActive: true }], buyers_addresses: [], buyers_phones: [], ...fields,
});

describe('a client change at the counter', () => {
  it('keeps the lines and takes another client\'s coupon off the lines and the total', () => {
    const store = createOrderStore();
    const forAna = coupon('productUnityPercent', { percentDiscount: 10 }, { id: 'c-ana', isAllBuyer: false, applyingBuyersIds: ['buy-ana'] });
    store.getState().setCreateOrder({ buyerId: 'buy-ana' });
    store.getState().setCoupons([forAna]);
    store.getState().setProducts([countedLine(500, 2)]);
    expect(store.getState().subtotal).toBe(900);

    const toasts = changeSaleClient(store, buyer('buy-jorge'), { keepLines: true });

    const order = store.getState();
    expect(toasts.map((toast) => toast.title)).toEqual(['Cupón no aplicable al cliente seleccionado']);
    expect([order.orderItems.length, order.orderItems[0].appliedCoupons, order.subtotal]).toEqual([1, [], 1000]);
    expect(order.buyerTaxInfo).toMatchObject({ fullName: 'Jorge Fernández', taxCondition: 'CONSUMIDOR_FINAL', address: -1, invoiceType: -1 });
  });

  it('brings a coupon accepted later to the lines already there', () => {
    const store = createOrderStore();
    store.getState().setProducts([countedLine(500, 2)]);
    store.getState().setCoupons([coupon('productUnityPercent', { percentDiscount: 10 })]);
    expect(store.getState().subtotal).toBe(1000);
    store.getState().setProducts(repriced(store.getState().orderItems));
    expect(store.getState().subtotal).toBe(900);
  });
});
