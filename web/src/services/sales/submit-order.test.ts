import { beforeEach, describe, expect, it, vi } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import { countedLine } from '@/test/order-fixtures';
import { coreApiClient } from '../core-api-client';
import { submitOrder } from './submit-order';

vi.mock('../core-api-client', async (importOriginal) => {
  const real = await importOriginal<typeof import('../core-api-client')>();
  return { ...real, coreApiClient: { post: vi.fn(), put: vi.fn(), delete: vi.fn() } };
});

const context = { businessId: 'biz-almacen', user: { id: 'usr-owner', name: 'Laura Giménez' }, now: new Date('2026-12-15T16:00:00Z'), kind: 'wizard' as const };
const posted = (path: string) => vi.mocked(coreApiClient.post).mock.calls.filter(([called]) => called === path);

function reservedSale() {
  const store = createOrderStore();
  store.getState().setClient({ id: 'buy-default', isDefault: true, buyerType: 'retail' });
  store.getState().setWarehouse('wh-centro');
  store.getState().addProduct(countedLine(600, 1, { newId: 'n1', reservationId: 'crs-1', expiresAt: '2026-12-15T16:10:00Z' }));
  store.getState().addProduct(countedLine(300, 2, { newId: 'n2' }));
  return store;
}

describe('creating the order', () => {
  beforeEach(() => {
    vi.mocked(coreApiClient.post).mockReset();
  });

  it('posts once for a double click, then confirms the reserved lines and shows the success', async () => {
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: { id: 'ord-9', isFailure: false }, status: 201, headers: new Headers() });
    const store = reservedSale();
    const [first, second] = await Promise.all([submitOrder(store, context), submitOrder(store, context)]);
    expect([first, second]).toEqual([true, false]);
    expect(posted('/order/orders/v2')).toHaveLength(1);
    expect(posted('/ecommerce/pos/cart/confirm').map(([, body]) => body)).toEqual([{ reservationId: 'crs-1' }]);
    expect(store.getState()).toMatchObject({ success: true, isLoading: false });
  });

  it.each([
    ['a failed request', true],
    ['an answer reporting a failure', false],
  ])('keeps the order and shows the error after %s', async (_, rejected) => {
    if (rejected) vi.mocked(coreApiClient.post).mockRejectedValue(new Error('500'));
    else vi.mocked(coreApiClient.post).mockResolvedValue({ data: { isFailure: true, errorCode: 'X' }, status: 200, headers: new Headers() });
    const store = reservedSale();
    expect(await submitOrder(store, context)).toBe(false);
    expect(store.getState()).toMatchObject({ success: false, isLoading: false, error: { show: true } });
    expect(store.getState().orderItems).toHaveLength(2);
    expect(posted('/ecommerce/pos/cart/confirm')).toHaveLength(0);
  });

  it('sends nothing while invoicing lacks the document number', async () => {
    const store = reservedSale();
    store.getState().setGenerateInvoice(true);
    store.getState().setBuyerTaxInfo({ invoiceType: 6, taxCondition: 'CONSUMIDOR_FINAL', identificationType: 'dni', identificationNumber: '' });
    expect(await submitOrder(store, context)).toBe(false);
    expect(coreApiClient.post).not.toHaveBeenCalled();
  });
});
