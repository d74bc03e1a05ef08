// The order filters of the drawer, shared by the orders list and the
// invoicing page: their values, the search parameters that preset them, what
// the read gets from them and their chips.

import { orderPaymentStatusLabels, orderShippingStatusLabels, salesChannelLabels, salesOrderStatusLabels } from '@/lib/enums';
import type { SalesOrderFilters } from '@/services/sales/sales-order-reads';
import type { UrlPresets } from '@/ui/filters/filter-state';
import { dayBoundary } from '@/ui/form-pieces/DateField';

export type Named = { id: string; name: string };

export type OrderFilterValues = {
  orderId: string;
  buyers: Named[];
  channels: string[];
  paymentStatuses: string[];
  shippingMethods: Named[];
  shippingStatuses: string[];
  statuses: string[];
  warehouses: Named[];
  createdFrom: string;
  createdTo: string;
};

export const emptyOrderFilters: OrderFilterValues = {
  orderId: '', buyers: [], channels: [], paymentStatuses: [], shippingMethods: [], shippingStatuses: [], statuses: [], warehouses: [], createdFrom: '', createdTo: '',
};

/** Choices of the drawer's check lists, in the order they are offered. */
export const orderFilterChoices = {
  channels: ['pos', 'ecommerce'].map((value) => ({ value, label: salesChannelLabels[value] })),
  paymentStatuses: (['pending', 'partially-paid', 'paid'] as const).map((value) => ({ value, label: orderPaymentStatusLabels[value] })),
  shippingStatuses: (['pending', 'shipped', 'delivered', 'returned', 'cancelled'] as const).map((value) => ({ value, label: orderShippingStatusLabels[value] })),
  statuses: (['pending', 'requested', 'rejected', 'completed', 'cancelled'] as const).map((value) => ({ value, label: salesOrderStatusLabels[value] })),
};

/** "orderId", "buyerId" (its chip named by "buyerName") and "paymentStatus" preset the filters. */
export const orderFilterPresets: UrlPresets<OrderFilterValues> = {
  orderId: (text) => ({ orderId: text }),
  buyerId: (text, params) => ({ buyers: [{ id: text, name: params.get('buyerName') || text }] }),
  paymentStatus: (text) => (Object.hasOwn(orderPaymentStatusLabels, text) ? { paymentStatuses: [text] } : {}),
};

const ids = (entries: readonly Named[]) => entries.map((entry) => entry.id);

export function orderReadFilters(values: OrderFilterValues): SalesOrderFilters {
  return {
    orderId: values.orderId,
    buyerIds: ids(values.buyers),
    channels: values.channels,
    paymentStatuses: values.paymentStatuses,
    shippingMethodIds: ids(values.shippingMethods),
    shippingStatuses: values.shippingStatuses,
    statuses: values.statuses,
    warehouseIds: ids(values.warehouses),
    createdAt: { from: dayBoundary(values.createdFrom, 'start'), to: dayBoundary(values.createdTo, 'end') },
  };
}

const day = (text: string) => text.split('-').reverse().join('/');
const labelsOf = (choices: readonly { value: string; label: string }[], values: readonly string[]) =>
  values.map((value) => choices.find((choice) => choice.value === value)?.label ?? value).join(', ');
const names = (entries: readonly Named[]) => entries.map((entry) => entry.name).join(', ');

export function orderFilterChips(values: OrderFilterValues): { key: keyof OrderFilterValues; label: string }[] {
  const chips: { key: keyof OrderFilterValues; label: string }[] = [];
  if (values.orderId.trim()) chips.push({ key: 'orderId', label: `ID: ${values.orderId.trim()}` });
  if (values.buyers.length) chips.push({ key: 'buyers', label: `Clientes: ${names(values.buyers)}` });
  if (values.channels.length) chips.push({ key: 'channels', label: `Canal: ${labelsOf(orderFilterChoices.channels, values.channels)}` });
  if (values.paymentStatuses.length) chips.push({ key: 'paymentStatuses', label: `Pago: ${labelsOf(orderFilterChoices.paymentStatuses, values.paymentStatuses)}` });
  if (values.shippingMethods.length) chips.push({ key: 'shippingMethods', label: `Envío: ${names(values.shippingMethods)}` });
  if (values.shippingStatuses.length) chips.push({ key: 'shippingStatuses', label: `Estado del envío: ${labelsOf(orderFilterChoices.shippingStatuses, values.shippingStatuses)}` });
  if (values.statuses.length) chips.push({ key: 'statuses', label: `Estado: ${labelsOf(orderFilterChoices.statuses, values.statuses)}` });
  if (values.warehouses.length) chips.push({ key: 'warehouses', label: `Locales: ${names(values.warehouses)}` });
  if (values.createdFrom) chips.push({ key: 'createdFrom', label: `Desde ${day(values.createdFrom)}` });
  if (values.createdTo) chips.push({ key: 'createdTo', label: `Hasta ${day(values.createdTo)}` });
  return chips;
}
