import { describe, expect, it } from 'vitest';
import {
  belowReservedMessage,
  editEntryStock,
  editMinimum,
  editWholeStock,
  negativeStockMessage,
  readQuantity,
  startEdit,
  type EditableInventory,
  type SupplierEntry,
} from './stock-edit';

const entry = (id: string, priority: number, stock: number, reservedStock = 0): SupplierEntry => ({ id, supplierId: `sup-${id}`, priority, stock, reservedStock, availableStock: stock - reservedStock });
const inventory = (id: string, ...entries: SupplierEntry[]): EditableInventory => ({
  id,
  minStockValue: 3,
  inventory_suppliers: entries,
  stock: entries.reduce((sum, item) => sum + item.stock, 0),
  reservedStock: entries.reduce((sum, item) => sum + item.reservedStock, 0),
  availableStock: entries.reduce((sum, item) => sum + item.availableStock, 0),
});

describe('editing the whole selection', () => {
  it.each([
    ['Restar 5 past the reserved stock', [inventory('a', entry('a1', 1, 20)), inventory('b', entry('b1', 1, 8, 4))], 'subtract', 5, belowReservedMessage],
    ['Restar below 0', [inventory('a', entry('a1', 1, 3))], 'subtract', 4, negativeStockMessage],
    ['Restar 0 on an entry below its reserved stock', [inventory('a', entry('a1', 1, 1, 3))], 'subtract', 0, belowReservedMessage],
    ['Reemplazar below the reserved stock', [inventory('a', entry('a1', 1, 8, 4))], 'replace', 3, belowReservedMessage],
  ] as const)('%s is refused and leaves every inventory as selected', (_, selected, mode, value, message) => {
    const result = editWholeStock(selected, mode, value);
    expect(result.refusal).toBe(message);
    expect(result.inventories.map((item) => item.stock)).toEqual(selected.map((item) => item.stock));
  });

  it.each([
    ['Agregar 1 to an entry below its reserved stock', entry('a1', 1, 1, 3), 'add', 1, 2],
    ['Agregar 0 to an entry below its reserved stock', entry('a1', 1, 1, 3), 'add', 0, 1],
    ['Restar down to the reserved stock', entry('a1', 1, 8, 4), 'subtract', 4, 4],
    ['Reemplazar by the reserved stock', entry('a1', 1, 8, 4), 'replace', 4, 4],
    ['Reemplazar by 0 without reservations', entry('a1', 1, 8), 'replace', 0, 0],
  ] as const)('%s is taken', (_, first, mode, value, stock) => {
    const result = editWholeStock([inventory('a', first)], mode, value);
    expect(result.refusal).toBeUndefined();
    expect([result.inventories[0].stock, result.inventories[0].availableStock]).toEqual([stock, stock - first.reservedStock]);
  });

  it('puts the value on the priority-1 entry only and sums the inventory again', () => {
    const [edited] = editWholeStock([inventory('a', entry('low', 2, 3), entry('top', 1, 5))], 'replace', 10).inventories;
    expect(edited.inventory_suppliers.map((item) => [item.stock, item.settedStock])).toEqual([[3, 3], [10, 10]]);
    expect(edited.stock).toBe(13);
  });

  it('recomputes from the selected state when the tab changes (4 under Agregar, then Restar)', () => {
    const selected = [inventory('a', entry('a1', 1, 10))];
    editWholeStock(selected, 'add', 4);
    expect(editWholeStock(selected, 'subtract', 4).inventories[0].stock).toBe(6);
  });

  it('takes typed quantities only as whole numbers of at least 0', () => {
    expect(['4', ' 12 ', '0', '-5', '2,5', '', 'abc'].map(readQuantity)).toEqual([4, 12, 0, undefined, undefined, undefined, undefined]);
  });
});

describe('editing entry by entry after the whole edit', () => {
  const selected = [inventory('a', entry('first', 1, 10, 2), entry('second', 2, 5))];
  const [whole] = editWholeStock(selected, 'add', 4).inventories;

  it('starts each entry from the stock the whole edit left', () => {
    expect([whole.inventory_suppliers[0].stock, whole.inventory_suppliers[0].availableStock, whole.stock]).toEqual([14, 12, 19]);
    const { inventory: edited, refusal } = editEntryStock(whole, 'second', 'subtract', 2);
    expect(refusal).toBeUndefined();
    expect([edited.inventory_suppliers[1].stock, edited.stock, edited.availableStock]).toEqual([3, 17, 15]);
  });

  it('refuses an entry taken below 0 or below its reserved stock, and takes any addition', () => {
    expect(editEntryStock(whole, 'second', 'subtract', 6)).toEqual({ inventory: whole, refusal: negativeStockMessage });
    expect(editEntryStock(whole, 'first', 'replace', 1).refusal).toBe(belowReservedMessage);
    const [short] = startEdit([inventory('b', entry('held', 1, 1, 3))]);
    const added = editEntryStock(short, 'held', 'add', 1);
    expect([added.refusal, added.inventory.stock, added.inventory.availableStock]).toEqual([undefined, 2, -1]);
  });

  it('starts an inventory never edited as a whole from its current stock', () => {
    const [fresh] = startEdit(selected);
    expect(editEntryStock(fresh, 'second', 'add', 1).inventory.inventory_suppliers[1].stock).toBe(6);
  });
});

it('keeps a minimum stock at 0 or above', () => {
  const selected = [inventory('a', entry('a1', 1, 10))];
  const stored = new Map([['a', 3]]);
  expect(editMinimum(selected, stored, 'subtract', 5)[0].minStockValue).toBe(0);
  expect(editMinimum(selected, stored, 'add', 2)[0].minStockValue).toBe(5);
});
