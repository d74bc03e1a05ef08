// "Resumen": what goes back, what is taken, and how the money moves.

import type { SalesOrder } from '@/services/sales/sales-order';
import { formatMoney } from '@/lib/format/money';
import { Alert, AlertDescription } from '@/ui/alert';
import { Textarea } from '@/ui/fields';
import type { ReverseType } from '../return-store';
import { useReturnFigures } from '../use-return-figures';
import { AddedLines, DifferenceBlock, RemovedLines } from './ReturnedLines';
import { RefundMethodPicker } from './RefundMethodPicker';

const reverseTypes: { value: ReverseType; label: string }[] = [
  { value: 'refund', label: 'Devolucion de dinero' },
  { value: 'creditnote', label: 'Nota de credito (cupon)' },
];

export function SummaryStep({ order }: { order: SalesOrder }) {
  const { state, figures, plan, warnings } = useReturnFigures(order);
  return (
    <div className="grid gap-5">
      <RemovedLines order={order} title="Productos a devolver" withStockBadge />
      {state.isExchange ? (
        <>
          <AddedLines title="Productos de reemplazo" />
          <DifferenceBlock figures={figures} />
        </>
      ) : (
        <p className="flex justify-between rounded-lg bg-slate-50 p-3 font-semibold dark:bg-slate-900">
          <span>Total a devolver</span>
          <span>{formatMoney(figures.removedCents / 100)}</span>
        </p>
      )}
      {plan.offersReverseType && (
        <fieldset className="grid gap-2">
          <legend className="mb-1 font-semibold">Tipo de devolucion</legend>
          <div className="flex flex-wrap gap-3">
            {reverseTypes.map((type) => (
              <label key={type.value} className="flex cursor-pointer items-center gap-2 rounded-lg border border-slate-200 px-4 py-2 has-[:checked]:border-blue-500 has-[:checked]:bg-blue-50 dark:border-slate-800 dark:has-[:checked]:bg-blue-950">
                <input type="radio" name="reverseType" value={type.value} checked={state.reverseType === type.value} onChange={() => state.setReverseType(type.value)} />
                {type.label}
              </label>
            ))}
          </div>
        </fieldset>
      )}
      {plan.refundLinesNeeded && (
        <RefundMethodPicker total={figures.refundCents / 100} value={state.paymentMethods} onChange={state.setPaymentMethods} />
      )}
      {plan.differenceLinesNeeded && (
        <RefundMethodPicker label="Metodo de pago para la diferencia" total={figures.differenceCents / 100} value={state.exchangePaymentMethods} onChange={state.setExchangePaymentMethods} />
      )}
      {warnings.map((warning) => (
        <Alert key={warning.text} variant={warning.destructive ? 'destructive' : 'warning'}>
          <AlertDescription>{warning.text}</AlertDescription>
        </Alert>
      ))}
      <label className="grid gap-1 text-sm font-medium">
        Motivo de la devolucion (opcional)
        <Textarea value={state.reason} onChange={(event) => state.setReason(event.target.value)} placeholder="Ej: Producto defectuoso, cliente insatisfecho..." rows={3} />
      </label>
    </div>
  );
}
