// "Fiscal": an invoiced order gets a credit note, now or later.

import { formatMoney, parseApiAmount } from '@/lib/format/money';
import type { SalesOrder } from '@/services/sales/sales-order';
import { useReturnStore } from '../return-store';

export function FiscalStep({ order }: { order: SalesOrder }) {
  const state = useReturnStore();
  const options = [
    { now: true, title: 'Emitir ahora', text: 'La nota de credito se emitira automaticamente al confirmar la devolucion.' },
    { now: false, title: 'Emitir despues', text: 'Podra emitir la nota de credito desde la seccion de facturacion.' },
  ];
  return (
    <div className="grid gap-5">
      <div>
        <h3 className="font-semibold">Nota de credito</h3>
        <p className="text-sm text-slate-600 dark:text-slate-300">Esta orden tiene una factura emitida. Al confirmar la devolucion, se generara una nota de credito.</p>
      </div>
      <div className="rounded-lg border border-slate-200 p-3 text-sm dark:border-slate-800">
        <p className="mb-1 font-medium">Tipo de nota de credito</p>
        {state.isExchange ? (
          <>
            <p>NC Total — Se anula la factura completa por el monto original de la orden ({formatMoney(parseApiAmount(order.total))}).</p>
            <p className="text-slate-500">Despues del cambio, debera re-facturar la orden con los nuevos items.</p>
          </>
        ) : (
          <p>NC Parcial — Solo por el monto de los productos devueltos.</p>
        )}
      </div>
      <fieldset className="grid gap-2">
        <legend className="mb-1 font-medium">Cuando emitir la nota de credito?</legend>
        {options.map((option) => (
          <label key={option.title} className="flex cursor-pointer items-start gap-3 rounded-lg border border-slate-200 p-3 has-[:checked]:border-blue-500 dark:border-slate-800">
            <input type="radio" name="emitCreditNoteNow" checked={state.emitCreditNoteNow === option.now} onChange={() => state.setEmitCreditNoteNow(option.now)} className="mt-1" />
            <span>
              <span className="font-medium">{option.title}</span>
              <span className="block text-sm text-slate-500">{option.text}</span>
            </span>
          </label>
        ))}
      </fieldset>
    </div>
  );
}
