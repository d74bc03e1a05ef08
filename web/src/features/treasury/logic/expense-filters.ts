// The expense list's filters as GraphQL operators and chips.

import { whereBoth, type Operator } from '@/services/graphql/query-params';
import type { Named } from '@/ui/filters/ChooserField';
import { amountChips, chipNames, dayChips } from '@/ui/filters/chip-texts';
import { amountRangeOperators, chosenOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';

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
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.shops.length) chips.push({ key: 'shops', label: `Local: ${chipNames(filters.shops)}` });
  if (filters.employees.length) chips.push({ key: 'employees', label: `Empleado: ${chipNames(filters.employees)}` });
  if (filters.types.length) chips.push({ key: 'types', label: `Tipo: ${chipNames(filters.types)}` });
  chips.push(...amountChips([['amountFrom', 'Monto mayor a', filters.amountFrom], ['amountTo', 'Monto menor a', filters.amountTo]]));
  chips.push(...dayChips([['dateFrom', 'Desde', filters.dateFrom], ['dateTo', 'Hasta', filters.dateTo]]));
  return chips;
}

/** The cheques screen links here with "?expenseId=". */
export const expensePresets: UrlPresets<ExpenseFilters> = { expenseId: (text) => ({ id: text }) };
