// One opened supplier payment or collection: its amounts and allocation
// progress, what the counterpart still owes, observations, payment lines with
// their cheques, allocation rounds, proof and the cancel actions.

import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { clientDebtCents, supplierDebtCents } from '@/domain/treasury/debts';
import { allocatedAmount, allocatedPercent, isCancelled } from '@/domain/treasury/payment-figures';
import { formatDayMonthTime } from '@/lib/format/dates';
import { formatMoney, parseApiAmount, readAmount, sumMoney, toCents } from '@/lib/format/money';
import { roundsOf, type AllocationRound, type Deposit, type Disbursement } from '@/services/treasury/treasury-payments';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { FileViewerDialog } from '@/ui/FileViewerDialog';
import { MethodNameIcon } from '@/ui/payments/CheckoutFeeIcon';
import { useStartAllocation } from '../allocation/hooks/use-start-allocation';
import { chequeLink, flowTexts, originOf, paymentDateText, statusLabel, type FlowKind } from '../logic/payment-flows';
import { CancelPaymentButton, CancelRoundButton } from './CancelPaymentDialogs';

const money = (value: unknown) => formatMoney(parseApiAmount(value));

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <p>
      <span className="text-slate-500">{label}</span> {children}
    </p>
  );
}

export function ProgressBar({ percent }: { percent: number }) {
  return (
    <div className="flex items-center gap-2">
      <div className="h-2 w-40 overflow-hidden rounded-full bg-slate-200 dark:bg-slate-800" role="progressbar" aria-valuenow={percent} aria-valuemin={0} aria-valuemax={100}>
        <div className="h-full rounded-full bg-emerald-500" style={{ width: `${percent}%` }} />
      </div>
      <span className="text-xs text-slate-500">{percent}%</span>
    </div>
  );
}

function Rounds({ flow, rounds, cancelled, canModify }: { flow: FlowKind; rounds: AllocationRound[]; cancelled: boolean; canModify: boolean }) {
  // A collection shows only its rounds still standing; a supplier payment all, with their status.
  const shown = flow === 'client' ? rounds.filter((round) => round.status !== 'cancelled') : rounds;
  return (
    <section className="grid gap-2">
      <div className="flex flex-wrap items-center gap-2">
        <h3 className="font-semibold">{flowTexts[flow].roundsTitle}</h3>
        {flow === 'supplier' && cancelled && rounds.length > 0 && <Badge variant="destructive-outline">Estas asignaciones han sido canceladas</Badge>}
      </div>
      {shown.length === 0 ? (
        <p className="text-slate-500">Este pago aún no tiene asignaciones.</p>
      ) : (
        shown.map((round) => {
          const roundCancelled = isCancelled(round.status);
          return (
            <div key={round.id} className="grid gap-2 rounded-md border border-slate-200 p-3 dark:border-slate-800" data-testid={`round-${round.id}`}>
              <div className="flex flex-wrap items-center gap-x-6 gap-y-1">
                <Field label="Fecha de la asignación">{formatDayMonthTime(round.createdAt)}</Field>
                <Field label="Monto asignado">{cancelled ? formatMoney(0) : money(round.allocatedAmount)}</Field>
                {flow === 'supplier' && <Badge variant={roundCancelled ? 'destructive-outline' : 'success-outline'}>{roundCancelled ? 'Cancelado' : 'Asignado'}</Badge>}
              </div>
              <div className="grid gap-1">
                <p className="font-medium">Asignaciones:</p>
                <table className="w-full text-left">
                  <thead className="text-xs uppercase text-slate-500">
                    <tr>
                      <th className="py-1 font-medium">Origen</th>
                      <th className="py-1 font-medium">ID</th>
                      <th className="py-1 font-medium">Monto</th>
                    </tr>
                  </thead>
                  <tbody>
                    {round.allocations.map((allocation) => {
                      const origin = originOf(flow, allocation.origin, allocation.originId);
                      return (
                        <tr key={allocation.id} className="border-t border-slate-100 dark:border-slate-800">
                          <td className="py-1">{origin.label ?? '---'}</td>
                          <td className="py-1">
                            <Link className="font-mono text-xs underline" to={origin.link}>
                              {allocation.originId ?? '---'}
                            </Link>
                          </td>
                          <td className="py-1">{money(allocation.amount)}</td>
                        </tr>
                      );
                    })}
                  </tbody>
                </table>
              </div>
              {!cancelled &&
                (flow === 'supplier' && roundCancelled ? (
                  <p className="text-slate-500">Esta asignación ha sido cancelada. No es posible editarla.</p>
                ) : (
                  canModify && <CancelRoundButton flow={flow} roundId={round.id} />
                ))}
            </div>
          );
        })
      )}
    </section>
  );
}

