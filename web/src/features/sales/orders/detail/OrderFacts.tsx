// The order's facts: when, who, where, for whom and how it is delivered.

import { Link } from 'react-router';
import { orderShippingStatusLabels, salesChannelLabel } from '@/lib/enums';
import { formatMoney } from '@/lib/format/money';
import type { SalesOrder } from '@/services/sales/sales-order';
import { shippingMethodLabel } from '@/services/sales/shipping-methods';
import { addressLine, buyerName, orderDateText } from '../logic/order-texts';
import { linkWith } from '../logic/order-summary';
import { Fact } from './DetailSection';
import { destinations } from '@/lib/destinations';
import { personName } from '@/lib/format/text';

const b2bPrefix = 'Pedido B2B #';

/** The first observation; a B2B order's links to that order. */
export function ObservationText({ order }: { order: SalesOrder }) {
  const message: unknown = order.observations?.[0]?.message;
  if (typeof message !== 'string' || !message) return <>---</>;
  if (!message.startsWith(b2bPrefix)) return <>{message}</>;
  const number = message.slice(b2bPrefix.length).trim().split(/\s/)[0];
  return <Link className="text-sky-700 underline" to={linkWith(destinations.ventasB2bOrdenes.href(), 'search', number)}>{message}</Link>;
}

export const shippingAddressText = (order: SalesOrder) => {
  const address = order.orders_shipping_addresses?.[0];
  return address ? addressLine(address) : '---';
};

export function OrderFacts({ order }: { order: SalesOrder }) {
  const address = order.rel_buyer?.buyer_addresses?.[0];
  const seller = personName(order.rel_user) || '---';
  return (
    <div className="grid grid-cols-1 gap-x-6 gap-y-1.5 md:grid-cols-2">
      <Fact label="Fecha">{orderDateText(order.createdAt)}</Fact>
      <Fact label="Creado por">{seller}</Fact>
      <Fact label="Local">{order.rel_warehouse?.name ?? '---'}</Fact>
      <Fact label="Cliente">
        {buyerName(order.rel_buyer)}
        {address && <span className="font-normal text-slate-500"> ({addressLine(address)})</span>}
      </Fact>
      <Fact label="Método de envío">{shippingMethodLabel(order.shippingMethod) || '---'}</Fact>
      <Fact label="Dirección de envío">{shippingAddressText(order)}</Fact>
      <Fact label="Estado de envío">{orderShippingStatusLabels[order.shippingStatus as keyof typeof orderShippingStatusLabels] ?? order.shippingStatus}</Fact>
      {Number(order.shippingPrice) > 0 && <Fact label="Costo de envío">{formatMoney(order.shippingPrice)}</Fact>}
      <Fact label="Canal">{salesChannelLabel(order.channel)}</Fact>
      <Fact label="Observaciones de la entrega"><ObservationText order={order} /></Fact>
    </div>
  );
}
