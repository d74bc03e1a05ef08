// The cheque list's filters as GraphQL operators and chips, and how a
// cheque's state reads. Expiry is the clock's, not the back office's status.

import { toLocalIsoString, readDay } from '@/lib/format/dates';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { amountChips, chipLabels, dayChips } from '@/ui/filters/chip-texts';
import { amountRangeOperators, anyOfOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';

export type ChequeFilters = {
  checkNumber: string;
  checkTypes: string[];
  origins: string[];
  states: string[];
  possessions: string[];
  amountFrom: string;
  amountTo: string;
  dueFrom: string;
  dueTo: string;
};

export const emptyChequeFilters: ChequeFilters = { checkNumber: '', checkTypes: [], origins: [], states: [], possessions: [], amountFrom: '', amountTo: '', dueFrom: '', dueTo: '' };

export const checkTypeChoices = [
  { value: 'paper-check', label: 'Cheque papel' },
  { value: 'e-check', label: 'Electrónico' },
];
export const originChoices = [
  { value: 'self-issued', label: 'Propio' },
  { value: 'third-party', label: 'De terceros' },
];
export const stateChoices = [
  { value: 'expired', label: 'Vencido' },
  { value: 'not-expired', label: 'No vencido' },
  { value: 'stale', label: 'Caducado' },
];
export const possessionChoices = [
  { value: 'in-possession', label: 'En posesión' },
  { value: 'delivered', label: 'Entregado' },
];

export const checkTypeLabels: Record<string, string> = { 'paper-check': 'Cheque papel', 'e-check': 'Cheque electrónico' };
export const originLabels: Record<string, string> = { 'self-issued': 'Propio', 'third-party': 'De terceros' };
export const possessionLabels: Record<string, string> = { 'in-possession': 'En posesión', delivered: 'Entregado', cancelled: 'Cancelado' };

/**
 * "Vencido" and "No vencido" compare the due date with now, as the page's
 * label does; "Caducado" is the back office's "stale". Several states are
 * any of them.
 */
function stateOperators(states: readonly string[], now: Date): Operator[] {
  const chosen = new Set(states);
  if (chosen.has('expired') && chosen.has('not-expired')) return [];
  const nowText = toLocalIsoString(now);
  const conditions = [
    ...(chosen.has('expired') ? [{ fieldName: 'dueDate', operation: '_lt', variableName: '$dueBefore', variableValue: nowText, type: 'timestamp' }] : []),
    ...(chosen.has('not-expired') ? [{ fieldName: 'dueDate', operation: '_gte', variableName: '$dueFromNow', variableValue: nowText, type: 'timestamp' }] : []),
    ...(chosen.has('stale') ? [{ fieldName: 'status', operation: '_eq', variableName: '$staleStatus', variableValue: 'stale', type: 'String' }] : []),
  ];
  if (conditions.length === 1) {
    const [only] = conditions;
    return whereBoth(only.fieldName, only.operation, only.variableName, only.variableValue, only.type);
  }
  return conditions.map((condition) => ({ operator: '_or' as const, ...condition }));
}

export function chequeOperators(filters: ChequeFilters, now = new Date()): Operator[] {
  return [
    ...containsOperators('checkNumber', '$checkNumber', filters.checkNumber),
    ...anyOfOperators('checkType', '$checkTypes', filters.checkTypes),
    ...anyOfOperators('origin', '$origins', filters.origins),
    ...anyOfOperators('posession', '$possessions', filters.possessions),
    ...stateOperators(filters.states, now),
    ...amountRangeOperators('amount', filters.amountFrom, filters.amountTo),
    ...dayRangeOperators('dueDate', filters.dueFrom, filters.dueTo),
  ];
}

export type ChequeChip = { key: keyof ChequeFilters; label: string };

export function chequeChips(filters: ChequeFilters): ChequeChip[] {
  const chips: ChequeChip[] = [];
  if (filters.checkNumber.trim()) chips.push({ key: 'checkNumber', label: `Número: ${filters.checkNumber.trim()}` });
  if (filters.checkTypes.length) chips.push({ key: 'checkTypes', label: `Tipo: ${chipLabels(filters.checkTypes, checkTypeChoices)}` });
  if (filters.origins.length) chips.push({ key: 'origins', label: `Origen: ${chipLabels(filters.origins, originChoices)}` });
  if (filters.states.length) chips.push({ key: 'states', label: `Estado: ${chipLabels(filters.states, stateChoices)}` });
  if (filters.possessions.length) chips.push({ key: 'possessions', label: `Posesión: ${chipLabels(filters.possessions, possessionChoices)}` });
  chips.push(...amountChips([['amountFrom', 'Monto mayor a', filters.amountFrom], ['amountTo', 'Monto menor a', filters.amountTo]]));
  chips.push(...dayChips([['dueFrom', 'Vencimiento desde', filters.dueFrom], ['dueTo', 'Vencimiento hasta', filters.dueTo]]));
  return chips;
}

/** The payment screens link here with a cheque's number. */
export const chequePresets: UrlPresets<ChequeFilters> = { checkNumber: (text) => ({ checkNumber: text }) };

type StateSource = { status?: string | null; posession?: string | null; dueDate?: string | null };

export const isCancelled = (cheque: StateSource) => cheque.status === 'cancelled' || cheque.posession === 'cancelled';

/** Past its due date by the clock, whatever the back office's status says. */
export function isExpired(cheque: StateSource, now = new Date()): boolean {
  // The due date is a day: it passes at that day's first local moment.
  const due = readDay(cheque.dueDate);
  due?.setHours(0, 0, 0, 0);
  return due !== null && now.getTime() > due.getTime();
}

/** The table's state badges: "Cancelado", or "Vencido"/"No vencido" with "Caducado" beside it. */
export function rowStates(cheque: StateSource, now = new Date()): string[] {
  if (isCancelled(cheque)) return ['Cancelado'];
  return [isExpired(cheque, now) ? 'Vencido' : 'No vencido', ...(cheque.status === 'stale' ? ['Caducado'] : [])];
}

/** The detail's one state, "Caducado" first. */
export function detailState(cheque: StateSource, now = new Date()): string {
  if (isCancelled(cheque)) return 'Cancelado';
  if (cheque.status === 'stale') return 'Caducado';
  return isExpired(cheque, now) ? 'Vencido' : 'No vencido';
}

/** The hand-over's own e-mail pattern. */
export const handOverMailPattern = /^[a-zA-Z0-9._-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,6}$/;
