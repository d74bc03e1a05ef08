import { describe, expect, it } from 'vitest';
import { b2bActions, b2bStatusBadge, inStockOrdersTab, stockOrderInconsistencies, type StockOrder } from './purchase-records';

const order = (fields: Partial<StockOrder>): StockOrder => ({
  id: 'so-1', status: 'pending', createdAt: '2026-12-01T10:00:00', supplierId: 'sup-1', warehouseId: 'wh-centro',
  rel_supplier: { id: 'sup-1', name: 'Arcor Mayorista' }, rel_warehouse: { id: 'wh-centro', name: 'Local Centro' },
  stock_orders_items: [{ id: 'i1', inventoryId: 'inv', productId: 'p', stockOrderQuantity: 1, rel_product: { id: 'p', title: 'Leche' } }],
  ...fields,
});

describe('purchase requests', () => {
  it.each([
    ['a whole request', {}, []],
    ['a deleted supplier', { rel_supplier: null }, ['Proveedor no encontrado']],
    ['a request naming no supplier', { supplierId: null, rel_supplier: null }, []],
    ['a deleted shop and product', { rel_warehouse: null, stock_orders_items: [{ id: 'i1', inventoryId: 'inv', productId: 'p', stockOrderQuantity: 1, rel_product: null }] }, ['Local/depósito no encontrado', 'Uno o más productos no encontrados']],
  ])('%s', (_, fields, found) => expect(stockOrderInconsistencies(order(fields))).toEqual(found));

  it.each([
    [false, 'sent', true],
    [true, 'pending', true],
    [true, 'sent', false],
  ])('big supplier %s, %s: under the requests tab %s', (isBigSupplier, status, shown) =>
    expect(inStockOrdersTab(order({ status, rel_supplier: { id: 's', name: 'S', isBigSupplier } }))).toBe(shown));
});

describe('B2B orders', () => {
  it.each([
    ['pending_approval', true, false],
    ['approved', true, false],
    ['shipped', false, true],
    ['delivered', false, false],
    ['cancelled', false, false],
  ])('%s: cancel %s, confirm delivery %s', (status, cancel, confirmDelivery) => expect(b2bActions(status)).toEqual({ cancel, confirmDelivery }));

  it('an unknown status shows its own text', () => expect(b2bStatusBadge('on_hold').label).toBe('on_hold'));
});
