// What the bodies of the treasury's calls (supplier payments, collections,
// expenses, commission advances) write alike: the payment lines and the
// author's note. Each call keeps its own cheque shape and key order.

import { formatAmount } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from '../sales/order-state';
import { isChequeLine } from '../sales/payment-lines';

/** Payment lines as the treasury calls take them: no surcharge, amounts as texts, the cheques on the cheque line. */
export function treasuryLinesBody(lines: readonly PaymentMethodEntry[], cheques: readonly ChequeInfo[], chequeBody: (cheque: ChequeInfo) => unknown) {
  return lines.map((line) => ({
    checkoutFeeName: line.checkoutFeeName,
    checkoutFeeId: line.checkoutFeeId,
    checkoutFeeMdId: line.checkoutFeeMdId,
    checkoutFeePercentage: 0,
    amount: formatAmount(line.amount),
    checkoutFee: '0',
    taxesOverCheckoutFee: '0,00',
    totalAmount: formatAmount(line.amount),
    checkInfo: isChequeLine(line) ? cheques.map(chequeBody) : [],
  }));
}

export type NoteAuthor = { id: string; name?: string | null; lastName?: string | null };

/** `observations` with the trimmed message and who wrote it when, or nothing without a message. */
export function observationsOf(text: string, author: NoteAuthor, now: Date) {
  const message = text.trim();
  if (!message) return {};
  return { observations: { message, createdAt: now.toISOString(), createdByName: [author.name, author.lastName].filter(Boolean).join(' '), createdBy: author.id } };
}
