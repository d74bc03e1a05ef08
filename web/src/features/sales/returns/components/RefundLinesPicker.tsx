// The payment methods money goes back with (or the client pays a difference
// with): ticking one gives it what is left of the total; typed amounts stop
// at what the other lines leave. A new total empties the lines.

import { useEffect, useRef } from 'react';
import { formatMoney } from '@/lib/format/money';
import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import { Checkbox } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Skeleton } from '@/ui/feedback';
import { addRefundLine, removeRefundLine, typeRefundAmount, type RefundLine } from '../refund-lines';

export function RefundLinesPicker({ label = 'Método de devolución', totalCents, value, onChange }: { label?: string; totalCents: number; value: RefundLine[]; onChange: (lines: RefundLine[]) => void }) {
  const methods = useCheckoutFees({ hasPagination: false, extraKey: ['refund'] });
  const lastTotal = useRef(totalCents);
  useEffect(() => {
    if (lastTotal.current !== totalCents) {
      lastTotal.current = totalCents;
      onChange([]);
    }
  }, [totalCents, onChange]);
  return (
    <fieldset className="grid gap-2">
      <legend className="mb-1 font-semibold">
        {label} <span className="font-normal text-slate-500">({formatMoney(totalCents / 100)})</span>
      </legend>
      {methods.query.isLoading ? (
        <Skeleton className="h-16" />
      ) : methods.query.isError ? (
        <p className="text-sm text-red-600">Error al cargar métodos de pago.</p>
      ) : methods.items.length === 0 ? (
        <p className="text-sm text-slate-500">No hay métodos de pago configurados.</p>
      ) : (
        <ul className="grid gap-2 sm:grid-cols-2">
          {methods.items.map((method) => {
            const line = value.find((entry) => entry.checkoutFeeId === method.id);
            return (
              <li key={method.id} className="grid gap-2 rounded-lg border border-slate-200 p-3 dark:border-slate-800">
                <label className="flex items-center gap-2 font-medium">
                  <Checkbox
                    checked={Boolean(line)}
                    onCheckedChange={(on) =>
                      onChange(on ? addRefundLine(value, { id: method.id, name: method.name, percentage: method.rate, mdId: method.checkoutFeeMdId }, totalCents) : removeRefundLine(value, method.id))
                    }
                  />
                  {method.name}
                </label>
                {line && (
                  <Input
                    label={`Monto a devolver con ${method.name}`}
                    kind="currency"
                    type="number"
                    min={0}
                    step="0.01"
                    value={line.amount}
                    onChange={(event) => onChange(typeRefundAmount(value, method.id, Number(event.target.value), totalCents))}
                  />
                )}
              </li>
            );
          })}
        </ul>
      )}
    </fieldset>
  );
}
