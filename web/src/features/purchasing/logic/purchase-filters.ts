// The purchase list's filters as GraphQL operators and chips.

import type { Operator } from '@/services/graphql/query-params';
import { purchaseStatusFilterLabels } from '@/domain/purchasing/purchase-records';
import type { Named } from '@/ui/filters/ChooserField';
import { amountChips, chipLabels, chipNames, dayChips } from '@/ui/filters/chip-texts';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';

export type PurchaseFilters = {
  id: string;
  externalPurchaseId: string;
  suppliers: Named[];
  warehouses: Named[];
  statuses: string[];
  deliveryStatuses: string[];
  remainingFrom: string;
  remainingTo: string;
  totalFrom: string;
  totalTo: string;
  dateFrom: string;
  dateTo: string;
};

export const emptyPurchaseFilters: PurchaseFilters = {
  id: '', externalPurchaseId: '', suppliers: [], warehouses: [], statuses: [], deliveryStatuses: [], remainingFrom: '', remainingTo: '', totalFrom: '', totalTo: '', dateFrom: '', dateTo: '',
};

export const purchaseStatusChoices = Object.entries(purchaseStatusFilterLabels).map(([value, label]) => ({ value, label }));
export const deliveryStatusChoices = [
  { value: 'pending', label: 'Pendiente' },
  { value: 'received', label: 'Recibido' },
];

export function purchaseOperators(filters: PurchaseFilters): Operator[] {
  return [
    ...containsOperators('id', '$purchaseId', filters.id),
    ...containsOperators('externalPurchaseId', '$externalPurchaseId', filters.externalPurchaseId, '_like'),
    ...chosenOperators('supplierId', '$supplierIds', filters.suppliers),
    ...chosenOperators('warehouseId', '$warehouseIds', filters.warehouses),
    ...anyOfOperators('status', '$statuses', filters.statuses),
    ...anyOfOperators('deliveryStatus', '$deliveryStatuses', filters.deliveryStatuses),
    ...amountRangeOperators('currentRemainingAmount', filters.remainingFrom, filters.remainingTo),
    ...amountRangeOperators('totalAmountWithTaxes', filters.totalFrom, filters.totalTo),
    ...dayRangeOperators('createdAt', filters.dateFrom, filters.dateTo),
  ];
}

export type Chip = { key: keyof PurchaseFilters; label: string };

export function purchaseChips(filters: PurchaseFilters): Chip[] {
  const chips: Chip[] = [];
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID de compra: ${filters.id.trim()}` });
  if (filters.externalPurchaseId.trim()) chips.push({ key: 'externalPurchaseId', label: `N° Factura/Remito: ${filters.externalPurchaseId.trim()}` });
  if (filters.suppliers.length) chips.push({ key: 'suppliers', label: `Proveedor: ${chipNames(filters.suppliers)}` });
  if (filters.warehouses.length) chips.push({ key: 'warehouses', label: `Local: ${chipNames(filters.warehouses)}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${chipLabels(filters.statuses, purchaseStatusChoices)}` });
  if (filters.deliveryStatuses.length) chips.push({ key: 'deliveryStatuses', label: `Recepción: ${chipLabels(filters.deliveryStatuses, deliveryStatusChoices)}` });
  chips.push(...amountChips([['remainingFrom', 'Monto pendiente mayor a', filters.remainingFrom], ['remainingTo', 'Monto pendiente menor a', filters.remainingTo]]));
  chips.push(...amountChips([['totalFrom', 'Monto mayor a', filters.totalFrom], ['totalTo', 'Monto menor a', filters.totalTo]]));
  chips.push(...dayChips([['dateFrom', 'Fecha desde', filters.dateFrom], ['dateTo', 'Fecha hasta', filters.dateTo]]));
  return chips;
}

/** "?purchaseId=…" opens the list on one purchase (links from payments and requests). */
export const purchasePresets: UrlPresets<PurchaseFilters> = { purchaseId: (text) => ({ id: text }) };
