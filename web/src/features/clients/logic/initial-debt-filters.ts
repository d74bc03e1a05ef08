// The initial-debt list's filters as GraphQL operators and chips.

import { formatAmount } from '@/lib/format/money';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { numberRangeOperators, timestampRangeOperators } from '@/services/graphql/range-conditions';
import { dayBoundary } from '@/ui/form-pieces/DateField';
import { amountBound } from '@/ui/filters/amount-bound';
import type { UrlPresets } from '@/ui/filters/filter-state';

export type BuyerChoice = { id: string; name: string };

export type InitialDebtFilters = {
  id: string;
  buyers: BuyerChoice[];
  statuses: string[];
  amountFrom: string;
  amountTo: string;
  remainingFrom: string;
  remainingTo: string;
  dateFrom: string;
  dateTo: string;
};

export const emptyInitialDebtFilters: InitialDebtFilters = { id: '', buyers: [], statuses: [], amountFrom: '', amountTo: '', remainingFrom: '', remainingTo: '', dateFrom: '', dateTo: '' };

export const initialDebtStatusChoices = [
  { value: 'pending', label: 'Pendiente' },
  { value: 'rejected', label: 'Rechazado' },
  { value: 'completed', label: 'Completado' },
];

export function initialDebtOperators(filters: InitialDebtFilters): Operator[] {
  const operators: Operator[] = [];
  if (filters.id.trim()) operators.push(...whereBoth('id', '_ilike', '$initialDebtId', `%${filters.id.trim()}%`, 'String'));
  if (filters.buyers.length) operators.push(...whereBoth('buyerId', '_in', '$buyerIds', filters.buyers.map((buyer) => buyer.id), '[String]'));
  if (filters.statuses.length) operators.push(...whereBoth('status', '_in', '$statuses', filters.statuses, '[String]'));
  operators.push(...numberRangeOperators('amount', { from: amountBound(filters.amountFrom), to: amountBound(filters.amountTo) }));
  operators.push(...numberRangeOperators('remainingAmount', { from: amountBound(filters.remainingFrom), to: amountBound(filters.remainingTo) }));
  operators.push(...timestampRangeOperators('createdAt', { from: dayBoundary(filters.dateFrom, 'start'), to: dayBoundary(filters.dateTo, 'end') }));
  return operators;
}

export type Chip = { key: keyof InitialDebtFilters; label: string };

export function initialDebtChips(filters: InitialDebtFilters): Chip[] {
  const chips: Chip[] = [];
  const amount = (text: string) => formatAmount(amountBound(text) ?? 0);
  const day = (text: string) => text.split('-').reverse().join('/');
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.buyers.length) chips.push({ key: 'buyers', label: `Cliente: ${filters.buyers.map((buyer) => buyer.name).join(', ')}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${filters.statuses.map((status) => initialDebtStatusChoices.find((entry) => entry.value === status)?.label ?? status).join(', ')}` });
  if (amountBound(filters.amountFrom) !== undefined) chips.push({ key: 'amountFrom', label: `Monto mayor a $ ${amount(filters.amountFrom)}` });
  if (amountBound(filters.amountTo) !== undefined) chips.push({ key: 'amountTo', label: `Monto menor a $ ${amount(filters.amountTo)}` });
  if (amountBound(filters.remainingFrom) !== undefined) chips.push({ key: 'remainingFrom', label: `Pendiente mayor a $ ${amount(filters.remainingFrom)}` });
  if (amountBound(filters.remainingTo) !== undefined) chips.push({ key: 'remainingTo', label: `Pendiente menor a $ ${amount(filters.remainingTo)}` });
  if (dayBoundary(filters.dateFrom, 'start')) chips.push({ key: 'dateFrom', label: `Desde ${day(filters.dateFrom)}` });
  if (dayBoundary(filters.dateTo, 'end')) chips.push({ key: 'dateTo', label: `Hasta ${day(filters.dateTo)}` });
  return chips;
}

/** Links from other screens: "?initialDebtId=…", "?buyerId=…&buyerName=…". */
export const initialDebtPresets: UrlPresets<InitialDebtFilters> = {
  initialDebtId: (text) => ({ id: text }),
  buyerId: (text, params) => ({ buyers: [{ id: text, name: params.get('buyerName') || 'Cliente' }] }),
};
