import { beforeEach, describe, expect, it, vi } from 'vitest';
import { countedLine, coupon, looseLine, offer } from '@/test/order-fixtures';
import { setLineDiscount, setLineFinalPrice, setLineQuantity, setLooseLineDiscount } from './cart-lines';
import { useWizardOrder } from './wizard-order';

vi.mock('@/services/sales/line-reservations', () => ({ changeReservedQuantity: () => undefined, releaseLineReservation: () => undefined, reserveLine: () => undefined }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: () => undefined }));

const order = () => useWizardOrder.getState();
const line = () => order().orderItems[0];

describe('the summary\'s line edits', () => {
  beforeEach(() => {
    order().resetCreateOrder();
    order().addProduct(countedLine(100, 2, { newId: 'milk', modified: false }));
  });

  it.each([
    ['10', { discountRate: 10, discountValue: 10, priceWithDiscount: 90, finalPrice: 180 }],
    ['12,5', { discountRate: 12.5, discountValue: 12.5, priceWithDiscount: 87.5, finalPrice: 175 }],
    ['150', { discountRate: 100, discountValue: 100, priceWithDiscount: 0, finalPrice: 0 }],
    ['', { discountRate: null, discountValue: null, priceWithDiscount: 100, finalPrice: 200 }],
  ])('"Descuento individual" %j on 2 x 100,00', (text, expected) => {
    expect(setLineDiscount('milk', text)).toBe(true);
    expect(line()).toMatchObject({ ...expected, modified: false });
    expect(order().totalItemsAmount).toBe(expected.finalPrice);
  });

  it('refuses text that is no percentage and keeps the discount already set', () => {
    setLineDiscount('milk', '10');
    expect(setLineDiscount('milk', '1O')).toBe(false);
    expect(line()).toMatchObject({ discountRate: 10, finalPrice: 180 });
  });

  it('clearing the discount gives the price after the plan back', () => {
    order().setProducts([countedLine(100, 2, { newId: 'milk', planId: 'plan', planRate: 20, planType: 'increment', priceWithPlan: 120, priceWithDiscount: 120, finalPrice: 240, modified: false })]);
    setLineDiscount('milk', '10');
    expect(line()).toMatchObject({ discountValue: 12, priceWithDiscount: 108, finalPrice: 216 });
    setLineDiscount('milk', '');
    expect(line()).toMatchObject({ discountRate: null, priceWithDiscount: 120, finalPrice: 240 });
  });

  it('works the line\'s promotions again on the discounted price, as a quantity change does', () => {
    order().setOffers([offer('productUnityPercent', { percentDiscount: 10 })]);
    setLineQuantity('milk', 2);
    setLineDiscount('milk', '10');
    // 2 x 90,00 less the offer's 10 % of 180,00.
    expect(line().finalPrice).toBe(162);
    expect(line().appliedOffers.map((entry) => entry.id)).toEqual(['offer-productUnityPercent']);
  });

  it('applies the order\'s discount list again to the edited amounts', () => {
    order().setAppliedList({ id: 'list-1', listRate: 10, listType: 'discount' });
    expect(order()).toMatchObject({ listAppliedValue: 20, amountWithListDiscount: 180 });
    setLineDiscount('milk', '50');
    expect(order()).toMatchObject({ listId: 'list-1', listAppliedValue: 10, amountWithListDiscount: 90 });
    setLineFinalPrice('milk', '300');
    expect(order()).toMatchObject({ listAppliedValue: 30, amountWithListDiscount: 270 });
  });

  it('a typed final price is the line\'s amount, survives later recalculations, and goes with a quantity change', () => {
    setLineFinalPrice('milk', '150,50');
    expect(line()).toMatchObject({ finalPrice: 150.5, hasCustomFinalPrice: true });
    // A buy-N-pay-M coupon works every line on every run, but not a typed price.
    order().setCoupons([coupon('productNxM', { unitToBuy: 2, unitToPay: 1 })]);
    order().addProduct(countedLine(50, 1, { newId: 'bread', variantId: 'v9' }));
    expect(line()).toMatchObject({ finalPrice: 150.5, hasCustomFinalPrice: true });
    expect(order().totalItemsAmount).toBe(200.5);
    setLineQuantity('milk', 3);
    expect(line()).toMatchObject({ quantity: 3, hasCustomFinalPrice: false });
  });

  it('clearing the typed final price gives the worked amount back', () => {
    setLineDiscount('milk', '10');
    setLineFinalPrice('milk', '500');
    setLineFinalPrice('milk', '');
    expect(line()).toMatchObject({ finalPrice: 180, hasCustomFinalPrice: false });
  });

  it('a loose line\'s discount takes a percent of its price; clearing it gives the price back', () => {
    order().addLooseProduct(looseLine(125, { newId: 'cheese', basePrice: 75 }));
    expect(setLooseLineDiscount('cheese', '10')).toBe(true);
    expect(order().looseOrderItems[0]).toMatchObject({ discountRate: 10, discountValue: 12.5, finalPrice: 112.5 });
    expect(order().totalItemsAmount).toBe(312.5);
    expect(setLooseLineDiscount('cheese', 'diez')).toBe(false);
    setLooseLineDiscount('cheese', '');
    expect(order().looseOrderItems[0]).toMatchObject({ discountRate: null, finalPrice: 125 });
  });
});
