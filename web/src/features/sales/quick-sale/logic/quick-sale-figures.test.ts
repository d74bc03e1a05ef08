import { describe, expect, it } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import { addPaymentLine, editPaymentAmount } from '@/domain/sales/payment-lines';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { amountDue } from '@/domain/sales/order-totals';
import { countedLine, looseLine, offer } from '@/test/order-fixtures';
import { invoiceButtonDisabled, maySend, paymentButtonDisabled, previewButtonDisabled } from './finishing';
import { orderSummary } from './order-summary';

const cash: CheckoutFee = { id: 'cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'md-cash' };
const card: CheckoutFee = { id: 'card', name: 'Tarjeta', rate: 10, checkoutFeeMdId: 'md-card' };
const idle = { sending: false, businessLoading: false };

function orderOf(lines: ReturnType<typeof countedLine>[], offers = [] as ReturnType<typeof offer>[]) {
  const store = createOrderStore();
  // As in a tab: the offers in force are there before the first line.
  store.getState().setOffers(offers);
  store.getState().setProducts(lines);
  return store;
}

describe('the summary of a quick sale', () => {
  it.each([
    { case: 'a 100,00 cart offer on 1.000,00', lines: [countedLine(500, 2)], offers: [offer('cartAmount', { amountDiscount: '100,00' })], subtotal: 1000, discounts: -100, total: 900 },
    { case: 'a gift of 2 × 300,00 beside 1.000,00', lines: [countedLine(500, 2), countedLine(300, 2, { isGift: true, productId: 'p9', finalPrice: 0 })], offers: [], subtotal: 1600, discounts: -600, total: 1000 },
    { case: 'a 2x1 on 3 × 100,00', lines: [countedLine(100, 3)], offers: [offer('productNxM', { unitToBuy: 2, unitToPay: 1 })], subtotal: 300, discounts: -100, total: 200 },
  ])('$case', ({ lines, offers, subtotal, discounts, total }) => {
    const store = orderOf(lines, offers);
    const counter = orderSummary(store.getState(), { withSurcharges: false });
    expect(counter).toMatchObject({ subtotal, discounts, total });
    // Without surcharges the payment section's total is the same amount, and it is what is asked for.
    expect(orderSummary(store.getState(), { withSurcharges: true }).total).toBe(total);
    expect(amountDue(store.getState())).toBe(total);
  });

  it('adds loose lines at their amount and shows the surcharge in the payment total', () => {
    const store = orderOf([countedLine(500, 2)]);
    store.getState().addLooseProduct(looseLine(250));
    store.getState().setPaymentMethod(addPaymentLine([], card, amountDue(store.getState()), []));
    expect(orderSummary(store.getState(), { withSurcharges: true })).toMatchObject({ subtotal: 1250, discounts: 0, surcharges: 125, total: 1375 });
    expect(orderSummary(store.getState(), { withSurcharges: false }).total).toBe(1250);
  });
});

describe('the finishing buttons of a quick sale', () => {
  const invoiceData = { identificationType: 'dni', identificationNumber: '30111222', taxCondition: 'CONSUMIDOR_FINAL', invoiceType: 6, fullName: 'Ana Gómez', address: { street: 'Florida', streetNumber: '100' } };

  it.each([
    { paid: '999,99', client: 'walk-in', blocked: true },
    { paid: '999,99', client: 'registered', blocked: true },
    { paid: '1.000,00', client: 'walk-in', blocked: false },
    { paid: '1.000,00', client: 'registered', blocked: false },
  ])('$paid paid of 1.000,00 by a $client client: blocked $blocked', ({ paid, client, blocked }) => {
    const store = orderOf([countedLine(500, 2)]);
    store.getState().setCreateOrder({ buyerId: 'b1', buyerIsDefault: client === 'walk-in', buyerTaxInfo: invoiceData, generateInvoice: true });
    store.getState().setPaymentMethod(editPaymentAmount(addPaymentLine([], cash, 1000, []), 'cash', paid));
    const order = store.getState();
    expect([paymentButtonDisabled(order, idle), invoiceButtonDisabled(order, idle), previewButtonDisabled(order, idle), !maySend(order)]).toEqual([blocked, blocked, blocked, blocked]);
  });

  it('keeps every button off while the order is sent, and the invoice button without its data', () => {
    const store = orderOf([countedLine(500, 2)]);
    store.getState().setPaymentMethod(addPaymentLine([], cash, 1000, []));
    const sending = { sending: true, businessLoading: false };
    expect([paymentButtonDisabled(store.getState(), sending), previewButtonDisabled(store.getState(), sending), invoiceButtonDisabled(store.getState(), sending)]).toEqual([true, true, true]);
    store.getState().setCreateOrder({ generateInvoice: true, buyerTaxInfo: { ...invoiceData, invoiceType: -1 } });
    expect([invoiceButtonDisabled(store.getState(), idle), maySend(store.getState())]).toEqual([true, false]);
    store.getState().setCreateOrder({ buyerTaxInfo: { ...invoiceData, address: -1 } });
    expect([invoiceButtonDisabled(store.getState(), idle), maySend(store.getState())]).toEqual([true, true]);
  });
});
