import { emptyProductFilters, hasNoProductFilters, productFilterKey, productFilterOperators, variantFilterOperators } from './product-filters';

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
});
