import { describe, expect, it } from 'vitest';
import { productImage, supplierProductFilters, titleSearch, type BigSupplierImage } from './big-supplier-products';

const image = (id: string, fields: Partial<BigSupplierImage>): BigSupplierImage => ({ id, isFeatured: false, large: null, medium: null, small: null, productId: 'p', ...fields });

describe('big-supplier product reads', () => {
  it('always keeps the list and its count to the supplier, and to active rows unless asked', () => {
    const fields = (operators: ReturnType<typeof supplierProductFilters>) => operators.map((entry) => [entry.operator, entry.fieldName, entry.variableValue]);
    expect(fields(supplierProductFilters('bs-1', false))).toEqual([
      ['where', 'bigSupplierId', 'bs-1'],
      ['whereAggregate', 'bigSupplierId', 'bs-1'],
      ['where', 'isActive', true],
      ['whereAggregate', 'isActive', true],
    ]);
    expect(fields(supplierProductFilters('bs-1', true))).toEqual([
      ['where', 'bigSupplierId', 'bs-1'],
      ['whereAggregate', 'bigSupplierId', 'bs-1'],
    ]);
    expect(titleSearch('  ')).toEqual([]);
    expect(titleSearch(' alfa" ')[0]).toMatchObject({ operation: '_ilike', variableName: '$titleSearch', variableValue: '%alfa"%' });
  });

  it.each([
    [[image('a', { medium: 'a-m' }), image('b', { isFeatured: true, medium: 'b-m', small: 'b-s' })], 'b-m'],
    [[image('a', { medium: 'a-m' }), image('b', { isFeatured: true, small: 'b-s' })], 'b-s'],
    [[image('a', { small: 'a-s' }), image('b', {})], 'a-s'],
    [[], null],
    [null, null],
  ])('image rule %#', (images, shown) => {
    expect(productImage(images)).toBe(shown);
  });
});