export function PaymentDetail({ flow, payment, canModify, canAllocate }: { flow: FlowKind; payment: Disbursement | Deposit; canModify: boolean; canAllocate: boolean }) {
  const texts = flowTexts[flow];
  const startAllocation = useStartAllocation();
  const cancelled = isCancelled(payment.status);
  const remaining = parseApiAmount(payment.remainingAmount);
  const debtCents =
    'supplierId' in payment ? supplierDebtCents(payment) : clientDebtCents(payment.rel_buyer_orders, payment.rel_buyer_debts);
  const noSupplierDebt = flow === 'supplier' && debtCents === 0;
  const counterpart = 'supplierId' in payment ? payment.rel_supplier?.name : [payment.rel_buyer?.name, payment.rel_buyer?.lastName].filter(Boolean).join(' ');
  return (
    <div className="grid gap-5 border-t border-slate-200 px-4 py-4 text-sm dark:border-slate-800" data-testid="payment-detail">
      {cancelled && <MessageAlert variant="destructive" message={texts.cancelledNotice} />}
      <div className="grid gap-5 md:grid-cols-2">
        <section className="grid content-start gap-1.5">
          <Field label={texts.originalAmount}>
            <strong>{money(payment.amount)}</strong>
          </Field>
          <Field label={texts.dateLabel}>{paymentDateText(payment)}</Field>
          <Field label="Estado">
            <Badge variant={statusLabel(flow, payment.status).variant}>{statusLabel(flow, payment.status).detail}</Badge>
          </Field>
          <div className="grid gap-1">
            <Field label="Monto asignado:">{formatMoney(allocatedAmount(payment))}</Field>
            <ProgressBar percent={allocatedPercent(payment)} />
          </div>
          <Field label="Monto pendiente a asignar:">{formatMoney(remaining)}</Field>
          {toCents(remaining) > 0 && canAllocate && (
            <div className="grid justify-items-start gap-1">
              {cancelled || noSupplierDebt ? (
                <Button size="sm" disabled>
                  Asignar
                </Button>
              ) : (
                // The allocation screen takes the payment from the round's page store.
                <Button size="sm" onClick={() => startAllocation(flow, payment)}>
                  Asignar
                </Button>
              )}
              {!cancelled && noSupplierDebt && <p className="text-xs text-slate-500">No hay deuda con el proveedor.</p>}
            </div>
          )}
        </section>
        <section className="grid content-start gap-1.5">
          {flow === 'supplier' ? (
            <Field label="Deuda con el proveedor:">
              <strong className={cn(debtCents > 0 && 'text-red-600')}>{formatMoney(debtCents / 100)}</strong>
            </Field>
          ) : (
            <>
              <Field label="Cliente:">{counterpart || '---'}</Field>
              <Field label="Deuda del cliente:">
                <strong className={cn(debtCents > 0 && 'text-red-600')}>{formatMoney(debtCents / 100)}</strong>
              </Field>
            </>
          )}
          <Field label="Local:">{payment.rel_warehouse?.name ?? '---'}</Field>
          <Field label="Observaciones:">{payment.observations?.message || '---'}</Field>
        </section>
      </div>
      <section className="grid gap-2">
        <h3 className="font-semibold">Métodos de pago</h3>
        <ul className="grid gap-1.5">
          {(payment.paymentMethods ?? []).map((line, index) => (
            <li key={`${line.checkoutFeeId}-${index}`} className="grid gap-1">
              <span className="flex items-center gap-2">
                <MethodNameIcon name={line.checkoutFeeName} />
                <span>{line.checkoutFeeName}</span>
                <strong>{formatMoney(sumMoney([readAmount(line.amount), readAmount(line.checkoutFee), readAmount(line.taxesOverCheckoutFee)]))}</strong>
              </span>
              {(line.checkInfo ?? []).map((cheque, chequeIndex) => (
                <Link key={`${cheque.checkNumber}-${chequeIndex}`} className="ml-6 text-xs underline" to={chequeLink(cheque.checkNumber)}>
                  Cheque Nº: {cheque.checkNumber}
                </Link>
              ))}
            </li>
          ))}
        </ul>
      </section>
      <Rounds flow={flow} rounds={roundsOf(payment)} cancelled={cancelled} canModify={canModify} />
      <div className="flex flex-wrap items-center gap-2">
        {payment.proofOfPayment && <FileViewerDialog file={payment.proofOfPayment} label="Ver comprobante de pago" title="Comprobante de pago" name={`comprobante-de-pago-${payment.id}`} />}
        {!cancelled && canModify && <CancelPaymentButton flow={flow} paymentId={payment.id} />}
      </div>
    </div>
  );
}

