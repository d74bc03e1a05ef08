import type { Operator } from '@/services/graphql/query-params';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from './drawer-operators';

// The rows' condition of each answer, with its twin on the count checked alongside.
function conditions(operators: Operator[]) {
  const rows = operators.filter((entry) => entry.operator !== 'whereAggregate' && entry.operator !== 'customWhereAggregate');
  expect(operators.length).toBe(rows.length * 2);
  return rows.map((entry) => [entry.operator, entry.operation ?? null, entry.variableValue]);
}

describe('drawer fields as operators', () => {
  it.each([
    ['a text with spaces around it', containsOperators('id', '$id', '  A-12 '), [['where', '_ilike', '%A-12%']]],
    ['a blank text', containsOperators('id', '$id', '   '), []],
    ['nothing ticked', anyOfOperators('status', '$statuses', []), []],
    ['ticked values', anyOfOperators('status', '$statuses', ['pending', 'sent']), [['where', '_in', ['pending', 'sent']]]],
    ['chosen records, by id', chosenOperators('supplierId', '$supplierIds', [{ id: 's1', name: 'Uno' }]), [['where', '_in', ['s1']]]],
    ['no amount, or none with a figure', amountRangeOperators('amount', '', 'abc'), []],
    ['an upper amount of zero, to find what has nothing left', amountRangeOperators('remainingAmount', '', '0'), [['where', '_lte', 0]]],
    ['a lower amount of zero', amountRangeOperators('amount', '0,00', ''), [['where', '_gte', 0]]],
    ['a lower amount typed the Argentine way', amountRangeOperators('amount', '1.500,50', ''), [['where', '_gte', 1500.5]]],
    ['an upper amount beside one that does not count', amountRangeOperators('amount', ' ', '100'), [['where', '_lte', 100]]],
    ['both amounts, zero among them', amountRangeOperators('amount', '0', '100'), [['customWhere', null, '_gte: 0, _lte: 100']]],
    ['both amounts', amountRangeOperators('amount', '5', '10'), [['customWhere', null, '_gte: 5, _lte: 10']]],
    ['a first day only', dayRangeOperators('createdAt', '2026-12-01', ''), [['where', '_gte', '2026-12-01T00:00:00.000']]],
    ['a day that does not exist', dayRangeOperators('createdAt', '2026-02-30', ''), []],
    ['both days, the last one whole', dayRangeOperators('createdAt', '2026-12-01', '2026-12-31'), [['customWhere', null, '_gte: "2026-12-01T00:00:00.000", _lte: "2026-12-31T23:59:59.999"']]],
  ])('%s', (_name, operators, expected) => {
    expect(conditions(operators)).toEqual(expected);
  });
});
