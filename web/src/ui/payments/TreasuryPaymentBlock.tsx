// "Método de pago" of a supplier payment, a collection or an expense: the
// business's methods as tick boxes whose lines carry no surcharge, the cheques
// of the cheque line and the coverage warnings. Driven by its props like the
// sale's block; there is no change to give and nothing left to owe here.

import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { addTreasuryLine, chequeLineOf, editTreasuryLine, removeTreasuryLine, treasuryPaymentWarnings } from '@/domain/treasury/payment-lines';
import { parseMoney, toCents } from '@/lib/format/money';
import { useStableCallback } from '@/lib/hooks/use-stable-callback';
import { MessageAlert, type RetryableRead } from '../alert';
import { ChequeList, type BankChoice, type ChequeSources } from './ChequeList';
import { MethodChoices } from './MethodCard';

export type TreasuryPaymentBlockProps = {
  /** The payment's amount as typed. */
  amount: string;
  methods: readonly CheckoutFee[];
  methodsLoading?: boolean;
  methodsError?: boolean;
  /** The methods' read, for its "Reintentar" when it failed. */
  methodsRead?: RetryableRead;
  lines: readonly PaymentMethodEntry[];
  cheques: readonly ChequeInfo[];
  onLinesChange: (lines: PaymentMethodEntry[]) => void;
  onChequesChange: (cheques: ChequeInfo[]) => void;
  banks?: BankChoice;
  chequeSources?: ChequeSources;
  /** The form's own error for the lines ("Debes elegir un método de pago"), once it shows errors. */
  linesError?: string;
  disabled?: boolean;
};

export function TreasuryPaymentBlock({ amount, methods, methodsLoading, methodsError, methodsRead, lines, cheques, onLinesChange, onChequesChange, banks, chequeSources, linesError, disabled }: TreasuryPaymentBlockProps) {
  const chequeLine = chequeLineOf(lines);
  const warnings = treasuryPaymentWarnings(amount, lines, cheques, linesError);
  // A key in the amount changes the warnings only: the method cards and the
  // cheques, kept with stable callbacks, are not rendered again for it.
  const tick = useStableCallback((method: CheckoutFee, ticked: boolean) => {
    if (ticked) return onLinesChange(addTreasuryLine(lines, method, amount));
    const { paymentMethods, clearsCheques } = removeTreasuryLine(lines, method.id);
    onLinesChange(paymentMethods);
    if (clearsCheques) onChequesChange([]);
  });
  const editAmount = useStableCallback((method: CheckoutFee, text: string) => onLinesChange(editTreasuryLine(lines, method.id, text)));
  const changeCheques = useStableCallback(onChequesChange);
  // A failed read of the methods is said at once, not only once an amount is typed.
  if (toCents(parseMoney(amount)) <= 0 && !methodsError) {
    return <p className="text-sm text-slate-500">Por favor, ingrese un monto para poder seleccionar un método de pago.</p>;
  }
  return (
    <section className="grid gap-4" data-testid="treasury-payment-block">
      <MethodChoices
        methods={methods}
        loading={methodsLoading}
        failed={methodsError}
        failedRead={methodsRead}
        lines={lines}
        disabled={disabled}
        onTick={tick}
        onAmount={editAmount}
      />
      {chequeLine && (
        <>
          <ChequeList chequeLine={chequeLine} cheques={cheques} banks={banks} disabled={disabled} onChange={changeCheques} sources={chequeSources} />
          {cheques.length === 0 && <p className="text-sm text-red-600">Debes agregar al menos un cheque</p>}
        </>
      )}
      {warnings.map((warning) => (
        <MessageAlert key={warning.text} variant={warning.variant} message={warning.detail ? <>{warning.text} <strong className="block">{warning.detail}</strong></> : warning.text} />
      ))}
    </section>
  );
}
