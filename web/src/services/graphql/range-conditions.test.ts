import { numberRangeOperators, timestampRangeOperators } from './range-conditions';

describe('range conditions', () => {
  it.each([
    ['only a lower bound', { from: 100 }, [['where', 'amount', '_gte', '$amountFrom', 100], ['whereAggregate', 'amount', '_gte', '$amountFrom', 100]]],
    ['only an upper bound', { to: 2.5 }, [['where', 'amount', '_lte', '$amountTo', 2.5], ['whereAggregate', 'amount', '_lte', '$amountTo', 2.5]]],
    ['no bound', {}, []],
    ['a bound that is not a finite number', { from: Number.NaN, to: Infinity }, []],
  ])('%s', (_name, range, expected) => {
    const operators = numberRangeOperators('amount', range);
    expect(operators.map((entry) => [entry.operator, entry.fieldName, entry.operation, entry.variableName, entry.variableValue])).toEqual(expected);
  });

  it('both bounds are one custom condition on the rows and on the count', () => {
    expect(numberRangeOperators('remainingAmount', { from: 100, to: 1500.5 })).toEqual([
      { operator: 'customWhere', fieldName: 'remainingAmount', variableValue: '_gte: 100, _lte: 1500.5' },
      { operator: 'customWhereAggregate', fieldName: 'remainingAmount', variableValue: '_gte: 100, _lte: 1500.5' },
    ]);
  });

  it('both dates are quoted, and quotes inside them cannot end the literal', () => {
    const [rows] = timestampRangeOperators('createdAt', { from: '2025-03-01T00:00:00.000', to: '2025-03-31T23:59:59.999"}' });
    expect(rows.variableValue).toBe('_gte: "2025-03-01T00:00:00.000", _lte: "2025-03-31T23:59:59.999\\"}"');
    expect(timestampRangeOperators('createdAt', { from: '', to: '2025-03-31T23:59:59.999' })[0]).toMatchObject({ operation: '_lte', variableValue: '2025-03-31T23:59:59.999', type: 'timestamp' });
  });
});
