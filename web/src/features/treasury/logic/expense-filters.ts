// The expense list's filters as GraphQL operators and chips.

import { formatAmount } from '@/lib/format/money';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { numberRangeOperators, timestampRangeOperators } from '@/services/graphql/range-conditions';
import { amountBound } from '@/ui/filters/amount-bound';
import type { Named } from '@/ui/filters/ChooserField';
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
  const operators: Operator[] = [];
  if (filters.id.trim()) operators.push(...whereBoth('id', '_eq', '$expenseId', filters.id.trim(), 'String'));
  if (filters.shops.length) operators.push(...whereBoth('warehouseId', '_in', '$warehouseIds', filters.shops.map((shop) => shop.id), '[String!]'));
  if (filters.employees.length) operators.push(...whereBoth('employeeId', '_in', '$employeeIds', filters.employees.map((entry) => entry.id), '[String!]'));
  if (filters.types.length) operators.push(...whereBoth('typeId', '_in', '$typeIds', filters.types.map((entry) => entry.id), '[String!]'));
  operators.push(...numberRangeOperators('amount', { from: amountBound(filters.amountFrom), to: amountBound(filters.amountTo) }));
  operators.push(...timestampRangeOperators('createdAt', { from: dayBoundary(filters.dateFrom, 'start'), to: dayBoundary(filters.dateTo, 'end') }));
  return operators;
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
