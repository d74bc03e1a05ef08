// The payment block of a sale (and of collections and payments): one card
// per payment method with the amount paid with it and its surcharge, the
// cheques of the cheque method, the coverage warnings, what is left to pay
// and the change. Everything it shows comes from its props; it keeps only
// the texts being typed and the open dialog.

import type { ChequeInfo, OrderTax, PaymentMethodEntry } from '@/domain/sales/order-state';
import { addPaymentLine, editPaymentAmount, isChequeLine, removePaymentLine } from '@/domain/sales/payment-lines';
import { paymentSituation } from '@/domain/sales/payment-status';
import { paymentWarnings } from '@/domain/sales/payment-warnings';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { formatMoney } from '@/lib/format/money';
import { MessageAlert, type RetryableRead } from '../alert';
import { Badge } from '../badge';
import { ChequeList, type BankChoice } from './ChequeList';
import { MethodChoices } from './MethodCard';

export type PaymentBlockProps = {
  /** What the payments must cover ("Monto a abonar:"). */
  due: number;
  methods: readonly CheckoutFee[];
  methodsLoading?: boolean;
  methodsError?: boolean;
  /** The methods' read, for its "Reintentar" when it failed. */
  methodsRead?: RetryableRead;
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

export function PaymentBlock({
  due,
  methods,
  methodsLoading,
  methodsError,
  methodsRead,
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

      <MethodChoices
        methods={methods}
        loading={methodsLoading}
        failed={methodsError}
        failedRead={methodsRead}
        lines={lines}
        disabled={disabled}
        onTick={tick}
        onAmount={(method, text) => onLinesChange(editPaymentAmount(lines, method.id, text))}
      />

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

