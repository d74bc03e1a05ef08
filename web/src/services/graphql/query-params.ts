// How a screen describes a GraphQL read. The native builder turns it into
// query text; the page never writes query text itself.

export type OperatorKind =
  | 'where'
  | '_or'
  | 'whereAggregate'
  | 'customWhere'
  | 'customWhereAggregate'
  | 'customFieldWhere'
  | 'order_by'
  | 'limit'
  | 'offset'
  | 'distinct';

export type Operator = {
  operator: OperatorKind;
  fieldName?: string | null;
  operation?: string | null;
  variableName?: string | null;
  variableValue?: unknown;
  type?: string | null;
  value?: string | null;
};

export type QueryParams = {
  queryName: string;
  tableName: string;
  fields: string[];
  operators: Operator[];
  variables: Record<string, unknown>;
  hasPagination: boolean;
  hasBusiness: boolean;
};

const variableKinds = new Set<OperatorKind>(['where', '_or', 'whereAggregate']);

/** The variables the where-kinds carry: their names without the "$". */
export function operatorVariables(operators?: readonly Operator[]): Record<string, unknown> | undefined {
  if (!operators) return undefined;
  const variables: Record<string, unknown> = {};
  for (const entry of operators) {
    if (!variableKinds.has(entry.operator) || !entry.variableName) continue;
    variables[entry.variableName.slice(1)] = entry.variableValue;
  }
  return variables;
}

/** A where and a whereAggregate entry, so rows and their count are filtered alike. */
export function whereBoth(fieldName: string, operation: string, variableName: string, variableValue: unknown, type?: string): Operator[] {
  const entry = { fieldName, operation, variableName, variableValue, type: type ?? null };
  return [
    { operator: 'where', ...entry },
    { operator: 'whereAggregate', ...entry },
  ];
}

export function pagingOperator(kind: 'limit' | 'offset', value: number): Operator {
  return { operator: kind, fieldName: null, operation: null, variableName: null, variableValue: value, type: null };
}

/** A text as a GraphQL string literal, for values that must go into raw filter text. */
export function graphqlString(text: string): string {
  return JSON.stringify(text);
}

/** A list of texts as a GraphQL list of string literals. */
export function graphqlStringList(texts: readonly string[]): string {
  return `[${texts.map(graphqlString).join(', ')}]`;
}
