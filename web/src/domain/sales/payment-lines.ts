// Payment lines: what is paid with each method, its surcharge and the
// order's taxes on that surcharge.

import { formatMoney, parseMoney, sumMoney } from '@/lib/format/money';
import { chequeCheckoutFeeMdId } from '@/lib/config';
import { parsePercent } from '@/lib/format/percent';
import type { OrderTax, PaymentMethodEntry } from './order-state';
import { orderPercent } from './order-totals';
import type { CheckoutFee } from './pricing-records';

/** What a line pays in all: amount, surcharge and taxes on the surcharge. */
export const lineTotal = (line: Pick<PaymentMethodEntry, 'amount' | 'checkoutFee' | 'taxesOverCheckoutFee'>) =>
  sumMoney([line.amount, line.checkoutFee, line.taxesOverCheckoutFee]);

export const isChequeLine = (line: Pick<PaymentMethodEntry, 'checkoutFeeMdId'>) => line.checkoutFeeMdId === chequeCheckoutFeeMdId;

/** A surcharge may pass 100 % (long instalment plans) but never lowers the price. */
export const surchargeRate = (rate: unknown) => Math.max(0, parsePercent(rate));

/** A line for an amount (never below 0), its surcharge worked from it. */
export function paymentLine(method: CheckoutFee, amount: number, taxes: readonly OrderTax[]): PaymentMethodEntry {
  const paid = Math.max(0, parseMoney(amount));
  const rate = surchargeRate(method.rate);
  const checkoutFee = (paid * rate) / 100;
  const taxesOverCheckoutFee = taxes.reduce((sum, tax) => sum + (checkoutFee * orderPercent(tax.percentage)) / 100, 0);
  return {
    ...method,
    checkoutFeeName: method.name,
    checkoutFeeId: method.id,
    checkoutFeePercentage: rate,
    checkoutFeeMdId: method.checkoutFeeMdId ?? null,
    amount: paid,
    checkoutFee,
    taxes: [...taxes],
    taxesOverCheckoutFee,
    totalAmount: paid + checkoutFee + taxesOverCheckoutFee,
  };
}

/**
 * Ticking a method: it takes what the other lines leave of the amount due,
 * and 0 when they already cover it (never a negative payment).
 */
export function addPaymentLine(lines: readonly PaymentMethodEntry[], method: CheckoutFee, due: number, taxes: readonly OrderTax[]): PaymentMethodEntry[] {
  const covered = sumMoney(lines.map(lineTotal));
  return [...lines, paymentLine(method, Math.max(0, sumMoney([due, -covered])), taxes)];
}

/** A typed amount on one line; the other lines stay as they are. */
export function editPaymentAmount(lines: readonly PaymentMethodEntry[], checkoutFeeId: string, typed: unknown): PaymentMethodEntry[] {
  return lines.map((line) =>
    line.checkoutFeeId === checkoutFeeId
      ? paymentLine(
          { ...line, id: line.checkoutFeeId, name: line.checkoutFeeName, rate: line.checkoutFeePercentage, checkoutFeeMdId: line.checkoutFeeMdId },
          Math.max(0, parseMoney(typed)),
          line.taxes,
        )
      : line,
  );
}

/** Unticking; the cheque line takes its cheques with it. */
export function removePaymentLine(lines: readonly PaymentMethodEntry[], checkoutFeeId: string) {
  const line = lines.find((item) => item.checkoutFeeId === checkoutFeeId);
  return { paymentMethods: lines.filter((item) => item.checkoutFeeId !== checkoutFeeId), clearsCheques: !!line && isChequeLine(line) };
}

/** "+ recargo de {amount}, debe abonar: {total}" for a line with a surcharge. */
export function surchargeNote(line: PaymentMethodEntry): { surcharge: string; total: string } | undefined {
  const surcharge = sumMoney([line.checkoutFee, line.taxesOverCheckoutFee]);
  if (surcharge <= 0) return undefined;
  return { surcharge: `+ recargo de ${formatMoney(surcharge)}`, total: `, debe abonar: ${formatMoney(lineTotal(line))}` };
}
