import { describe, expect, it } from 'vitest';
import type { InventoryRow } from '@/services/sales/variant-reads';
import { lineLimits, lineStock } from './line-stock';

const inventories: InventoryRow[] = [
  { id: 'inv-1', warehouseId: 'w', variantId: 'v', productId: 'p', availableStock: 7, inventory_suppliers: [
    { supplierId: 's1', availableStock: 3, isActive: true },
    { supplierId: 's2', availableStock: 9, isActive: false },
  ] },
];

describe('how far a counter line may go', () => {
  it.each([
    { case: 'free stock of its supplier', line: { inventoryId: 'inv-1', supplierId: 's1', quantity: 2 }, stock: 3 },
    { case: 'plus what its own reservation holds', line: { inventoryId: 'inv-1', supplierId: 's1', quantity: 2, reservationId: 'r1' }, stock: 5 },
    { case: 'an inactive entry', line: { inventoryId: 'inv-1', supplierId: 's2', quantity: 1 }, stock: 0 },
    { case: 'no supplier', line: { inventoryId: 'inv-1', supplierId: null, quantity: 1 }, stock: 0 },
  ])('$case: $stock', ({ line, stock }) => {
    expect(lineStock(line, inventories)).toBe(stock);
  });

  it.each([
    { quantity: 3, stock: 3, overselling: false, max: 3, warning: 'Atención: Con esta cantidad, te quedarás sin stock del producto.' },
    { quantity: 1, stock: 0, overselling: false, max: 1, warning: undefined },
    { quantity: 4, stock: 3, overselling: true, max: undefined, warning: 'Atención: Con esta cantidad, el stock del producto quedará en negativo.' },
  ])('$quantity of $stock (overselling $overselling)', ({ quantity, stock, overselling, max, warning }) => {
    expect(lineLimits(quantity, stock, overselling)).toEqual({ max, warning });
  });
});
