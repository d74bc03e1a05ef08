// The bodies of POST "/disbursement/disbursements" (a supplier payment) and
// POST "/collection/deposits" (a collection), in the back office's key order.
// Amounts travel as "1.234,50" texts; the date only when one was chosen, the
// observations only with a message, the proof only with an uploaded file.

import { formatAmount, parseMoney } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from '../sales/order-state';
import { observationsOf, treasuryLinesBody, type NoteAuthor } from './body-parts';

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

export type PaymentAuthor = NoteAuthor;
type Context = { user: PaymentAuthor; now: Date; startOfDay: (day: string) => string | null };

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
    ...observationsOf(draft.observations, context.user, context.now),
    paymentMethods: treasuryLinesBody(draft.lines, draft.cheques, supplierCheque),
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
    ...observationsOf(draft.observations, context.user, context.now),
    // A collection's cheques go as they were entered.
    paymentMethods: treasuryLinesBody(draft.lines, draft.cheques, (cheque) => ({ ...cheque })),
    ...(draft.proofPath ? { proofOfPayment: draft.proofPath } : {}),
  };
}
