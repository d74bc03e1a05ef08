import { emptyProductFilters, hasNoProductFilters, productFilterKey, productFilterOperators } from './product-filters';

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

  it('keys only the filters that are set', () => {
    expect(productFilterKey(emptyProductFilters, '')).toEqual([]);
    expect(productFilterKey({ ...emptyProductFilters, isActive: true }, 'ana')).toEqual(['ana', 'isActive']);
    expect(hasNoProductFilters(emptyProductFilters, '')).toBe(true);
    expect(hasNoProductFilters(emptyProductFilters, 'x')).toBe(false);
  });
});
