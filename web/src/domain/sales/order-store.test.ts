import { formatAmount } from '@/lib/format/money';
import { coupon, countedLine, looseLine, offer } from '@/test/order-fixtures';
import { changeQuantity } from './line-edits';
import { createOrderStore } from './order-store';
import { readyTaxes, taxRows } from './order-taxes';
import { amountDue } from './order-totals';
import { addPaymentLine, editPaymentAmount } from './payment-lines';
import type { CheckoutFee } from './pricing-records';
import { paymentSituation } from './payment-status';
import { reservationLine } from './reservation-line';

const cash: CheckoutFee = { id: 'cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'md-cash' };
const card: CheckoutFee = { id: 'card', name: 'Tarjeta de crédito', rate: 10, checkoutFeeMdId: 'md-card' };
const [iva, iibb] = readyTaxes;

const shown = (state: object, fields: string[]) =>
  Object.fromEntries(fields.map((field) => [field, formatAmount((state as Record<string, unknown>)[field])]));

describe('an order worked through the store', () => {
  it('2 × 500,00 and a loose 250,00 with a list, general discount, cart offer, shipping, taxes and two payments', () => {
    const store = createOrderStore();
    const order = store.getState();
    order.addProduct(countedLine(500, 2));
    order.addLooseProduct(looseLine(250));
    order.setAppliedList({ id: 'lista-10', listRate: 10, listType: 'discount' });
    order.setGeneralDiscount({ generalDiscount: '10' });
    order.setOffers([offer('cartAmount', { amountDiscount: '100,00' })]);
    order.setShippingPrice('87,50');
    order.addTax(iva);
    order.addTax(iibb);

    expect(shown(store.getState(), ['totalItemsAmount', 'listAppliedValue', 'amountWithListDiscount', 'discount', 'amountWithDiscount', 'amountWithoutTaxes', 'taxesOverAmount', 'subtotal'])).toEqual({
      totalItemsAmount: '1.250,00',
      listAppliedValue: '125,00',
      amountWithListDiscount: '1.125,00',
      discount: '112,50',
      amountWithDiscount: '912,50',
      amountWithoutTaxes: '1.000,00',
      taxesOverAmount: '245,00',
      subtotal: '1.245,00',
    });

    // Cash takes the whole amount due; edited to 245,00, a 10 % card takes the rest.
    const withCash = addPaymentLine([], cash, amountDue(store.getState()), store.getState().taxes);
    expect(withCash[0].amount).toBe(1245);
    order.setPaymentMethod(editPaymentAmount(withCash, 'cash', '245,00'));
    order.setPaymentMethod(addPaymentLine(store.getState().paymentMethods, card, amountDue(store.getState()), store.getState().taxes));

    const state = store.getState();
    expect(state.paymentMethods.map((line) => [line.amount, line.checkoutFee, line.taxesOverCheckoutFee].map(formatAmount))).toEqual([
      ['245,00', '0,00', '0,00'],
      ['1.000,00', '100,00', '24,50'],
    ]);
    expect(shown(state, ['totalFees', 'totalTaxOverFees', 'total'])).toEqual({ totalFees: '100,00', totalTaxOverFees: '24,50', total: '1.369,50' });
    expect(paymentSituation(amountDue(state), state.paymentMethods, [])).toMatchObject({ paymentStatus: 'paid', change: undefined, currentRemainingAmount: 0 });
  });

  it('keeps a "discount" list on W after a quantity change and an add; a line with a plan is not in W', () => {
    const store = createOrderStore();
    store.getState().setProducts([countedLine(500, 2)]);
    store.getState().setAppliedList({ id: 'lista-10', listRate: 10, listType: 'discount' });
    expect(store.getState()).toMatchObject({ listAppliedValue: 100, amountWithListDiscount: 900 });

    store.getState().setProducts(store.getState().orderItems.map((line) => changeQuantity(line, 3)!));
    expect(store.getState()).toMatchObject({ listAppliedValue: 150, amountWithListDiscount: 1350 });

    store.getState().addProduct(countedLine(1000, 1, { planId: 'plan-1', productId: 'p9' }));
    expect(store.getState()).toMatchObject({ totalItemsAmount: 2500, listAppliedValue: 150, amountWithListDiscount: 2350 });

    store.getState().resetAppliedList();
    expect(store.getState()).toMatchObject({ listId: 'default', listAppliedValue: 0, amountWithListDiscount: 2500 });
  });

  it('an order of only a reservation totals what is left to pay of it', () => {
    const store = createOrderStore();
    store.getState().addReservation(reservationLine({ id: 'r1', price: 8000, initialPayment: 3000 }));
    expect(store.getState().totalItemsAmount).toBe(5000);
  });

  it('a custom total of 500 with shipping 100 asks for 600', () => {
    expect(amountDue({ hasCustomTotal: true, customTotal: '500', shippingPrice: 100, total: 9999 })).toBe(600);
  });

  it('adding a tax after two payment lines removes both', () => {
    const store = createOrderStore();
    store.getState().addProduct(countedLine(1000, 1));
    store.getState().setPaymentMethod(addPaymentLine(addPaymentLine([], cash, 400, []), card, 1000, []));
    store.getState().addTax(iva);
    expect(store.getState()).toMatchObject({ paymentMethods: [], subtotal: 1210 });
  });

  it('works taxes unrounded and rounds where they are shown: 1,03 with IVA and IIBB sends 0,25', () => {
    const store = createOrderStore();
    store.getState().addProduct(countedLine(1.03, 1));
    store.getState().addTax(iva);
    store.getState().addTax(iibb);
    expect(formatAmount(store.getState().taxesOverAmount)).toBe('0,25');
    expect(taxRows(store.getState().taxes, 1.03).map((row) => [row.label, formatAmount(row.amount)])).toEqual([
      ['IVA 21%', '0,22'],
      ['IIBB 3,5%', '0,04'],
    ]);
  });

  it('never totals below 0: a general discount and cart coupons stop at the amount', () => {
    const store = createOrderStore();
    store.getState().addProduct(countedLine(100, 1));
    store.getState().setGeneralDiscount({ generalDiscount: '150' });
    store.getState().setCoupons([coupon('cartAmount', { amountDiscount: 80 })]);
    expect(store.getState()).toMatchObject({ discountPercentage: 100, amountWithDiscount: 0, total: 0 });
    store.getState().setShippingPrice('-50');
    expect(store.getState().shippingPrice).toBe(0);
  });

  it('removing a coupon drops its cart discount; a new client empties lines and payments but keeps reservations and coupons', () => {
    const store = createOrderStore();
    const held = coupon('cartAmount', { amountDiscount: 10 });
    store.getState().addProduct(countedLine(100, 1));
    store.getState().addReservation(reservationLine({ id: 'r1', price: 50 }));
    store.getState().setCoupons([held]);
    expect(store.getState().appliedCouponsAmount).toBe(10);

    store.getState().setClient({ id: 'b2', buyerType: 'retail' });
    expect(store.getState()).toMatchObject({ buyerId: 'b2', orderItems: [], paymentMethods: [], appliedCoupons: [held], totalItemsAmount: 50 });

    store.getState().removeCoupon(held.id);
    expect(store.getState()).toMatchObject({ appliedCoupons: [], cartCouponAmountDiscounts: [], amountWithDiscount: 50 });
  });

  it('marks reservations on the line they belong to', () => {
    const store = createOrderStore();
    store.getState().addProduct(countedLine(100, 1, { newId: 'a' }));
    store.getState().updateItemReservation('a', 'res-1', '2026-03-01T12:10:00', 1);
    expect(store.getState().orderItems[0]).toMatchObject({ reservationId: 'res-1', renewalCount: 1, outOfStock: false });
    store.getState().markItemOutOfStock('a');
    expect(store.getState().orderItems[0]).toMatchObject({ reservationId: null, expiresAt: null, outOfStock: true });
  });
});
