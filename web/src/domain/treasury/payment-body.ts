// The bodies of POST "/disbursement/disbursements" (a supplier payment) and
// POST "/collection/deposits" (a collection), in the back office's key order.
// Amounts travel as "1.234,50" texts; the date only when one was chosen, the
// observations only with a message, the proof only with an uploaded file.

import { formatAmount, parseMoney } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from '../sales/order-state';
import { isChequeLine } from '../sales/payment-lines';

export type PaymentDraft = {
  warehouseId: string;
  /** As typed. */
  amount: string;
  /** "yyyy-MM-dd", or "" for today. */
  date: string;
  observations: string;
  lines: readonly PaymentMethodEntry[];
  cheques: readonly ChequeInfo[];
  proofPath: string | null;
};

export type PaymentAuthor = { id: string; name?: string | null; lastName?: string | null };
type Context = { user: PaymentAuthor; now: Date; startOfDay: (day: string) => string | null };

function observationsOf(text: string, { user, now }: Context) {
  const message = text.trim();
  if (!message) return {};
  return { observations: { message, createdAt: now.toISOString(), createdByName: [user.name, user.lastName].filter(Boolean).join(' '), createdBy: user.id } };
}

function linesOf(draft: PaymentDraft, cheque: (entry: ChequeInfo) => unknown) {
  return draft.lines.map((line) => ({
    checkoutFeeName: line.checkoutFeeName,
    checkoutFeeId: line.checkoutFeeId,
    checkoutFeeMdId: line.checkoutFeeMdId,
    checkoutFeePercentage: 0,
    amount: formatAmount(line.amount),
    checkoutFee: '0',
    taxesOverCheckoutFee: '0,00',
    totalAmount: formatAmount(line.amount),
    checkInfo: isChequeLine(line) ? draft.cheques.map(cheque) : [],
  }));
}

const dated = (key: string, draft: PaymentDraft, context: Context) => {
  const day = draft.date ? context.startOfDay(draft.date) : null;
  return day ? { [key]: day } : {};
};

/** A supplier's cheques, new or handed over, with their amounts re-sent as texts. */
const supplierCheque = (cheque: ChequeInfo) => ({
  checkNumber: cheque.checkNumber,
  checkType: cheque.checkType,
  bank: cheque.bank,
  bankMdId: cheque.bankMdId,
  amount: formatAmount(cheque.amount),
  checkId: cheque.checkId,
  dueDate: cheque.dueDate,
});

export function supplierPaymentBody(draft: PaymentDraft & { supplierId: string }, context: Context) {
  return {
    supplierId: draft.supplierId,
    warehouseId: draft.warehouseId,
    amount: formatAmount(parseMoney(draft.amount)),
    ...dated('disbursementDate', draft, context),
    ...observationsOf(draft.observations, context),
    paymentMethods: linesOf(draft, supplierCheque),
    ...(draft.proofPath ? { proofOfPayment: draft.proofPath } : {}),
  };
}

export function collectionBody(draft: PaymentDraft & { buyerId: string; buyerType: string }, context: Context) {
  return {
    buyerId: draft.buyerId,
    buyerType: draft.buyerType,
    warehouseId: draft.warehouseId,
    amount: formatAmount(parseMoney(draft.amount)),
    ...dated('depositDate', draft, context),
    createdBy: context.user.id,
    ...observationsOf(draft.observations, context),
    // A collection's cheques go as they were entered.
    paymentMethods: linesOf(draft, (cheque) => ({ ...cheque })),
    ...(draft.proofPath ? { proofOfPayment: draft.proofPath } : {}),
  };
}
