// The expense list's filters as GraphQL operators and chips.

import { formatAmount } from '@/lib/format/money';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { amountBound } from '@/ui/filters/amount-bound';
import type { Named } from '@/ui/filters/ChooserField';
import { amountRangeOperators, chosenOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';
import { dayBoundary } from '@/ui/form-pieces/DateField';

export type ExpenseFilters = {
  id: string;
  shops: Named[];
  employees: Named[];
  types: Named[];
  amountFrom: string;
  amountTo: string;
  dateFrom: string;
  dateTo: string;
};

export const emptyExpenseFilters: ExpenseFilters = { id: '', shops: [], employees: [], types: [], amountFrom: '', amountTo: '', dateFrom: '', dateTo: '' };

export function expenseOperators(filters: ExpenseFilters): Operator[] {
  // An expense is looked up by its whole id, as the cheques screen links to it.
  const id = filters.id.trim();
  return [
    ...(id ? whereBoth('id', '_eq', '$expenseId', id, 'String') : []),
    ...chosenOperators('warehouseId', '$warehouseIds', filters.shops),
    ...chosenOperators('employeeId', '$employeeIds', filters.employees),
    ...chosenOperators('typeId', '$typeIds', filters.types),
    ...amountRangeOperators('amount', filters.amountFrom, filters.amountTo),
    ...dayRangeOperators('createdAt', filters.dateFrom, filters.dateTo),
  ];
}

export type ExpenseChip = { key: keyof ExpenseFilters; label: string };

export function expenseChips(filters: ExpenseFilters): ExpenseChip[] {
  const chips: ExpenseChip[] = [];
  const amount = (text: string) => formatAmount(amountBound(text) ?? 0);
  const day = (text: string) => text.split('-').reverse().join('/');
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.shops.length) chips.push({ key: 'shops', label: `Local: ${filters.shops.map((shop) => shop.name).join(', ')}` });
  if (filters.employees.length) chips.push({ key: 'employees', label: `Empleado: ${filters.employees.map((entry) => entry.name).join(', ')}` });
  if (filters.types.length) chips.push({ key: 'types', label: `Tipo: ${filters.types.map((entry) => entry.name).join(', ')}` });
  if (amountBound(filters.amountFrom) !== undefined) chips.push({ key: 'amountFrom', label: `Monto mayor a $ ${amount(filters.amountFrom)}` });
  if (amountBound(filters.amountTo) !== undefined) chips.push({ key: 'amountTo', label: `Monto menor a $ ${amount(filters.amountTo)}` });
  if (dayBoundary(filters.dateFrom, 'start')) chips.push({ key: 'dateFrom', label: `Desde ${day(filters.dateFrom)}` });
  if (dayBoundary(filters.dateTo, 'end')) chips.push({ key: 'dateTo', label: `Hasta ${day(filters.dateTo)}` });
  return chips;
}

/** The cheques screen links here with "?expenseId=". */
export const expensePresets: UrlPresets<ExpenseFilters> = { expenseId: (text) => ({ id: text }) };
