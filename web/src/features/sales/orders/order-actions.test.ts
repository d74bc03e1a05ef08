import { describe, expect, it } from 'vitest';
import type { SalesOrder } from '@/services/sales/sales-order';
import { appliedList } from './logic/order-summary';
import { canInvoiceOrder, orderActions } from './order-actions';

describe('what an order allows', () => {
  it.each([
    ['cancelled', { status: 'cancelled', shippingStatus: 'pending' }, { canCancel: false, canReturn: false, editList: false, editDiscount: false, editDelivery: false, editLines: false }],
    ['delivered', { status: 'completed', shippingStatus: 'delivered' }, { canCancel: true, canReturn: true, editList: false, editDiscount: false, editDelivery: false, editLines: false }],
    ['shipped', { status: 'confirmed', shippingStatus: 'shipped' }, { canCancel: true, canReturn: false, editList: true, editDiscount: true, editDelivery: true, editLines: false }],
    ['pending', { status: 'pending', shippingStatus: 'pending' }, { canCancel: true, canReturn: false, editList: true, editDiscount: true, editDelivery: true, editLines: true }],
    ['cancelled after delivery', { status: 'cancelled', shippingStatus: 'delivered' }, { canCancel: false, canReturn: false, editList: false, editDiscount: false, editDelivery: false, editLines: false }],
  ] as const)('%s', (_name, order, expected) => {
    expect(orderActions(order)).toEqual(expected);
  });

  it.each([
    ['a point of sale with an address', { invoicePath: null, warehouseId: 'wh-1' }, { address: { street: 'A' }, pointsOfSale: [{ warehouseId: 'wh-1' }] }, true],
    ['already invoiced', { invoicePath: 'https://x/f.pdf', warehouseId: 'wh-1' }, { address: { street: 'A' }, pointsOfSale: [{ warehouseId: 'wh-1' }] }, false],
    ['a shop that is no point of sale', { invoicePath: null, warehouseId: 'wh-2' }, { address: { street: 'A' }, pointsOfSale: [{ warehouseId: 'wh-1' }] }, false],
    ['a business without address', { invoicePath: null, warehouseId: 'wh-1' }, { address: null, pointsOfSale: [{ warehouseId: 'wh-1' }] }, false],
  ])('invoicing an order: %s', (_name, order, business, expected) => {
    expect(canInvoiceOrder(order, business)).toBe(expected);
  });

  it('applies the list to unplanned and loose lines only', () => {
    const order = {
      listId: 'l1', listRate: '10', listType: 'discount',
      order_items: [{ planId: 'p1', finalPrice: 1000 }, { planId: null, finalPrice: '500.00' }],
      loose_order_items: [{ finalPrice: 250 }],
    } as unknown as SalesOrder;
    expect(appliedList(order)).toEqual({ sign: '-', rate: 10, amount: 75 });
    expect(appliedList({ ...order, listId: null })).toBeNull();
  });
});
