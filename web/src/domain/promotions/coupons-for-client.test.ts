import { describe, expect, it } from 'vitest';
import { coupon } from '@/test/order-fixtures';
import { couponsForClient } from './coupons-for-client';

const forAll = coupon('cartPercent', { percentDiscount: 10 }, { id: 'all' });
const forAna = coupon('cartAmount', { amountDiscount: 100 }, { id: 'ana', isAllBuyer: false, applyingBuyersIds: ['buy-ana'] });

describe('coupons on a client change', () => {
  it.each([
    ['the client it was meant for keeps both', 'buy-ana', ['all', 'ana'], []],
    ['another client drops the coupon meant for Ana', 'buy-jorge', ['all'], ['Cupón no aplicable al cliente seleccionado']],
    ['no client drops every coupon', undefined, [], ['No se ha seleccionado un comprador', 'No se ha seleccionado un comprador']],
  ])('%s', (_, buyerId, kept, toastTitles) => {
    const result = couponsForClient([forAll, forAna], buyerId);
    expect(result.kept.map((entry) => entry.id)).toEqual(kept);
    expect(result.toasts).toEqual(toastTitles.map((title) => ({ title, variant: 'error', duration: 3000 })));
  });
});
