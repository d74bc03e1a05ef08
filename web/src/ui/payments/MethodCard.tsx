// One payment method's card: its tick box and icon and, while ticked, the
// amount paid with it and, for a method with a surcharge, what that adds;
// and the cards of all the business's methods with their loading, failed and
// empty faces.

import { memo, useState } from 'react';
import { Link } from 'react-router';
import type { PaymentMethodEntry } from '@/domain/sales/order-state';
import { surchargeNote } from '@/domain/sales/payment-lines';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { formatAmount } from '@/lib/format/money';
import { MessageAlert, PickerReadFailure, type RetryableRead } from '../alert';
import { CurrencyInput, Checkbox } from '../fields';
import { CheckoutFeeIcon } from './CheckoutFeeIcon';
import { destinations } from '@/lib/destinations';

export function MethodCard({
  method,
  line,
  disabled,
  onTick,
  onAmount,
}: {
  method: CheckoutFee;
  line: PaymentMethodEntry | undefined;
  disabled?: boolean;
  onTick: (ticked: boolean) => void;
  onAmount: (text: string) => void;
}) {
  const [typed, setTyped] = useState<string | undefined>(undefined);
  const note = line && surchargeNote(line);
  const inputId = `payment-amount-${method.id}`;
  return (
    <div className="grid gap-2 rounded-lg border border-slate-200 p-3 dark:border-slate-700" data-testid="payment-method">
      <label className="flex cursor-pointer items-center gap-2 text-sm font-medium">
        <Checkbox checked={Boolean(line)} disabled={disabled} onCheckedChange={(checked) => onTick(checked === true)} aria-label={method.name} />
        <CheckoutFeeIcon name={method.icon} />
        <span>{method.name}</span>
      </label>
      {line && (
        <div className="grid gap-1" onBlur={() => setTyped(undefined)}>
          <CurrencyInput
            id={inputId}
            squared
            label={`Monto a pagar con ${method.name}`}
            value={typed ?? formatAmount(line.amount)}
            disabled={disabled}
            onValueChange={(text) => {
              setTyped(text);
              onAmount(text);
            }}
          />
          {note && (
            <p className="text-xs text-slate-600 dark:text-slate-400">
              {note.surcharge}
              {note.total}
            </p>
          )}
        </div>
      )}
    </div>
  );
}

export const paymentMethodsFailure = 'Hubo un error al traer los métodos de pago. Por favor, intente nuevamente.';

/** Kept (memo): a parent's render for another field leaves the cards alone. */
export const MethodChoices = memo(function MethodChoices({
  methods,
  loading,
  failed,
  failedRead,
  lines,
  disabled,
  onTick,
  onAmount,
}: {
  methods: readonly CheckoutFee[];
  loading?: boolean;
  failed?: boolean;
  /** The failed read of the methods, so the failure says why and offers "Reintentar". */
  failedRead?: RetryableRead;
  lines: readonly PaymentMethodEntry[];
  disabled?: boolean;
  onTick: (method: CheckoutFee, ticked: boolean) => void;
  onAmount: (method: CheckoutFee, text: string) => void;
}) {
  if (loading) {
    return (
      <div className="grid grid-cols-2 gap-3" aria-busy="true">
        {[0, 1, 2, 3].map((index) => (
          <div key={index} className="h-14 rounded-lg bg-slate-100 dark:bg-slate-800" />
        ))}
      </div>
    );
  }
  if (failed) return failedRead ? <PickerReadFailure read={failedRead} sentence={paymentMethodsFailure} /> : <MessageAlert message={paymentMethodsFailure} />;
  if (methods.length === 0) {
    return (
      <MessageAlert
        variant="warning"
        message={
          <>
            No se encontraron métodos de pago.{' '}
            <Link className="underline" to={destinations.preciosRecargosAgregar.href()}>
              Haz click aquí para agregar uno.
            </Link>
          </>
        }
      />
    );
  }
  return (
    <div className="grid grid-cols-2 items-start gap-3">
      {methods.map((method) => (
        <MethodCard
          key={method.id}
          method={method}
          line={lines.find((line) => line.checkoutFeeId === method.id)}
          disabled={disabled}
          onTick={(ticked) => onTick(method, ticked)}
          onAmount={(text) => onAmount(method, text)}
        />
      ))}
    </div>
  );
});
