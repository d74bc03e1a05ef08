// The payment lists' drawer filters as GraphQL operators (typed values travel
// as variables) and their chips.

import type { Operator } from '@/services/graphql/query-params';
import type { Named } from '@/ui/filters/ChooserField';
import { amountChips, chipLabels, chipNames, dayChips } from '@/ui/filters/chip-texts';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';
import { statusChoices, type FlowKind } from './payment-flows';

export type PaymentFilters = {
  id: string;
  counterparts: Named[];
  warehouses: Named[];
  statuses: string[];
  amountFrom: string;
  amountTo: string;
  remainingFrom: string;
  remainingTo: string;
  dateFrom: string;
  dateTo: string;
};

export const emptyPaymentFilters: PaymentFilters = { id: '', counterparts: [], warehouses: [], statuses: [], amountFrom: '', amountTo: '', remainingFrom: '', remainingTo: '', dateFrom: '', dateTo: '' };

export function paymentOperators(flow: FlowKind, filters: PaymentFilters): Operator[] {
  const counterpartKey = flow === 'supplier' ? 'supplierId' : 'buyerId';
  return [
    ...containsOperators('id', '$paymentId', filters.id),
    ...chosenOperators(counterpartKey, '$counterpartIds', filters.counterparts),
    ...chosenOperators('warehouseId', '$warehouseIds', filters.warehouses),
    ...anyOfOperators('status', '$statuses', filters.statuses),
    ...amountRangeOperators('amount', filters.amountFrom, filters.amountTo),
    ...amountRangeOperators('remainingAmount', filters.remainingFrom, filters.remainingTo),
    ...dayRangeOperators('createdAt', filters.dateFrom, filters.dateTo),
  ];
}

export type PaymentChip = { key: keyof PaymentFilters; label: string };

export function paymentChips(flow: FlowKind, filters: PaymentFilters): PaymentChip[] {
  const chips: PaymentChip[] = [];
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.counterparts.length) chips.push({ key: 'counterparts', label: `${flow === 'supplier' ? 'Proveedor' : 'Cliente'}: ${chipNames(filters.counterparts)}` });
  if (filters.warehouses.length) chips.push({ key: 'warehouses', label: `Local: ${chipNames(filters.warehouses)}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${chipLabels(filters.statuses, statusChoices(flow))}` });
  chips.push(...amountChips([['amountFrom', 'Monto mayor a', filters.amountFrom], ['amountTo', 'Monto menor que', filters.amountTo]]));
  chips.push(...amountChips([['remainingFrom', 'Pendiente mayor a', filters.remainingFrom], ['remainingTo', 'Pendiente menor que', filters.remainingTo]]));
  chips.push(...dayChips([['dateFrom', 'Fecha desde', filters.dateFrom], ['dateTo', 'Fecha hasta', filters.dateTo]]));
  return chips;
}

/** "?disbursementId=…" / "?depositId=…" opens the list on one payment. */
export const paymentPresets = (flow: FlowKind): UrlPresets<PaymentFilters> => (flow === 'supplier' ? { disbursementId: (text) => ({ id: text }) } : { depositId: (text) => ({ id: text }) });
