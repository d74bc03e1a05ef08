import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Buyer } from '@/services/people/buyer';
import { countedLine, coupon } from '@/test/order-fixtures';
import { chooseClient } from './use-client-change';
import { useWizardOrder } from './wizard-order';

const released = vi.hoisted(() => [] as string[][]);
vi.mock('@/services/sales/line-reservations', () => ({
  releaseReservations: (_store: unknown, lines: { reservationId?: string | null }[]) => released.push(lines.map((line) => line.reservationId ?? '')),
}));
const toasts = vi.hoisted(() => [] as unknown[]);
vi.mock('@/lib/toast/toast-queue', () => ({ toast: (entry: unknown) => toasts.push(entry) }));

const buyer = (id: string, buyerType: 'retail' | 'wholesaler' = 'retail'): Buyer =>
  ({ id, name: 'Ana', lastName: 'Pérez', email: null, avatar: null, identificationType: 'dni', identificationNumber: '30123456', taxCondition: null, isDefault: false, buyer_businesses: [{ id: 'bb', businessId: 'biz', buyerId: id, buyerType, isActive: true }], buyers_addresses: [], buyers_phones: [] }) as Buyer;

describe('choosing another client', () => {
  beforeEach(() => {
    released.length = 0;
    toasts.length = 0;
    const order = useWizardOrder.getState();
    order.resetCreateOrder();
    order.setClient({ id: 'buy-jorge', buyerType: 'retail' });
    order.addProduct(countedLine(100, 2, { reservationId: 'res-1' }));
    order.setCoupons([coupon('cartPercent', { percentDiscount: 10 }, { id: 'for-all' }), coupon('cartAmount', { amountDiscount: 50 }, { id: 'for-jorge', name: 'Jorge', isAllBuyer: false, applyingBuyersIds: ['buy-jorge'] })]);
  });

  it('releases the emptied lines, keeps the coupons for all and drops the one for another client with its toast', () => {
    chooseClient(buyer('buy-ana', 'wholesaler'));
    const order = useWizardOrder.getState();
    expect(released).toEqual([['res-1']]);
    expect(order.orderItems).toEqual([]);
    expect(order.appliedCoupons.map((entry) => entry.id)).toEqual(['for-all']);
    expect(toasts).toEqual([{ title: 'Cupón no aplicable al cliente seleccionado', variant: 'error', duration: 3000 }]);
    expect({ buyerId: order.buyerId, buyerType: order.buyerType, taxCondition: order.buyerTaxInfo.taxCondition, fullName: order.buyerTaxInfo.fullName, invoiceType: order.buyerTaxInfo.invoiceType }).toEqual({
      buyerId: 'buy-ana',
      buyerType: 'wholesaler',
      taxCondition: 'CONSUMIDOR_FINAL',
      fullName: 'Ana Pérez',
      invoiceType: -1,
    });
  });

  it('keeps a coupon meant for the new client', () => {
    chooseClient(buyer('buy-jorge'));
    expect(useWizardOrder.getState().appliedCoupons.map((entry) => entry.id)).toEqual(['for-all', 'for-jorge']);
    expect(toasts).toEqual([]);
  });
});
