// "Confirmar": the whole operation once more before it is sent.

import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { SalesOrder } from '@/services/sales/sales-order';
import { Badge } from '@/ui/badge';
import { operationType, showsCreditNoteRow } from '../return-steps';
import { useReturnFigures } from '../use-return-figures';
import { AddedLines, DifferenceBlock, RemovedLines } from './ReturnedLines';

function Row({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex justify-between gap-4 py-1">
      <dt className="text-slate-500">{label}</dt>
      <dd className="text-right font-medium">{children}</dd>
    </div>
  );
}

export function ConfirmStep({ order }: { order: SalesOrder }) {
  const { state, figures, plan } = useReturnFigures(order);
  return (
    <div className="grid gap-5">
      <h3 className="text-lg font-semibold">{state.isExchange ? 'Confirmar cambio' : 'Confirmar devolucion'}</h3>
      <RemovedLines order={order} title="Devuelve" withStockBadge={false} />
      {state.isExchange && (
        <>
          <AddedLines title="Recibe" />
          <DifferenceBlock figures={figures} />
        </>
      )}
      <section>
        <h3 className="mb-1 font-semibold">Detalles de la operacion</h3>
        <dl className="divide-y divide-slate-100 text-sm dark:divide-slate-800">
          <Row label="Tipo">{operationType(state.isExchange, plan.reverseType)}</Row>
          {!state.isExchange && <Row label="Total a devolver">{formatMoney(figures.removedCents / 100)}</Row>}
          {state.exchangePaymentMethods.length > 0 && (
            <Row label="Pago diferencia">{state.exchangePaymentMethods.map((line) => `${line.checkoutFeeName}: ${formatMoney(parseApiAmount(line.amount))}`).join(', ')}</Row>
          )}
          {state.reason.trim() && <Row label="Motivo">{state.reason.trim()}</Row>}
          {showsCreditNoteRow(order) && (
            <Row label="Nota de credito">
              <Badge variant={state.emitCreditNoteNow ? 'success' : 'secondary'}>{state.emitCreditNoteNow ? 'Emitir ahora' : 'Emitir despues'}</Badge>
            </Row>
          )}
        </dl>
      </section>
    </div>
  );
}
