// A "from … to …" filter as GraphQL operators, on the rows and on their count
// alike. One bound is a plain comparison (_gte or _lte, as a variable); both
// bounds become one custom condition, so the back office reads a single
// range instead of two conditions on the same field (the builder would keep
// only one of them).

import { graphqlString, whereBoth, type Operator } from './query-params';

export type NumberRange = { from?: number | null; to?: number | null };
export type TimestampRange = { from?: string | null; to?: string | null };

const finite = (value: number | null | undefined): value is number => typeof value === 'number' && Number.isFinite(value);
const present = (value: string | null | undefined): value is string => typeof value === 'string' && value.length > 0;

function rangeOperators<T>(
  fieldName: string,
  from: T | undefined,
  to: T | undefined,
  literal: (value: T) => string,
  type: string,
): Operator[] {
  const variable = (suffix: string) => `$${fieldName.replace(/[^A-Za-z0-9_]/g, '_')}${suffix}`;
  if (from !== undefined && to !== undefined) {
    const condition = `_gte: ${literal(from)}, _lte: ${literal(to)}`;
    return [
      { operator: 'customWhere', fieldName, variableValue: condition },
      { operator: 'customWhereAggregate', fieldName, variableValue: condition },
    ];
  }
  if (from !== undefined) return whereBoth(fieldName, '_gte', variable('From'), from, type);
  if (to !== undefined) return whereBoth(fieldName, '_lte', variable('To'), to, type);
  return [];
}

/** Amounts and counts: a bound that is not a finite number is left out. */
export function numberRangeOperators(fieldName: string, { from, to }: NumberRange, type = 'numeric'): Operator[] {
  return rangeOperators(fieldName, finite(from) ? from : undefined, finite(to) ? to : undefined, (value) => String(value), type);
}

/** Timestamps (the page's own local ISO texts), quoted as GraphQL strings. */
export function timestampRangeOperators(fieldName: string, { from, to }: TimestampRange, type = 'timestamp'): Operator[] {
  return rangeOperators(fieldName, present(from) ? from : undefined, present(to) ? to : undefined, graphqlString, type);
}
