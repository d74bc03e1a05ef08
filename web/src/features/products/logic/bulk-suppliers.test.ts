import { bulkPriorityChoices, bulkSupplierBody } from './bulk-suppliers';

const link = (productId: string, supplierId: string, priority: number) => ({ id: `${productId}-${supplierId}`, productId, supplierId, name: supplierId, priority });
const p = { id: 'P', products_suppliers: [link('P', 'S1', 1), link('P', 'S2', 2)] };
const q = { id: 'Q', products_suppliers: [] };
const lists = (body: ReturnType<typeof bulkSupplierBody>) => Object.fromEntries(body.products.map((entry) => [entry.productId, entry.suppliers.map((item) => `${item.supplierId}:${item.priority}`)]));

describe('one supplier added to many products', () => {
  it('offers only priority 1 when a product has no supplier, and shifts the others down from the chosen one', () => {
    expect(bulkPriorityChoices([p, q])).toEqual([1]);
    expect(lists(bulkSupplierBody([p, q], { id: 'N', label: 'Nuevo' }, 1))).toEqual({ P: ['N:1', 'S1:2', 'S2:3'], Q: ['N:1'] });
    expect(lists(bulkSupplierBody([p, q], { id: 'N', label: 'Nuevo' }, null))).toEqual({ P: ['S1:1', 'S2:2', 'N:3'], Q: ['N:1'] });
  });

  it('leaves out a product that already has the supplier', () => {
    const body = bulkSupplierBody([p, q], { id: 'S2', label: 'S2' }, 1);
    expect(body.products.map((entry) => entry.productId)).toEqual(['Q']);
    expect(body.newSupplier).toBe('S2');
  });
});
