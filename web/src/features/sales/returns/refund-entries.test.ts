import { describe, expect, it } from 'vitest';
import { addRefundMethod, refundedTotal, removeRefundMethod, setRefundAmount } from './refund-entries';

const cash = { id: 'cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'md-cash' };
const card = { id: 'card', name: 'Tarjeta', rate: '10', checkoutFeeMdId: null };

describe('refund methods', () => {
  it('gives a ticked method what is still to refund, with its surcharge', () => {
    const first = addRefundMethod([], cash, 100);
    expect(first).toEqual([{ checkoutFeeId: 'cash', checkoutFeeName: 'Efectivo', checkoutFeePercentage: 0, checkoutFeeMdId: 'md-cash', amount: 100, checkoutFee: 0, taxesOverCheckoutFee: 0 }]);
    const split = addRefundMethod(setRefundAmount(first, 'cash', 60, 100), card, 100);
    expect(split.map((entry) => [entry.amount, entry.checkoutFee])).toEqual([[60, 0], [40, 4]]);
    expect(addRefundMethod(addRefundMethod([], cash, 33.33), card, 33.33)[1].amount, 'nothing left').toBe(0);
    expect(removeRefundMethod(split, 'cash').map((entry) => entry.checkoutFeeId)).toEqual(['card']);
  });

  it.each([
    ['within what is left', 25.5, 25.5],
    ['past the total', 500, 60],
    ['below zero', -10, 0],
    ['an Argentine text', '12,34', 12.34],
  ])('caps a typed amount: %s', (_name, typed, kept) => {
    const cashOnly = setRefundAmount(addRefundMethod([], cash, 100), 'cash', 0, 100);
    const entries = setRefundAmount(addRefundMethod(cashOnly, card, 100), 'card', 40, 100);
    const edited = setRefundAmount(entries, 'cash', typed, 100);
    // 40 stays on the card, so cash can take at most 60.
    expect(edited.find((entry) => entry.checkoutFeeId === 'cash')?.amount).toBe(kept);
    expect(refundedTotal(edited)).toBeLessThanOrEqual(100);
  });

  it('adds in cents: three thirds of 0,10 refund exactly 0,30', () => {
    let entries = addRefundMethod([], cash, 0.3);
    entries = setRefundAmount(entries, 'cash', 0.1, 0.3);
    entries = addRefundMethod(entries, card, 0.3);
    expect(entries.map((entry) => entry.amount)).toEqual([0.1, 0.2]);
    expect(refundedTotal(entries)).toBe(0.3);
  });
});
