// Where a cheque came from, where it went and the cheque itself: the row's
// detail in the table and the calendar's "Información del cheque".

import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { formatDay, formatInstant } from '@/lib/format/dates';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { ChequeParty, TreasuryCheque } from '@/services/treasury/cheque-register';
import { checkTypeLabels, detailState, possessionLabels } from '../logic/cheque-filters';
import { destinations } from '@/lib/destinations';

const personName = (party: ChequeParty | null | undefined) => [party?.name, party?.lastName].filter(Boolean).join(' ') || '-';
const link = (to: string, text: string) => (
  <Link to={to} className="text-sky-700 hover:underline dark:text-sky-400">
    {text}
  </Link>
);

function Line({ label, children }: { label: string; children: ReactNode }) {
  return (
    <p className="text-sm">
      <span className="text-slate-500">{label}</span> {children}
    </p>
  );
}

export function ChequeDetail({ cheque }: { cheque: TreasuryCheque }) {
  const received = cheque.origin === 'third-party';
  const client = cheque.rel_deposit?.rel_buyer ?? cheque.rel_order?.rel_buyer;
  const expense = cheque.expenseId ?? cheque.rel_expense?.id;
  const disbursement = cheque.disbursementId ?? cheque.rel_disbursement?.id;
  const receiver = cheque.customReceiver;
  return (
    <div className="grid gap-4 md:grid-cols-3" data-testid="cheque-detail">
      <section className="grid content-start gap-1">
        <Line label="Origen del cheque:">{received ? personName(client) : 'Propio'}</Line>
        {cheque.orderId && <Line label="Orden de origen:">{link(`${destinations.ventas.href()}?orderId=${encodeURIComponent(cheque.orderId)}`, cheque.orderId)}</Line>}
        {cheque.depositId && <Line label="Cobro de origen:">{link(`${destinations.cobros.href()}?depositId=${encodeURIComponent(cheque.depositId)}`, cheque.depositId)}</Line>}
        <Line label="Fecha de recepción:">{formatInstant(cheque.receivedAt)}</Line>
      </section>
      <section className="grid content-start gap-1">
        {disbursement ? (
          <>
            <Line label="Destino del cheque:">{cheque.rel_disbursement?.rel_supplier?.name ?? '-'}</Line>
            <Line label="Pago de destino:">{link(`${destinations.comprasPagos.href()}?disbursementId=${encodeURIComponent(disbursement)}`, disbursement)}</Line>
            <Line label="Fecha de entrega:">{formatInstant(cheque.deliveredAt)}</Line>
          </>
        ) : expense ? (
          <>
            <Line label="Destino del cheque:">{cheque.rel_expense?.type ?? '-'}</Line>
            <Line label="Gasto de destino:">{link(`${destinations.cajaGastos.href()}?expenseId=${encodeURIComponent(expense)}`, expense)}</Line>
            <Line label="Fecha de entrega:">{formatInstant(cheque.deliveredAt)}</Line>
          </>
        ) : receiver?.name ? (
          <>
            <Line label="Destino del cheque:">{receiver.name}</Line>
            <Line label="Correo electrónico:">{receiver.mail || '-'}</Line>
            <Line label="Teléfono:">{receiver.phone || '-'}</Line>
            <Line label="Fecha de entrega:">{formatInstant(cheque.deliveredAt)}</Line>
          </>
        ) : (
          <p className="text-sm text-slate-500">Sin destino</p>
        )}
      </section>
      <section className="grid content-start gap-1">
        <Line label="Número de cheque:">{cheque.checkNumber}</Line>
        <Line label="Nombre del banco:">{cheque.rel_bank?.name ?? '-'}</Line>
        <Line label="Tipo de cheque:">{checkTypeLabels[cheque.checkType] ?? cheque.checkType}</Line>
        <Line label="Monto:">{formatMoney(parseApiAmount(cheque.amount))}</Line>
        <Line label="Fecha de vencimiento:">{formatDay(cheque.dueDate)}</Line>
        <Line label="Tenencia:">{possessionLabels[cheque.posession ?? ''] ?? '-'}</Line>
        <Line label="Estado:">{detailState(cheque)}</Line>
        {detailState(cheque) === 'Cancelado' && cheque.reasonCancellation && <Line label="Motivo de cancelación:">{cheque.reasonCancellation}</Line>}
      </section>
    </div>
  );
}
