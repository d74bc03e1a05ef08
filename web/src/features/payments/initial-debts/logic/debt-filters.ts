// The supplier initial-debt list's filters as GraphQL operators and chips:
// the purchase drawer without reception status and invoice number, which
// these debts do not have.

import { formatAmount } from '@/lib/format/money';
import type { Operator } from '@/services/graphql/query-params';
import { supplierDebtDetailLabels } from '@/services/purchasing/supplier-initial-debts';
import { amountBound } from '@/ui/filters/amount-bound';
import type { Named } from '@/ui/filters/ChooserField';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';
import { dayBoundary } from '@/ui/form-pieces/DateField';

export type SupplierDebtFilters = {
  id: string;
  suppliers: Named[];
  warehouses: Named[];
  statuses: string[];
  totalFrom: string;
  totalTo: string;
  remainingFrom: string;
  remainingTo: string;
  dateFrom: string;
  dateTo: string;
};

export const emptySupplierDebtFilters: SupplierDebtFilters = { id: '', suppliers: [], warehouses: [], statuses: [], totalFrom: '', totalTo: '', remainingFrom: '', remainingTo: '', dateFrom: '', dateTo: '' };

/** The statuses the debts carry. */
export const supplierDebtStatusChoices = ['pending', 'completed', 'rejected', 'cancelled'].map((value) => ({ value, label: supplierDebtDetailLabels[value] }));

export function supplierDebtOperators(filters: SupplierDebtFilters): Operator[] {
  return [
    ...containsOperators('id', '$initialDebtId', filters.id),
    ...chosenOperators('supplierId', '$supplierIds', filters.suppliers),
    ...chosenOperators('warehouseId', '$warehouseIds', filters.warehouses),
    ...anyOfOperators('status', '$statuses', filters.statuses),
    ...amountRangeOperators('totalAmount', filters.totalFrom, filters.totalTo),
    ...amountRangeOperators('currentRemainingAmount', filters.remainingFrom, filters.remainingTo),
    ...dayRangeOperators('createdAt', filters.dateFrom, filters.dateTo),
  ];
}

export type Chip = { key: keyof SupplierDebtFilters; label: string };

export function supplierDebtChips(filters: SupplierDebtFilters): Chip[] {
  const chips: Chip[] = [];
  const amount = (text: string) => `$ ${formatAmount(amountBound(text) ?? 0)}`;
  const day = (text: string) => text.split('-').reverse().join('/');
  const names = (entries: Named[]) => entries.map((entry) => entry.name).join(', ');
  const bounds: [keyof SupplierDebtFilters, string][] = [
    ['totalFrom', 'Monto mayor a'], ['totalTo', 'Monto menor a'], ['remainingFrom', 'Monto pendiente mayor a'], ['remainingTo', 'Monto pendiente menor a'],
  ];
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID de la deuda: ${filters.id.trim()}` });
  if (filters.suppliers.length) chips.push({ key: 'suppliers', label: `Proveedor: ${names(filters.suppliers)}` });
  if (filters.warehouses.length) chips.push({ key: 'warehouses', label: `Local: ${names(filters.warehouses)}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${filters.statuses.map((value) => supplierDebtDetailLabels[value] ?? value).join(', ')}` });
  for (const [key, text] of bounds) {
    if (amountBound(filters[key] as string) !== undefined) chips.push({ key, label: `${text} ${amount(filters[key] as string)}` });
  }
  if (dayBoundary(filters.dateFrom, 'start')) chips.push({ key: 'dateFrom', label: `Fecha desde ${day(filters.dateFrom)}` });
  if (dayBoundary(filters.dateTo, 'end')) chips.push({ key: 'dateTo', label: `Fecha hasta ${day(filters.dateTo)}` });
  return chips;
}

/** "?initialDebtId=…" opens the list on one debt (the links of a payment's allocations). */
export const supplierDebtPresets: UrlPresets<SupplierDebtFilters> = { initialDebtId: (text) => ({ id: text }) };
