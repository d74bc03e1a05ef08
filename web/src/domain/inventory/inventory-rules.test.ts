import { describe, expect, it } from 'vitest';
import { csvOutcomeToast } from './csv-outcome';
import { minStockRows, stockOrderFrom } from './min-stock';
import { productValuation, warehouseValuation } from './valuation';

describe('the CSV upload outcome', () => {
  it.each([
    ['inventory.csv.processed', { successCount: 8, failureCount: 2 }, 'warning', 'CSV procesado parcialmente', 'Se aplicaron 8 de 10 filas. 2 fallaron.'],
    ['inventory.csv.processed', { successCount: 0, failureCount: 3 }, 'destructive', 'El CSV falló', 'Ninguna de las 3 filas pudo aplicarse.'],
    ['inventory.csv.processed', { successCount: 5 }, 'success', 'CSV procesado', 'Se aplicaron 5 filas correctamente.'],
    ['inventory.csv.failed', { successCount: 5, failureCount: 1 }, 'destructive', 'El CSV falló', 'No se pudo procesar el archivo. Revisalo y volvé a intentar.'],
  ])('%s %o', (type, payload, variant, title, description) => {
    expect(csvOutcomeToast(type, payload)).toMatchObject({ variant, title, description });
  });
});

describe('valuation', () => {
  it('values a shop at the priority-1 supplier price, 0 without an active price', () => {
    const priced = { availableStock: 8, stock: 10, inventory_suppliers: [{ supplierId: 's1' }], prices: [{ supplierId: 's1', basePrice: '1250.50' }] };
    const unpriced = { availableStock: 5, stock: 5, inventory_suppliers: [{ supplierId: 's1' }], prices: [{ supplierId: 's1', basePrice: 99, isActive: false }] };
    expect(warehouseValuation([priced, unpriced])).toEqual({ available: 10004, total: 12505 });
  });

  it('values the summary on the whole stock and the detail on the priority-1 entry', () => {
    const entries = [
      { supplierId: 's1', name: 'Uno', priority: 1, stock: 4, availableStock: 3 },
      { supplierId: 's2', name: 'Dos', priority: 2, stock: 6, availableStock: 6 },
    ];
    const prices = [{ supplierId: 's1', basePrice: 100 }, { supplierId: 's2', basePrice: 90 }];
    expect(warehouseValuation([{ availableStock: 9, stock: 10, inventory_suppliers: [{ supplierId: 's1' }], prices }])).toEqual({ available: 900, total: 1000 });
    const detail = productValuation({ products_suppliers: [{ supplierId: 's1', priority: 1 }], variants: [{ id: 'v', inventories: [{ inventory_suppliers: entries }], rel_prices: prices }] });
    expect([detail.available, detail.total]).toEqual([300, 400]);
    expect(detail.variants[0].entries[1]).toMatchObject({ available: 540, total: 540, isPriority: false });
  });

  it('values a product without a priority-1 supplier at 0', () => {
    const detail = productValuation({ products_suppliers: [], variants: [{ id: 'v', inventories: [{ inventory_suppliers: [{ supplierId: 's', priority: 1, stock: 3, availableStock: 3 }] }], rel_prices: [{ supplierId: 's', basePrice: 10 }] }] });
    expect([detail.available, detail.total]).toEqual([0, 0]);
  });
});

describe('minimum stock', () => {
  const row = (id: string, availableStock: number, minStockValue: number, stock = availableStock, supplierId = 's1') => ({
    id, availableStock, minStockValue, stock, warehouseId: 'w', productId: 'p', rel_product: { id: 'p', title: id }, inventory_suppliers: [{ id: `${id}-e`, availableStock, supplierId }],
  });

  it('sorts by difference and tones the badge', () => {
    const rows = minStockRows([row('d', 700, 100), row('b', 150, 20), row('a', 3, 10), row('c', 480, 0), row('empty', 0, 5, 0)]);
    expect(rows.map((entry) => [entry.inventory.id, entry.difference, entry.tone])).toEqual([['a', -7, 'red'], ['b', 130, 'amber'], ['c', 480, 'blue'], ['d', 600, 'plain']]);
  });

  it('keeps a chosen supplier\'s rows and leaves deleted products out', () => {
    const deleted = { ...row('gone', 1, 5), rel_product: { id: 'p', title: 'x', deleted: true } };
    expect(minStockRows([row('a', 1, 5), row('b', 1, 5, 1, 's2'), deleted], 's2').map((entry) => entry.inventory.id)).toEqual(['b']);
  });

  it('fills a request at the supplier cost, an inventory without a price counting 0', () => {
    const inventory = (id: string, cost?: number) => ({ id, warehouseId: 'w', productId: 'p', combinationString: 'NONE', prices: cost === undefined ? [] : [{ id: `pr-${id}`, supplierId: 's1', baseCost: cost, costWithDiscountsWithoutTaxes: cost }] });
    const order = stockOrderFrom({ id: 's1', name: 'Uno' }, { id: 'w', name: 'Centro' }, [inventory('a', 450), inventory('b', 1089.5), inventory('c')], new Date('2026-01-02T10:00:00Z'));
    expect(order.total).toBe(1539.5);
    expect(order.stockOrderItems[2]).toMatchObject({ priceId: null, finalCost: 0, stockOrderQuantity: 1, receivedQuantity: 1, pendingQuantity: 0 });
  });
});
