// The payment lists' drawer filters as GraphQL operators (typed values travel
// as variables) and their chips.

import { formatAmount } from '@/lib/format/money';
import type { Operator } from '@/services/graphql/query-params';
import { amountBound } from '@/ui/filters/amount-bound';
import type { Named } from '@/ui/filters/ChooserField';
import { amountRangeOperators, anyOfOperators, chosenOperators, containsOperators, dayRangeOperators } from '@/ui/filters/drawer-operators';
import type { UrlPresets } from '@/ui/filters/filter-state';
import { dayBoundary } from '@/ui/form-pieces/DateField';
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
  const amount = (text: string) => `$ ${formatAmount(amountBound(text) ?? 0)}`;
  const day = (text: string) => text.split('-').reverse().join('/');
  const names = (entries: Named[]) => entries.map((entry) => entry.name).join(', ');
  const choices = statusChoices(flow);
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.counterparts.length) chips.push({ key: 'counterparts', label: `${flow === 'supplier' ? 'Proveedor' : 'Cliente'}: ${names(filters.counterparts)}` });
  if (filters.warehouses.length) chips.push({ key: 'warehouses', label: `Local: ${names(filters.warehouses)}` });
  if (filters.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${filters.statuses.map((value) => choices.find((entry) => entry.value === value)?.label ?? value).join(', ')}` });
  if (amountBound(filters.amountFrom) !== undefined) chips.push({ key: 'amountFrom', label: `Monto mayor a ${amount(filters.amountFrom)}` });
  if (amountBound(filters.amountTo) !== undefined) chips.push({ key: 'amountTo', label: `Monto menor que ${amount(filters.amountTo)}` });
  if (amountBound(filters.remainingFrom) !== undefined) chips.push({ key: 'remainingFrom', label: `Pendiente mayor a ${amount(filters.remainingFrom)}` });
  if (amountBound(filters.remainingTo) !== undefined) chips.push({ key: 'remainingTo', label: `Pendiente menor que ${amount(filters.remainingTo)}` });
  if (dayBoundary(filters.dateFrom, 'start')) chips.push({ key: 'dateFrom', label: `Fecha desde ${day(filters.dateFrom)}` });
  if (dayBoundary(filters.dateTo, 'end')) chips.push({ key: 'dateTo', label: `Fecha hasta ${day(filters.dateTo)}` });
  return chips;
}

/** "?disbursementId=…" / "?depositId=…" opens the list on one payment. */
export const paymentPresets = (flow: FlowKind): UrlPresets<PaymentFilters> => (flow === 'supplier' ? { disbursementId: (text) => ({ id: text }) } : { depositId: (text) => ({ id: text }) });
