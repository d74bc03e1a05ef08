import { describe, expect, it } from 'vitest';
import { withNestedLists } from './product-record';

describe('a product record as read', () => {
  it('takes every nested list that came as null, or as no list, as empty, at any depth', () => {
    const read = withNestedLists({
      id: 'prd-yogur',
      title: 'Yogur bebible',
      products_suppliers: null,
      products_images: 'broken',
      product_attributes: [{ id: 'a1', product_attribute_options: [{ id: 'o1', option_images: null }] }],
      products_variants: [
        { id: 'v1', rel_inventories: null, rel_prices: null, products_variants_barcodes: null },
        { id: 'v2', rel_inventories: [{ id: 'inv-1', warehouse: { name: 'Local Centro' }, inventory_suppliers: null }], rel_prices: [] },
      ],
      rel_brand: null,
      dimension: { width: 2, weight: { quantity: 1, unit: 'kg' } },
    });
    expect(read).toEqual({
      id: 'prd-yogur',
      title: 'Yogur bebible',
      products_suppliers: [],
      products_images: [],
      product_attributes: [{ id: 'a1', product_attribute_options: [{ id: 'o1', option_images: [] }] }],
      products_variants: [
        { id: 'v1', rel_inventories: [], rel_prices: [], products_variants_barcodes: [] },
        { id: 'v2', rel_inventories: [{ id: 'inv-1', warehouse: { name: 'Local Centro' }, inventory_suppliers: [] }], rel_prices: [] },
      ],
      rel_brand: null,
      dimension: { width: 2, weight: { quantity: 1, unit: 'kg' } },
    });
  });
});
