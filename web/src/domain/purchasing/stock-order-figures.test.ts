import { describe, expect, it } from 'vitest';
import { stockOrderBody, stockOrderTotal, type StockOrderFormItem } from './stock-order-figures';

const item = (id: string, cost: number, quantity: number): StockOrderFormItem => ({
  inventoryId: `inv-${id}`, combinationString: '', warehouseId: 'wh-centro', supplierId: 'sup-arcor', productId: `prod-${id}`, variantId: `var-${id}`,
  priceId: `price-${id}`, baseCost: cost, costWithDiscountsWithoutTaxes: cost, stockOrderQuantity: quantity,
});

describe('purchase request totals', () => {
  it('a request of 4 × 250,00 edited with 3 × 0,10 saves 1.000,30', () => {
    const body = stockOrderBody({ supplierId: 'sup-arcor', warehouseId: 'wh-centro', deliveryDate: new Date(2026, 11, 20), items: [item('a', 250, 4), item('b', 0.1, 3)] });
    expect(body.total).toBe('1.000,30');
    expect(body.stockOrderItems.map((entry) => [entry.stockOrderQuantity, entry.receivedQuantity, entry.pendingQuantity, entry.subtotal, entry.finalCost])).toEqual([
      [4, 4, 0, '1.000,00', '1.000,00'],
      [3, 3, 0, '0,30', '0,30'],
    ]);
    expect([body.status, body.deliveryDate]).toEqual(['pending', '2026-12-20T00:00:00.000']);
  });

  it.each([
    [[], 0],
    [[item('a', 0.1, 3), item('b', 0.2, 1)], 0.5],
    [[item('a', 19.99, 0)], 19.99],
  ])('items %# total %d', (items, total) => expect(stockOrderTotal(items)).toBe(total));
});
