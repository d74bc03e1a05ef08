// The filter drawer's fields as GraphQL operators, on the rows and on their
// count alike, every typed value as a variable: a text looked up inside a
// field, the records chosen or the values ticked, the "Mayor que" / "Menor
// que" amounts and the pair of days. A field left blank adds no condition.

import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { numberRangeOperators, timestampRangeOperators } from '@/services/graphql/range-conditions';
import { dayBoundary } from '../form-pieces/DateField';
import { amountBound } from './amount-bound';
import type { Named } from './ChooserField';

/** The typed text anywhere in the field ("%text%"), without its outer spaces. */
export function containsOperators(fieldName: string, variableName: string, text: string, operation = '_ilike'): Operator[] {
  const wanted = text.trim();
  return wanted ? whereBoth(fieldName, operation, variableName, `%${wanted}%`, 'String') : [];
}

/** The rows whose field holds one of the ticked values. */
export function anyOfOperators(fieldName: string, variableName: string, values: readonly string[], type = '[String!]'): Operator[] {
  return values.length ? whereBoth(fieldName, '_in', variableName, values, type) : [];
}

/** The rows of one of the records chosen in a field ("Proveedores:", "Locales:"), by id. */
export function chosenOperators(fieldName: string, variableName: string, chosen: readonly Named[], type = '[String!]'): Operator[] {
  return anyOfOperators(fieldName, variableName, chosen.map((entry) => entry.id), type);
}

/** The typed amount bounds; a bound counts only when it reads above zero. */
export function amountRangeOperators(fieldName: string, from: string, to: string): Operator[] {
  return numberRangeOperators(fieldName, { from: amountBound(from), to: amountBound(to) });
}

/** The picked days, from the first one's start to the last one's end. */
export function dayRangeOperators(fieldName: string, from: string, to: string): Operator[] {
  return timestampRangeOperators(fieldName, { from: dayBoundary(from, 'start'), to: dayBoundary(to, 'end') });
}
