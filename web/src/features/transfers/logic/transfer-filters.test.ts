import { transferChips, transferOperators, visibilityOperators } from './transfer-filters';

describe('who sees which transfers', () => {
  it('limits an employee to the transfers whose asking or sending shop is theirs, rows and count alike; an owner sees all', () => {
    const condition = '_or: [{warehouseDispatchId: {_in: ["wh-centro", "wh-palermo"]}}, {warehouseRequestId: {_in: ["wh-centro", "wh-palermo"]}}]';
    expect(visibilityOperators({ type: 'employee', assignedWarehouses: ['wh-centro', { id: 'wh-palermo' }] })).toEqual([
      { operator: 'customWhere', fieldName: '_and', variableValue: condition },
      { operator: 'customWhereAggregate', fieldName: '_and', variableValue: condition },
    ]);
    expect(visibilityOperators({ type: 'employee', assignedWarehouses: [] })[0].variableValue).toContain('_in: []');
    expect(visibilityOperators({ type: 'owner' })).toEqual([]);
  });

  it('writes a shop id into the condition only as a GraphQL string', () => {
    const [operator] = visibilityOperators({ type: 'employee', assignedWarehouses: ['x"}}, {id: {_neq: ""'] });
    expect(operator.variableValue).toContain(String.raw`_in: ["x\"}}, {id: {_neq: \"\""]`);
  });

  it('sends the typed code and the statuses as variables, newest first', () => {
    const operators = transferOperators({ code: ' A1B2 ', statuses: ['requested', 'inTransit'] }, { type: 'owner' });
    expect(operators.filter((entry) => entry.operator === 'where').map((entry) => [entry.fieldName, entry.operation, entry.variableValue])).toEqual([
      ['id', '_ilike', '%A1B2%'],
      ['status', '_in', ['requested', 'inTransit']],
    ]);
    expect(operators.at(-1)).toEqual({ operator: 'order_by', fieldName: 'createdAt', value: 'desc' });
    expect(transferChips({ code: 'a1b2', statuses: ['requested', 'inTransit'] }).map((chip) => chip.label)).toEqual(['Código: a1b2', 'Estado: Solicitado, En camino']);
  });
});
