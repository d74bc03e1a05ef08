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
  const entry = (supplierId: string, priority: number, stock: number, availableStock = stock, isActive = true) => ({ supplierId, name: supplierId, priority, stock, availableStock, isActive });
  const prices = [{ supplierId: 's1', basePrice: '1250.50' }, { supplierId: 's2', basePrice: 90 }, { supplierId: 's3', basePrice: 70, isActive: false }];
  // The detail reads every entry; the summary only the active priority-1 one.
  const summaryOf = (inventory: { stock: number; availableStock: number; inventory_suppliers: ReturnType<typeof entry>[] }) => ({
    ...inventory,
    inventory_suppliers: inventory.inventory_suppliers.filter((held) => held.priority === 1 && held.isActive).map((held) => ({ supplierId: held.supplierId })),
    prices,
  });

  it.each([
    ['one supplier', { stock: 10, availableStock: 8, inventory_suppliers: [entry('s1', 1, 10, 8)] }, { available: 10004, total: 12505 }],
    ['a second supplier\'s stock at the first one\'s price', { stock: 10, availableStock: 9, inventory_suppliers: [entry('s1', 1, 4, 3), entry('s2', 2, 6)] }, { available: 11254.5, total: 12505 }],
    ['a priority-1 supplier without an active price', { stock: 5, availableStock: 5, inventory_suppliers: [entry('s3', 1, 5)] }, { available: 0, total: 0 }],
    ['no active priority-1 entry', { stock: 3, availableStock: 3, inventory_suppliers: [entry('s1', 1, 1, 1, false), entry('s2', 2, 2)] }, { available: 0, total: 0 }],
  ])('%s: the summary and the detail agree', (_name, inventory, expected) => {
    expect(warehouseValuation([summaryOf(inventory)])).toEqual(expected);
    const detail = productValuation({ variants: [{ id: 'v', inventories: [inventory], rel_prices: prices }] });
    expect({ available: detail.available, total: detail.total }).toEqual(expected);
  });

  it('sums a shop over its inventories and breaks a variant down per supplier entry at its own price', () => {
    const milk = { stock: 10, availableStock: 9, inventory_suppliers: [entry('s1', 1, 4, 3), entry('s2', 2, 6)] };
    const other = { stock: 2, availableStock: 2, inventory_suppliers: [entry('s2', 1, 2)] };
    expect(warehouseValuation([summaryOf(milk), summaryOf(other)])).toEqual({ available: 11434.5, total: 12685 });
    const detail = productValuation({ variants: [{ id: 'v', inventories: [milk], rel_prices: prices }, { id: 'off', isActive: false, inventories: [other], rel_prices: prices }] });
    expect(detail.variants.map((variant) => variant.id)).toEqual(['v']);
    expect(detail.variants[0].entries.map((held) => [held.supplierId, held.isPriority, held.available, held.total])).toEqual([['s1', true, 3751.5, 5002], ['s2', false, 540, 540]]);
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
