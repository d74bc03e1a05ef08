// The conditions of the client search box: by name (name or last name), by
// address (a client with an address whose street holds the text) or by
// document number. The address text goes into raw filter text, so it is
// written as a GraphQL string literal.

import { graphqlString, whereBoth, type Operator } from '../graphql/query-params';

export type BuyerSearchType = 'name' | 'address' | 'dni';

export const buyerSearchTypes: readonly { value: BuyerSearchType; label: string; placeholder: string }[] = [
  { value: 'name', label: 'Nombre', placeholder: 'Buscar por nombre...' },
  { value: 'address', label: 'Dirección', placeholder: 'Buscar por dirección...' },
  { value: 'dni', label: 'DNI', placeholder: 'Buscar por DNI...' },
];

/** The operators of one search; an empty text searches nothing. */
export function buyerSearchOperators(type: BuyerSearchType, text: string): Operator[] {
  const typed = text.trim();
  if (!typed) return [];
  const pattern = `%${typed}%`;
  switch (type) {
    case 'name':
      return [
        { operator: '_or', fieldName: 'name', operation: '_ilike', variableName: '$buyerName', variableValue: pattern, type: 'String' },
        { operator: '_or', fieldName: 'lastName', operation: '_ilike', variableName: '$buyerLastName', variableValue: pattern, type: 'String' },
      ];
    case 'address': {
      const condition = `street: {_ilike: ${graphqlString(pattern)}}`;
      return [
        { operator: 'customWhere', fieldName: 'buyers_addresses', variableValue: condition },
        { operator: 'customWhereAggregate', fieldName: 'buyers_addresses', variableValue: condition },
      ];
    }
    case 'dni':
      return whereBoth('identificationNumber', '_ilike', '$identificationNumber', pattern, 'String');
  }
}
