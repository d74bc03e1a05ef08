import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import { coupon, countedLine } from '@/test/order-fixtures';
import { coreApiClient } from '../core-api-client';
import { changeSaleClient, type SaleClient } from './change-client';

vi.mock('../core-api-client', async (importOriginal) => {
  const real = await importOriginal<typeof import('../core-api-client')>();
  return { ...real, coreApiClient: { post: vi.fn(), put: vi.fn(), delete: vi.fn() } };
});

const address = { id: 'addr-jorge', street: 'Av. Rivadavia', streetNumber: '1300', postalCode: 'C1420', city: 'Buenos Aires', state: 'CABA', country: 'Argentina' };
const jorge: SaleClient = {
  id: 'buy-jorge', name: 'Jorge', lastName: 'Fernández', identificationType: 'dni', identificationNumber: '28765432', taxCondition: null, isDefault: false,
  buyers_addresses: [address], buyer_businesses: [{ id: 'bb-1', businessId: 'biz-almacen', buyerId: 'buy-jorge', buyerType: 'wholesaler', isActive: true }],
};

function saleForAna() {
  const store = createOrderStore();
  store.getState().setClient({ id: 'buy-ana', buyerType: 'retail' });
  store.getState().addProduct(countedLine(600, 2, { newId: 'n1', reservationId: 'crs-1' }));
  store.getState().setCoupons([
    coupon('cartAmount', { amountDiscount: 100 }, { id: 'for-ana', isAllBuyer: false, applyingBuyersIds: ['buy-ana'] }),
    coupon('cartPercent', { percentDiscount: 10 }, { id: 'for-all' }),
  ]);
  return store;
}

describe('changing the sale client', () => {
  beforeEach(() => {
    vi.mocked(coreApiClient.delete).mockReset().mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
  });

  it.each([
    ['the wizard empties the lines and releases their reservations', false, 0, ['/ecommerce/pos/cart/reserve/crs-1'], -1],
    ['the quick sale keeps its lines', true, 1, [], address],
  ])('%s, and drops the coupon meant for Ana', (_, keepLines, lines, released, chosenAddress) => {
    const store = saleForAna();
    const toasts = changeSaleClient(store, jorge, { keepLines });
    const order = store.getState();
    expect(order.orderItems).toHaveLength(lines);
    expect(vi.mocked(coreApiClient.delete).mock.calls.map(([path]) => path)).toEqual(released);
    expect(order.appliedCoupons.map((entry) => entry.id)).toEqual(['for-all']);
    expect(toasts).toEqual([{ title: 'Cupón no aplicable al cliente seleccionado', variant: 'error', duration: 3000 }]);
    expect(order).toMatchObject({ buyerId: 'buy-jorge', buyerType: 'wholesaler', buyerIsDefault: false });
    expect(order.buyerTaxInfo).toMatchObject({ fullName: 'Jorge Fernández', taxCondition: 'CONSUMIDOR_FINAL', invoiceType: -1, address: chosenAddress });
  });
});
