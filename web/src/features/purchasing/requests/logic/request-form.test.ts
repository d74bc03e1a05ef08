import { describe, expect, it } from 'vitest';
import { emptyStockOrder } from '@/services/purchasing/new-stock-order';
import type { StockOrder } from '@/domain/purchasing/purchase-records';
import { alreadyAsked, formFromNewStockOrder, formFromStockOrder, requestBody, requestFormSchema } from './request-form';

const now = new Date(2026, 11, 16, 10, 30);

const stored: StockOrder = {
  id: 'so-1', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', status: 'pending', total: 1000, deliveryDate: '2026-12-10T12:00:00', createdAt: '2026-12-01T09:00:00',
  rel_supplier: { id: 'sup-distrinorte', name: 'Distribuidora Norte' }, rel_warehouse: { id: 'wh-centro', name: 'Local Centro' },
  stock_orders_items: [{ id: 'so-1-item-1', inventoryId: 'inv-2', productId: 'prd-leche', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', priceId: 'price-1', combinationString: 'NONE', baseCost: '250.00', costWithDiscountsWithoutTaxes: 250, stockOrderQuantity: 4, rel_product: { id: 'prd-leche', title: 'Leche entera 1 L' } }],
};

const cheap = { newId: 'n', inventoryId: 'inv-9', variantId: 'var-agua', priceId: 'price-2', productId: 'prd-agua', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', combinationString: 'NONE', baseCost: 0.1, costWithDiscountsWithoutTaxes: 0.1, purchaseQuantity: 3, receivedQuantity: 3, pendingQuantity: 0, appliedDiscounts: [] };

describe('purchase request form', () => {
  it('a request of 4 × 250,00 edited with 3 × 0,10 saves 1.000,30', () => {
    const form = formFromStockOrder(stored, now);
    const body = requestBody({ ...form, items: [...form.items, cheap] });
    expect(body.total).toBe('1.000,30');
    expect(body.stockOrderItems.map((item) => [item.inventoryId, item.stockOrderQuantity, item.finalCost])).toEqual([['inv-2', 4, '1.000,00'], ['inv-9', 3, '0,30']]);
    expect([body.supplierId, body.warehouseId, body.status]).toEqual(['sup-distrinorte', 'wh-centro', 'pending']);
    // Its delivery day had passed: today is offered instead, sent as that local day.
    expect(form.deliveryDay).toBe('2026-12-16');
    expect(body.deliveryDate).toBe('2026-12-16T12:00:00.000');
  });

  it('opens empty, or with what the minimum-stock screen chose', () => {
    expect(formFromNewStockOrder(emptyStockOrder(now), now)).toEqual({ supplier: null, warehouse: null, items: [], deliveryDay: '2026-12-16' });
    const filled = formFromNewStockOrder({
      ...emptyStockOrder(now),
      supplierId: { supplierId: 'sup-distrinorte', rel_supplier: { name: 'Distribuidora Norte' } },
      warehouseId: { warehouseId: 'wh-centro', rel_warehouse: { name: 'Local Centro' } },
      stockOrderItems: [{ warehouseId: 'wh-centro', productId: 'prd-leche', supplierId: 'sup-distrinorte', combinationString: '', stockOrderQuantity: 1, receivedQuantity: 1, pendingQuantity: 0, inventoryId: 'inv-2', priceId: 'price-1', baseCost: 125, costWithDiscountsWithoutTaxes: 110, subtotal: 110, appliedDiscounts: [], appliedDiscountValue: 0, finalCost: 110, product: { title: 'Leche entera 1 L' } }],
    }, now);
    expect([filled.supplier, filled.warehouse]).toEqual([{ id: 'sup-distrinorte', name: 'Distribuidora Norte' }, { id: 'wh-centro', name: 'Local Centro' }]);
    expect(requestBody(filled).total).toBe('110,00');
  });

  it.each([
    [{}, []],
    [{ supplier: null }, ['Debes seleccionar un proveedor']],
    [{ warehouse: null, items: [] }, ['Debes seleccionar un local', 'Debes agregar al menos un producto']],
    [{ deliveryDay: '' }, ['Este campo es requerido']],
    [{ deliveryDay: '2026-12-15' }, ['La fecha de entrega no puede ser anterior a hoy']],
  ])('%j is refused with %j', (change, messages) => {
    const form = { ...formFromStockOrder(stored, now), ...change };
    const result = requestFormSchema('2026-12-16').safeParse(form);
    expect(result.success ? [] : result.error.issues.map((issue) => issue.message)).toEqual(messages);
  });

  it('knows a product already asked for by its inventory', () => {
    const items = formFromStockOrder(stored, now).items;
    expect(alreadyAsked(items, { ...cheap, inventoryId: 'inv-2', variantId: 'var-leche' })).toBe(true);
    expect(alreadyAsked(items, cheap)).toBe(false);
  });
});
