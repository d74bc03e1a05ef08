// The warnings under the payment lines. The walk-in client cannot owe, so
// for them the warnings are destructive and ask for another payment.

import { sumMoney, toCents } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from './order-state';
import { isChequeLine, lineTotal } from './payment-lines';
import { amountPaid } from './payment-status';

export type PaymentWarning = { variant: 'destructive' | 'warning'; text: string };

const debtText = 'Esto generará una deuda al cliente';

export function paymentWarnings(
  due: number,
  lines: readonly PaymentMethodEntry[],
  cheques: readonly ChequeInfo[],
  walkInClient: boolean,
): PaymentWarning[] {
  const variant = walkInClient ? 'destructive' : 'warning';
  const ending = (walkIn: string) => `${walkInClient ? walkIn : debtText}.`;
  const warnings: PaymentWarning[] = [];
  const dueCents = toCents(due);

  if (lines.length && toCents(sumMoney(lines.map(lineTotal))) < dueCents) {
    warnings.push({
      variant,
      text: `El monto total de la orden no ha sido cubierto. ${ending('Por favor, agrega otro método de pago para cubrir el monto, ya que el cliente mostrador no puede contraer deuda')}`,
    });
  }
  const chequeLine = lines.find(isChequeLine);
  if (chequeLine && cheques.length) {
    const chequesCents = toCents(sumMoney(cheques.map((cheque) => cheque.amount)));
    const amount = toCents(chequeLine.amount);
    if (chequesCents < toCents(lineTotal(chequeLine)) && chequesCents >= amount && toCents(amountPaid(lines, cheques)) < dueCents) {
      warnings.push({
        variant,
        text: `El monto total los cheques con su recargo no ha sido cubierto. ${ending('Por favor, agrega otro método de pago o cheque para cubrir el monto, ya que el cliente mostrador no puede contraer deuda')}`,
      });
    }
    if (chequesCents < amount) {
      warnings.push({
        variant,
        text: `El monto total de los cheques no ha sido cubierto. ${ending('Por favor, agrega otro cheque para cubrir el monto, ya que el cliente mostrador no puede contraer deuda')}`,
      });
    }
  }
  if (chequeLine && !cheques.length) warnings.push({ variant, text: 'Debes agregar al menos un cheque' });
  return warnings;
}
