// "Reservas", "Ofertas y cupones", "Resumen de precios" and "Resumen de pagos".

import { Link } from 'react-router';
import { cartOfferDescription } from '@/domain/promotions/descriptions';
import type { OrderItem } from '@/domain/sales/order-lines';
import { rateText } from '@/domain/sales/rate-label';
import { orderPaymentStatusBadges } from '@/lib/enums';
import { formatInstant } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { SalesOrder, SalesOrderPayment } from '@/services/sales/sales-order';
import type { OrderReservation } from '@/services/sales/order-reservations';
import { StatusBadge } from '../components/StatusBadge';
import { appliedList, isPositive, linkWith, paymentLineTotal } from '../logic/order-summary';
import { orderDebt } from '../logic/order-texts';
import type { OrderActions } from '../order-actions';
import { DetailSection, SummaryRow } from './DetailSection';
import { orderEditSlots } from './order-edit-slots';
import { destinations } from '@/lib/destinations';

export function OrderReservations({ order, reservations }: { order: SalesOrder; reservations: readonly OrderReservation[] }) {
  const lines = order.reservation_order_items ?? [];
  if (lines.length === 0) return null;
  return (
    <DetailSection title="Reservas">
      <table className="w-full text-sm">
        <thead>
          <tr>{['Servicio', 'Recurso', 'Fecha', 'Hora', 'Pago inicial', 'Precio Final'].map((title) => <th key={title} className="px-2 py-1 text-left text-xs font-semibold uppercase text-slate-500">{title}</th>)}</tr>
        </thead>
        <tbody>
          {lines.map((line) => {
            const found = reservations.find((entry) => entry.id === line.reservationId);
            return (
              <tr key={line.id}>
                <td className="px-2 py-1">{found ? (found.reservations_service?.name ?? found.serviceName ?? '-') : '-'}</td>
                <td className="px-2 py-1">{found ? (found.reservations_reservable_item?.name ?? found.reservableItemName ?? '-') : '-'}</td>
                <td className="px-2 py-1">{found?.startReservation ? formatInstant(found.startReservation, 'dd/MM/yyyy') : '-'}</td>
                <td className="px-2 py-1">{found?.startReservation ? formatInstant(found.startReservation, 'HH:mm') : '-'}</td>
                <td className="px-2 py-1">{formatMoney(line.initialPayment)}</td>
                <td className="px-2 py-1">{formatMoney(line.finalPrice)}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </DetailSection>
  );
}

export function OrderCartPromotions({ order }: { order: SalesOrder }) {
  const lines = (order.order_items ?? []) as unknown as OrderItem[];
  const entries = (list: SalesOrder['appliedOffers'], empty: string, prefix = '') =>
    list?.length ? list.map((entry) => <p key={entry.id}>{prefix}{entry.name} ({cartOfferDescription(entry, lines)})</p>) : <p className="text-slate-500">{empty}</p>;
  return (
    <DetailSection title="Ofertas y cupones">
      <div className="grid gap-3 text-sm md:grid-cols-2">
        <div>
          <p className="font-medium">Ofertas al carrito</p>
          {entries(order.appliedOffers, 'No hay ofertas aplicadas')}
        </div>
        <div>
          <p className="font-medium">Cupones aplicados</p>
          {entries(order.appliedCoupons, 'No hay cupones aplicados')}
        </div>
      </div>
    </DetailSection>
  );
}

export function PriceSummary({ order, actions }: { order: SalesOrder; actions: OrderActions }) {
  const { ListEdit, DiscountEdit } = orderEditSlots;
  const list = appliedList(order);
  const discountPercent = parseApiAmount(order.discountPercentage);
  const editable = actions.editList;
  return (
    <DetailSection title="Resumen de precios" testId="price-summary">
      <SummaryRow label="Subtotal productos:" value={formatMoney(order.totalItemsAmount)} />
      {(list || editable) && (
        <SummaryRow
          label={list ? `Lista aplicada: ${order.rel_list?.name ?? ''} ${list.sign}${rateText(list.rate)}%` : 'Lista aplicada:'}
          extra={editable && <ListEdit order={order} />}
          value={list ? `${list.sign}${formatMoney(list.amount)}` : '---'}
        />
      )}
      {(discountPercent > 0 || actions.editDiscount) && (
        <SummaryRow
          label={`Descuento general:${discountPercent > 0 ? ` ${rateText(discountPercent)}%` : ''}`}
          extra={actions.editDiscount && <DiscountEdit order={order} />}
          value={`-${formatMoney(order.discount)}`}
        />
      )}
      {isPositive(order.shippingPrice) && <SummaryRow label="Costo de envío:" value={`+${formatMoney(order.shippingPrice)}`} />}
      {isPositive(order.totalPaymentMethodFees) && <SummaryRow label="Recargo por métodos de pago:" value={`+${formatMoney(order.totalPaymentMethodFees)}`} />}
      {(order.taxes ?? []).map((tax) => (
        <SummaryRow key={tax.id} label={`${tax.type}:`} value={`+${rateText(Number(tax.percentage))}%`} />
      ))}
      <SummaryRow strong label="Total de la orden:" value={<span data-testid="order-total">{formatMoney(order.total)}</span>} />
    </DetailSection>
  );
}

function chequeNumbers(entry: SalesOrderPayment): string[] {
  const info = entry.checkInfo;
  const list = Array.isArray(info) ? info : info ? [info] : [];
  return list.map((cheque) => cheque.checkNumber).filter(Boolean);
}

function PaymentLines({ payments }: { payments: readonly SalesOrderPayment[] }) {
  return (
    <>
      {payments.map((entry, index) => (
        <div key={`${entry.checkoutFeeId}-${index}`} className="grid gap-0.5 pl-3">
          <SummaryRow label={entry.checkoutFeeName} value={formatMoney(paymentLineTotal(entry))} />
          {chequeNumbers(entry).map((number) => (
            <Link key={number} className="text-xs text-sky-700 underline" to={linkWith(destinations.cajaCheques.href(), 'checkNumber', number)}>Cheque Nº: {number}</Link>
          ))}
        </div>
      ))}
    </>
  );
}

export function PaymentSummary({ order }: { order: SalesOrder }) {
  const payments = order.paymentMethods ?? [];
  const exchanges = (order.transactions ?? []).filter((entry) => entry.exchangePaymentMethods?.length);
  const collections = (order.order_collections ?? []).filter((entry) => entry.status !== 'cancelled');
  return (
    <DetailSection title="Resumen de pagos" badge={order.status === 'cancelled' ? undefined : <StatusBadge badges={orderPaymentStatusBadges} value={order.paymentStatus} />}>
      <SummaryRow label="Total a pagar:" value={formatMoney(order.total)} />
      <p className="text-sm font-medium">Pagado en la orden:</p>
      {payments.length ? <PaymentLines payments={payments} /> : <p className="pl-3 text-sm text-slate-500">Esta orden se creó sin pagos.</p>}
      {exchanges.map((entry) => (
        <div key={entry.version} className="grid gap-1">
          <p className="text-sm font-medium">Pagado en cambio #{entry.version}:</p>
          <PaymentLines payments={entry.exchangePaymentMethods} />
        </div>
      ))}
      {isPositive(order.changeDue) && <SummaryRow label="Cambio en efectivo (vuelto):" value={formatMoney(order.changeDue)} />}
      <p className="text-sm font-medium">Pagado desde asignar cobros</p>
      {collections.length ? (
        collections.map((entry) => {
          const depositId = entry.transactionInfo?.depositId;
          const label = 'Pago desde asignar cobro:';
          return (
            <div key={entry.collectionId} className="pl-3">
              <SummaryRow label={depositId ? <Link className="text-sky-700 underline" to={linkWith(destinations.cobros.href(), 'depositId', depositId)}>{label}</Link> : label} value={formatMoney(entry.amount)} />
            </div>
          );
        })
      ) : (
        <p className="pl-3 text-sm text-slate-500">No se asignaron pagos a esta orden aún...</p>
      )}
      {orderDebt(order) > 0 && (
        <p className="text-sm font-semibold text-red-600" data-testid="order-debt">Deuda actual: {formatMoney(orderDebt(order))}</p>
      )}
    </DetailSection>
  );
}
