// The initial-debt list's filters as GraphQL operators and chips.

import type { Operator } from '@/services/graphql/query-params';
import { amountChips, chipLabels, chipNames, dayChips } from '@/ui/filters/chip-texts';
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
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.buyers.length) chips.push({ key: 'buyers', label: `Cliente: ${chipNames(filters.buyers)}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${chipLabels(filters.statuses, initialDebtStatusChoices)}` });
  chips.push(...amountChips([['amountFrom', 'Monto mayor a', filters.amountFrom], ['amountTo', 'Monto menor a', filters.amountTo]]));
  chips.push(...amountChips([['remainingFrom', 'Pendiente mayor a', filters.remainingFrom], ['remainingTo', 'Pendiente menor a', filters.remainingTo]]));
  chips.push(...dayChips([['dateFrom', 'Desde', filters.dateFrom], ['dateTo', 'Hasta', filters.dateTo]]));
  return chips;
}

/** Links from other screens: "?initialDebtId=…", "?buyerId=…&buyerName=…". */
export const initialDebtPresets: UrlPresets<InitialDebtFilters> = {
  initialDebtId: (text) => ({ id: text }),
  buyerId: (text, params) => ({ buyers: [{ id: text, name: params.get('buyerName') || 'Cliente' }] }),
};
