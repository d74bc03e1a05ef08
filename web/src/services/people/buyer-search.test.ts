import { buyerSearchOperators } from './buyer-search';

describe('buyerSearchOperators', () => {
  it('name searches name or last name, case-insensitive', () => {
    expect(buyerSearchOperators('name', ' ana ')).toEqual([
      { operator: '_or', fieldName: 'name', operation: '_ilike', variableName: '$buyerName', variableValue: '%ana%', type: 'String' },
      { operator: '_or', fieldName: 'lastName', operation: '_ilike', variableName: '$buyerLastName', variableValue: '%ana%', type: 'String' },
    ]);
  });

  it('an address text holding " and \\ arrives escaped inside the street condition', () => {
    const operators = buyerSearchOperators('address', 'Av. "Del" \\ Libertador');
    expect(operators.map((entry) => entry.operator)).toEqual(['customWhere', 'customWhereAggregate']);
    expect(operators[0]).toMatchObject({ fieldName: 'buyers_addresses', variableValue: 'street: {_ilike: "%Av. \\"Del\\" \\\\ Libertador%"}' });
  });

  it('dni filters the rows and their count by the document number', () => {
    expect(buyerSearchOperators('dni', '3012').map((entry) => [entry.operator, entry.fieldName, entry.variableValue])).toEqual([
      ['where', 'identificationNumber', '%3012%'],
      ['whereAggregate', 'identificationNumber', '%3012%'],
    ]);
  });

  it.each(['name', 'address', 'dni'] as const)('%s with blank text adds nothing', (type) => {
    expect(buyerSearchOperators(type, '   ')).toEqual([]);
  });
});
