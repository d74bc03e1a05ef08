// The supplier initial-debt list's filters as GraphQL operators and chips:
// the purchase drawer without reception status and invoice number, which
// these debts do not have.

import type { Operator } from '@/services/graphql/query-params';
import { supplierDebtDetailLabels } from '@/services/purchasing/supplier-initial-debts';
import type { Named } from '@/ui/filters/ChooserField';
import { amountChips, chipNames, dayChips } from '@/ui/filters/chip-texts';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';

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
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID de la deuda: ${filters.id.trim()}` });
  if (filters.suppliers.length) chips.push({ key: 'suppliers', label: `Proveedor: ${chipNames(filters.suppliers)}` });
  if (filters.warehouses.length) chips.push({ key: 'warehouses', label: `Local: ${chipNames(filters.warehouses)}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${filters.statuses.map((value) => supplierDebtDetailLabels[value] ?? value).join(', ')}` });
  chips.push(...amountChips([['totalFrom', 'Monto mayor a', filters.totalFrom], ['totalTo', 'Monto menor a', filters.totalTo]]));
  chips.push(...amountChips([['remainingFrom', 'Monto pendiente mayor a', filters.remainingFrom], ['remainingTo', 'Monto pendiente menor a', filters.remainingTo]]));
  chips.push(...dayChips([['dateFrom', 'Fecha desde', filters.dateFrom], ['dateTo', 'Fecha hasta', filters.dateTo]]));
  return chips;
}

/** "?initialDebtId=…" opens the list on one debt (the links of a payment's allocations). */
export const supplierDebtPresets: UrlPresets<SupplierDebtFilters> = { initialDebtId: (text) => ({ id: text }) };
