import { describe, expect, it } from 'vitest';
import { purchaseBody } from './purchase-body';
import { purchaseFigures } from './purchase-figures';
import { purchaseItemsFromStockOrder } from './from-stock-order';

const request = {
  id: 'so-1', status: 'confirmed', createdAt: '2026-12-01T10:00:00', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', purchaseId: 'pur-viejo',
  stock_orders_items: [
    { id: 'i1', inventoryId: 'inv-2', productId: 'prd-leche', priceId: 'pr-1', combinationString: 'NONE', baseCost: '250.00', costWithDiscountsWithoutTaxes: '250.00', stockOrderQuantity: 4 },
    { id: 'i2', inventoryId: 'inv-9', productId: 'prd-agua', priceId: 'pr-2', combinationString: 'NONE', baseCost: 0.1, costWithDiscountsWithoutTaxes: 0.1, stockOrderQuantity: 3 },
  ],
};

describe('a purchase from a request', () => {
  it('buys the asked quantities, all received, and names the request whatever purchase it already names', () => {
    const items = purchaseItemsFromStockOrder(request);
    expect(items.map((item) => [item.purchaseQuantity, item.receivedQuantity, item.pendingQuantity, item.costWithDiscountsWithoutTaxes, item.supplierId])).toEqual([
      [4, 4, 0, 250, 'sup-distrinorte'],
      [3, 3, 0, 0.1, 'sup-distrinorte'],
    ]);
    const figures = purchaseFigures({ items, taxes: [], dueDates: [], extraDiscounts: [] });
    expect([figures.finalCost, figures.totalAmountWithTaxes]).toEqual([1000.3, 1000.3]);
    const body = purchaseBody({ businessId: 'b', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', externalPurchaseId: '', productsReceived: true, stockOrderId: request.id }, figures);
    expect([body.stockOrderId, body.totalAmountWithTaxes]).toEqual(['so-1', '1.000,30']);
  });
});
