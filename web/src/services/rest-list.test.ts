import { checkedListAnswer, restListParams } from './rest-list';
import type { Operator } from './graphql/query-params';

const where = (fieldName: string, operation: string, variableValue: unknown, operator: Operator['operator'] = 'where'): Operator => ({
  operator,
  fieldName,
  operation,
  variableName: `$${fieldName}`,
  variableValue,
});

describe('restListParams', () => {
  it('turns GraphQL-style operators into paged query parameters', () => {
    expect(
      restListParams(
        [
          where('createdAt', '_gte', '2024-01-01'),
          where('status', '_eq', 'open'),
          where('name', '_ilike', '%ana%', '_or'),
          { operator: 'order_by', fieldName: 'createdAt', value: 'asc' },
          { operator: 'limit', variableValue: 10 },
        ],
        true,
        2,
        25,
      ),
    ).toEqual({ page: 2, limit: 25, dateFrom: '2024-01-01', status: 'open', sort_by: 'createdAt', sort_order: 'ASC' });
  });

  it.each([
    [[where('name', '_ilike', '%ana %')], { search: 'ana' }],
    [[where('amount', '_lte', 5), where('startReservation', '_lt', 'x')], { amountTo: 5, dateTo: 'x' }],
    [[where('id', '_in', ['a', 'b']), where('kind', '_in', 'c')], { id: 'a,b', kind: 'c' }],
    [[where('deletedAt', '_eq', null), where('skipped', '_eq', undefined)], { deletedAt: null }],
    [[where('x', '_eq', 1, 'whereAggregate')], {}],
    [[{ operator: 'order_by', fieldName: 'name' }, { operator: 'order_by', fieldName: 'total', variableValue: 'asc' }], { sort_by: 'total', sort_order: 'ASC' }],
    [[{ operator: 'order_by', fieldName: 'name' }], { sort_by: 'name', sort_order: 'DESC' }],
    [
      [{ operator: 'customWhere', fieldName: 'dueDate', variableValue: '_gte: "2024-01-01", _lte:  "2024-01-31"' }],
      { dueDateFrom: '2024-01-01', dueDateTo: '2024-01-31' },
    ],
    [[{ operator: 'customWhere', fieldName: 'dueDate', variableValue: 'nothing quoted' }], {}],
  ] as [Operator[], Record<string, unknown>][])('%j gives %j', (operators, expected) => {
    expect(restListParams(operators, false, 1, 10)).toEqual(expected);
  });
});

describe('checkedListAnswer', () => {
  it.each([
    ['an object', { data: {} }],
    ['null', { data: null }],
    ['a number', { data: 3 }],
    ['no list at all', { total: 2 }],
    ['no answer', null],
  ])('fails a list answered with %s', (_name, answer) => {
    expect(() => checkedListAnswer(answer, 10)).toThrow('La respuesta no trae la lista');
  });

  it('keeps a list as it came, and no more rows than the page asked for', () => {
    const answer = { data: [{ id: 'a' }], total: 1 };
    expect(checkedListAnswer(answer, 10)).toBe(answer);
    const flood = { data: Array.from({ length: 10_000 }, (_, id) => ({ id })), total: 10_000 };
    expect(checkedListAnswer(flood, 10)).toEqual({ data: flood.data.slice(0, 10), total: 10_000 });
    expect(checkedListAnswer(flood).data).toHaveLength(10_000);
  });

  it('skips entries that are not records before cutting the page', () => {
    expect(checkedListAnswer({ data: [null, { id: 'a' }, 7, { id: 'b' }], total: 4 }, 1)).toEqual({ data: [{ id: 'a' }], total: 4 });
  });
});
