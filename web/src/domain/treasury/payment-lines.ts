// Payment lines of money moving outside a sale (supplier payments,
// collections, expenses): the sale's lines without surcharge, so a line's
// total is what is paid with it.

import { formatMoney, parseMoney, sumMoney, toCents } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from '../sales/order-state';
import { isChequeLine, paymentLine, removePaymentLine } from '../sales/payment-lines';
import type { CheckoutFee } from '../sales/pricing-records';

/** A line for an amount (never below 0) with no surcharge and no taxes on it. */
export function treasuryLine(method: CheckoutFee, amount: unknown): PaymentMethodEntry {
  const line = paymentLine({ ...method, rate: 0 }, Math.max(0, parseMoney(amount)), []);
  return { ...line, checkoutFeePercentage: 0, checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: line.amount };
}

const linesSum = (lines: readonly PaymentMethodEntry[]) => sumMoney(lines.map((line) => line.amount));

/** Ticking a method: it takes what the other lines leave of the payment's amount, never below 0. */
export function addTreasuryLine(lines: readonly PaymentMethodEntry[], method: CheckoutFee, paymentAmount: unknown): PaymentMethodEntry[] {
  return [...lines, treasuryLine(method, Math.max(0, sumMoney([parseMoney(paymentAmount), -linesSum(lines)])))];
}

/** "Monto a pagar con {name}" typed on one line. */
export function editTreasuryLine(lines: readonly PaymentMethodEntry[], checkoutFeeId: string, typed: unknown): PaymentMethodEntry[] {
  return lines.map((line) =>
    line.checkoutFeeId === checkoutFeeId ? treasuryLine({ ...line, id: line.checkoutFeeId, name: line.checkoutFeeName, checkoutFeeMdId: line.checkoutFeeMdId } as CheckoutFee, typed) : line,
  );
}

/** Unticking; the cheque line takes its cheques with it. */
export const removeTreasuryLine = removePaymentLine;

export const chequeLineOf = (lines: readonly PaymentMethodEntry[]) => lines.find(isChequeLine);
export const chequesSum = (cheques: readonly Pick<ChequeInfo, 'amount'>[]) => sumMoney(cheques.map((cheque) => cheque.amount));

/** The lines add up to the payment's amount, to the cent. */
export const linesCoverAmount = (paymentAmount: unknown, lines: readonly PaymentMethodEntry[]) => toCents(linesSum(lines)) === toCents(parseMoney(paymentAmount));

/** The cheque line (0 without one) equals the cheques added, to the cent. */
export function chequesMatchLine(lines: readonly PaymentMethodEntry[], cheques: readonly Pick<ChequeInfo, 'amount'>[]): boolean {
  const line = chequeLineOf(lines);
  return toCents(line ? line.amount : 0) === toCents(chequesSum(cheques));
}

export type TreasuryWarning = { variant: 'warning' | 'destructive'; text: string; detail?: string };

/**
 * The coverage warnings under the lines, shown only while the cheque line
 * exists, and the form's own error for the lines. Every comparison is in
 * whole cents.
 */
export function treasuryPaymentWarnings(
  paymentAmount: unknown,
  lines: readonly PaymentMethodEntry[],
  cheques: readonly Pick<ChequeInfo, 'amount'>[],
  linesError?: string,
): TreasuryWarning[] {
  const warnings: TreasuryWarning[] = [];
  const chequeLine = chequeLineOf(lines);
  if (chequeLine) {
    const amount = parseMoney(paymentAmount);
    const total = linesSum(lines);
    const sum = chequesSum(cheques);
    const show = formatMoney;
    if (toCents(total) > toCents(amount)) warnings.push({ variant: 'warning', text: `El monto total (${show(amount)}) ha sido excedido. Revisa los montos de los métodos de pago que has agregado.` });
    if (toCents(total) < toCents(amount)) warnings.push({ variant: 'warning', text: `El monto total (${show(amount)}) no ha sido cubierto con los métodos de pago ingresados.` });
    const lineCents = toCents(chequeLine.amount);
    if (toCents(sum) > lineCents) {
      warnings.push({
        variant: 'warning',
        text: `Los cheques ingresados suman un monto (${show(sum)}) mayor al monto a pagar con cheque (${show(parseMoney(chequeLine.amount))}). Ajusta el monto a pagar con cheque o revisa los montos de cada cheque y ajústalos para que coincidan con el monto.`,
      });
    }
    if (cheques.length > 0 && toCents(sum) < lineCents) {
      warnings.push({
        variant: 'warning',
        text: `La suma de los cheques ingresados (${show(sum)}) es menor al monto total a pagar con cheques (${show(parseMoney(chequeLine.amount))}).`,
        detail: `Debes agregar uno o más cheques por un total de: ${show(sumMoney([chequeLine.amount, -sum]))}`,
      });
    }
  }
  if (linesError) warnings.push({ variant: 'destructive', text: `Error en los métodos de pago: ${linesError}` });
  return warnings;
}
