// The payment block of a sale (and of collections and payments): one card
// per payment method with the amount paid with it and its surcharge, the
// cheques of the cheque method, the coverage warnings, what is left to pay
// and the change. Everything it shows comes from its props; it keeps only
// the texts being typed and the open dialog.

import { Link } from 'react-router';
import { useState } from 'react';
import type { ChequeInfo, OrderTax, PaymentMethodEntry } from '@/domain/sales/order-state';
import { addPaymentLine, editPaymentAmount, isChequeLine, removePaymentLine, surchargeNote } from '@/domain/sales/payment-lines';
import { paymentSituation } from '@/domain/sales/payment-status';
import { paymentWarnings } from '@/domain/sales/payment-warnings';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { formatAmount, formatMoney } from '@/lib/format/money';
import { MessageAlert } from '../alert';
import { Badge } from '../badge';
import { CurrencyInput, Checkbox } from '../fields';
import { ChequeList, type BankChoice } from './ChequeList';
import { CheckoutFeeIcon } from './CheckoutFeeIcon';

export type PaymentBlockProps = {
  /** What the payments must cover ("Monto a abonar:"). */
  due: number;
  methods: readonly CheckoutFee[];
  methodsLoading?: boolean;
  methodsError?: boolean;
  lines: readonly PaymentMethodEntry[];
  cheques: readonly ChequeInfo[];
  /** The order's taxes, worked into each line's surcharge. */
  taxes?: readonly OrderTax[];
  /** The walk-in client cannot owe: its warnings are destructive. */
  walkInClient: boolean;
  onLinesChange: (lines: PaymentMethodEntry[]) => void;
  onChequesChange: (cheques: ChequeInfo[]) => void;
  banks?: BankChoice;
  disabled?: boolean;
  dueLabel?: string;
};

export const paymentMethodsFailure = 'Hubo un error al traer los métodos de pago. Por favor, intente nuevamente.';

function MethodCard({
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

export function PaymentBlock({
  due,
  methods,
  methodsLoading,
  methodsError,
  lines,
  cheques,
  taxes = [],
  walkInClient,
  onLinesChange,
  onChequesChange,
  banks,
  disabled,
  dueLabel = 'Monto a abonar:',
}: PaymentBlockProps) {
  const situation = paymentSituation(due, lines, cheques);
  const warnings = paymentWarnings(due, lines, cheques, walkInClient);
  const chequeLine = lines.find(isChequeLine);

  const tick = (method: CheckoutFee, ticked: boolean) => {
    if (ticked) return onLinesChange(addPaymentLine(lines, method, due, taxes));
    const { paymentMethods, clearsCheques } = removePaymentLine(lines, method.id);
    onLinesChange(paymentMethods);
    if (clearsCheques) onChequesChange([]);
  };

  return (
    <section className="grid gap-4" data-testid="payment-block">
      <p className="text-base">
        {dueLabel} <strong data-testid="payment-due">{formatMoney(due)}</strong>
      </p>

      {methodsLoading ? (
        <div className="grid grid-cols-2 gap-3" aria-busy="true">
          {[0, 1, 2, 3].map((index) => (
            <div key={index} className="h-14 animate-pulse rounded-lg bg-slate-100 dark:bg-slate-800" />
          ))}
        </div>
      ) : methodsError ? (
        <MessageAlert message={paymentMethodsFailure} />
      ) : methods.length === 0 ? (
        <MessageAlert
          variant="warning"
          message={
            <>
              No se encontraron métodos de pago.{' '}
              <Link className="underline" to="/precios/recargos/agregar">
                Haz click aquí para agregar uno.
              </Link>
            </>
          }
        />
      ) : (
        <div className="grid grid-cols-2 items-start gap-3">
          {methods.map((method) => (
            <MethodCard
              key={method.id}
              method={method}
              line={lines.find((line) => line.checkoutFeeId === method.id)}
              disabled={disabled}
              onTick={(ticked) => tick(method, ticked)}
              onAmount={(text) => onLinesChange(editPaymentAmount(lines, method.id, text))}
            />
          ))}
        </div>
      )}

      {chequeLine && <ChequeList chequeLine={chequeLine} cheques={cheques} banks={banks} disabled={disabled} onChange={onChequesChange} />}

      {warnings.map((warning) => (
        <MessageAlert key={warning.text} variant={warning.variant} message={warning.text} onClose={warning.variant === 'warning' ? () => {} : undefined} />
      ))}

      <div className="flex flex-wrap items-center gap-2 text-base">
        <span>Saldo pendiente:</span>
        <strong data-testid="payment-left">{formatMoney(situation.left)}</strong>
        {situation.badges.map((badge) => (
          <Badge key={badge} variant={badge === 'Pagado' ? 'success' : badge === 'Debes dar vuelto' ? 'info' : 'warning'}>
            {badge}
          </Badge>
        ))}
      </div>
      {situation.change !== undefined && (
        <p className="text-base">
          Vuelto: <strong data-testid="payment-change">{formatMoney(situation.change)}</strong>
        </p>
      )}
    </section>
  );
}

