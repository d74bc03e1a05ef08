import { describe, expect, it } from 'vitest';
import type { StockOrder } from '@/domain/purchasing/purchase-records';
import { purchaseStore } from './purchase-store';

const request = { id: 'so-1', status: 'confirmed', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', stock_orders_items: [] } as unknown as StockOrder;

describe('the purchase store', () => {
  it('the store spends the handed-over request once the purchase is made', () => {
    purchaseStore.getState().setStockOrder(request);
    purchaseStore.getState().setError('UNKNOWN_ERROR', 'Sin conexión');
    expect(purchaseStore.getState().error).toEqual({ show: true, message: 'Sin conexión' });
    purchaseStore.getState().setSuccess();
    expect([purchaseStore.getState().stockOrder, purchaseStore.getState().success, purchaseStore.getState().error.show]).toEqual([null, true, false]);
  });
});
