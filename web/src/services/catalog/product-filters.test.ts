import { emptyProductFilters, hasNoProductFilters, productFilterKey, productFilterOperators, productListOperators, variantFilterOperators } from './product-filters';

describe('product filters', () => {
  it('writes supplier ids and the barcode into the filter text as GraphQL strings', () => {
    const operators = productFilterOperators({
      ...emptyProductFilters,
      suppliers: [{ supplierId: 'a"}, deleted: {_eq: true', name: 'x' }],
      barCode: '77\\9"',
    });
    expect(operators.map((entry) => entry.variableValue)).toEqual([
      'supplierId: {_in: ["a\\"}, deleted: {_eq: true"]}',
      'supplierId: {_in: ["a\\"}, deleted: {_eq: true"]}',
      'barCode: {_eq: "77\\\\9\\""}',
      'barCode: {_eq: "77\\\\9\\""}',
    ]);
  });

  it('filters brands by a variable and the active state as a pair', () => {
    const operators = productFilterOperators({ ...emptyProductFilters, brands: [{ id: 'b1', name: 'Arcor' }], isNotActive: true });
    expect(operators.map((entry) => [entry.operator, entry.fieldName, entry.variableValue])).toEqual([
      ['where', 'brandId', ['b1']],
      ['whereAggregate', 'brandId', ['b1']],
      ['where', 'isActive', false],
      ['whereAggregate', 'isActive', false],
    ]);
  });

  it('puts a variant read\'s supplier, brand and category conditions under its product, as GraphQL strings', () => {
    const operators = variantFilterOperators({ ...emptyProductFilters, suppliers: [{ supplierId: 's"1', name: 'x' }], brands: [{ id: 'b1', name: 'Arcor' }], category: 'c1', barCode: '779', isActive: true });
    expect(operators.filter((entry) => entry.operator === 'customWhere').map((entry) => [entry.fieldName, entry.variableValue])).toEqual([
      ['product', 'products_suppliers: {supplierId: {_in: ["s\\"1"]}}'],
      ['product', 'brandId: {_in: ["b1"]}'],
      ['product', 'categoryId: {_eq: "c1"}'],
    ]);
    expect(operators.filter((entry) => entry.operator === 'customWhereAggregate')).toHaveLength(3);
  });

  it('keys only the filters that are set', () => {
    expect(productFilterKey(emptyProductFilters, '')).toEqual([]);
    expect(productFilterKey({ ...emptyProductFilters, isActive: true }, 'ana')).toEqual(['ana', 'isActive']);
    expect(hasNoProductFilters(emptyProductFilters, '')).toBe(true);
    expect(hasNoProductFilters(emptyProductFilters, 'x')).toBe(false);
  });

  it('lists every product condition in order, the aggregate twins last, with a quoted barcode escaped', () => {
    const operators = productListOperators({
      ...emptyProductFilters,
      id: 'prd-1',
      isActive: true,
      suppliers: [{ supplierId: 's1', name: 'A' }, { supplierId: 's2', name: 'B' }],
      category: 'cat-1',
      brands: [{ id: 'b1', name: 'Arcor' }],
      barCode: '77"9',
    });
    expect(operators.map((entry) => [entry.operator, entry.fieldName, entry.variableName ?? entry.value ?? null, entry.variableValue ?? null])).toEqual([
      ['order_by', 'createdAt', 'desc', null],
      ['where', 'id', '$productId', 'prd-1'],
      ['whereAggregate', 'id', '$productId', 'prd-1'],
      ['where', 'isActive', '$isActive', true],
      ['whereAggregate', 'isActive', '$isActive', true],
      ['customWhere', 'products_suppliers', null, 'supplierId: {_in: ["s1", "s2"]}'],
      ['where', 'categoryId', '$categoryId', 'cat-1'],
      ['where', 'brandId', '$brandIds', ['b1']],
      ['customWhere', 'products_variants', null, 'products_variants_barcodes: {barcode: {_eq: "77\\"9"}}'],
      ['customWhereAggregate', 'products_suppliers', null, 'supplierId: {_in: ["s1", "s2"]}'],
      ['whereAggregate', 'categoryId', '$categoryId', 'cat-1'],
      ['whereAggregate', 'brandId', '$brandIds', ['b1']],
      ['customWhereAggregate', 'products_variants', null, 'products_variants_barcodes: {barcode: {_eq: "77\\"9"}}'],
    ]);
    expect(productListOperators({ ...emptyProductFilters, isNotActive: true }).slice(1).map((entry) => [entry.variableName, entry.variableValue])).toEqual([
      ['$isNotActive', false],
      ['$isNotActive', false],
    ]);
  });
});
