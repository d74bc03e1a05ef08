// Paid, left to pay, the payment status and the change due, compared in
// whole cents so that floating-point noise neither leaves a paid order
// "partially-paid" nor invents change.

import { sumMoney, toCents } from '@/lib/format/money';
import type { ChequeInfo, OrderPaymentStatus, PaymentMethodEntry } from './order-state';
import { isChequeLine, lineTotal } from './payment-lines';

export type PaymentSituation = {
  paid: number;
  left: number;
  currentRemainingAmount: number;
  initialPayment: number;
  paymentStatus: OrderPaymentStatus;
  badges: ('Pagado' | 'Pendiente de pago' | 'Debes dar vuelto')[];
  /** "Vuelto:", when the payments pass the amount due. */
  change: number | undefined;
};

/** Cheques count at their face amount; the cheque line's own amount does not count. */
export function amountPaid(lines: readonly PaymentMethodEntry[], cheques: readonly ChequeInfo[]): number {
  return sumMoney([...lines.filter((line) => !isChequeLine(line)).map(lineTotal), ...cheques.map((cheque) => cheque.amount)]);
}

export function paymentSituation(due: number, lines: readonly PaymentMethodEntry[], cheques: readonly ChequeInfo[]): PaymentSituation {
  const paid = amountPaid(lines, cheques);
  const leftCents = toCents(due) - toCents(paid);
  const left = leftCents / 100;
  const paymentStatus: OrderPaymentStatus = toCents(paid) === 0 ? 'pending' : leftCents <= 0 ? 'paid' : 'partially-paid';
  return {
    paid,
    left,
    currentRemainingAmount: Math.max(0, left),
    initialPayment: paid,
    paymentStatus,
    badges: [leftCents <= 0 ? 'Pagado' : 'Pendiente de pago', ...(leftCents < 0 ? (['Debes dar vuelto'] as const) : [])],
    change: leftCents < 0 ? -left : undefined,
  };
}
