// The initial-debt list's filters as GraphQL operators and chips.

import { formatAmount } from '@/lib/format/money';
import type { Operator } from '@/services/graphql/query-params';
import { dayBoundary } from '@/ui/form-pieces/DateField';
import { amountBound } from '@/ui/filters/amount-bound';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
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
  return [
    ...containsOperators('id', '$initialDebtId', filters.id),
    ...chosenOperators('buyerId', '$buyerIds', filters.buyers, '[String]'),
    ...anyOfOperators('status', '$statuses', filters.statuses, '[String]'),
    ...amountRangeOperators('amount', filters.amountFrom, filters.amountTo),
    ...amountRangeOperators('remainingAmount', filters.remainingFrom, filters.remainingTo),
    ...dayRangeOperators('createdAt', filters.dateFrom, filters.dateTo),
  ];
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
