// The refund-method picker of a return: a check box per payment method of the
// business; a ticked method takes what is still to refund and can be edited.
// A new total to refund starts the entries afresh.

import { useEffect, useRef, useState } from 'react';
import { CheckoutFeeIcon } from '@/ui/payments/CheckoutFeeIcon';
import { formatAmount } from '@/lib/format/money';
import { useCheckoutFees } from '@/services/pricing/pricing-reads';
import { MessageAlert } from '@/ui/alert';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox, CurrencyInput } from '@/ui/fields';
import { addRefundMethod, removeRefundMethod, setRefundAmount, type RefundEntry } from '../refund-entries';

/** The typed text stays while typing; leaving the field shows the amount kept (capped to what is left). */
function RefundAmountField({ id, label, amount, onAmount }: { id: string; label: string; amount: number; onAmount: (amount: number) => void }) {
  const [text, setText] = useState(formatAmount(amount));
  return (
    <CurrencyInput
      id={id}
      label={label}
      value={text}
      onValueChange={(typed, _name, values) => {
        setText(typed);
        onAmount(values.float ?? 0);
      }}
      onBlurCapture={() => setText(formatAmount(amount))}
    />
  );
}

type Props = { total: number; value: RefundEntry[]; onChange: (entries: RefundEntry[]) => void; label?: string };

export function RefundMethodPicker({ total, value, onChange, label = 'Método de devolución' }: Props) {
  const fees = useCheckoutFees({ hasPagination: false });
  const lastTotal = useRef(total);
  useEffect(() => {
    if (lastTotal.current === total) return;
    lastTotal.current = total;
    onChange([]);
  }, [total, onChange]);

  if (fees.query.isLoading) return <SpinnerBox />;
  if (fees.query.isError) return <MessageAlert message="Error al cargar métodos de pago." />;
  if (fees.items.length === 0) return <MessageAlert variant="info" message="No hay métodos de pago configurados." />;
  return (
    <fieldset className="grid gap-2" data-testid="refund-method-picker">
      <legend className="mb-1 text-sm font-medium">{label}</legend>
      {fees.items.map((fee) => {
        const entry = value.find((item) => item.checkoutFeeId === fee.id);
        return (
          <div key={fee.id} className="grid gap-1 rounded border border-slate-200 p-2 dark:border-slate-800">
            <label className="flex items-center gap-2 text-sm">
              <Checkbox
                checked={Boolean(entry)}
                onCheckedChange={(checked) => onChange(checked ? addRefundMethod(value, fee, total) : removeRefundMethod(value, fee.id))}
              />
              <CheckoutFeeIcon name={fee.icon} className="h-4 w-4" />
              {fee.name}
            </label>
            {entry && <RefundAmountField id={`refund-amount-${fee.id}`} label={`Monto a devolver con ${fee.name}`} amount={entry.amount} onAmount={(amount) => onChange(setRefundAmount(value, fee.id, amount, total))} />}
          </div>
        );
      })}
    </fieldset>
  );
}
