// Cheques received with the cheque payment line: they may cover that line's
// total and no more.

import { parseMoney, sumMoney, toCents } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from './order-state';
import { lineTotal } from './payment-lines';

export const chequeFieldsMissingText = 'Por favor, complete todos los campos.';

/** What one more cheque may be worth: the cheque line's total less the cheques already added, never below 0. */
export function chequeCap(chequeLine: PaymentMethodEntry, cheques: readonly ChequeInfo[]): number {
  return Math.max(0, sumMoney([lineTotal(chequeLine), -sumMoney(cheques.map((cheque) => cheque.amount))]));
}

/** A typed amount above the cap becomes the cap; below 0 it is 0. */
export function cappedChequeAmount(typed: unknown, cap: number): number {
  const amount = Math.max(0, parseMoney(typed));
  return toCents(amount) > toCents(cap) ? cap : amount;
}

export type ChequeDraft = Partial<Omit<ChequeInfo, 'amount'>> & { amount?: unknown };

/** The cheque to add, or the text that asks for the missing fields. */
export function completeCheque(draft: ChequeDraft, cap: number): { cheque: ChequeInfo } | { error: string } {
  const amount = cappedChequeAmount(draft.amount, cap);
  const filled = [draft.checkNumber, draft.checkType, draft.bankMdId, draft.dueDate].every((value) => !!String(value ?? '').trim());
  if (!filled || toCents(amount) === 0) return { error: chequeFieldsMissingText };
  return {
    cheque: {
      checkNumber: String(draft.checkNumber).trim(),
      checkType: draft.checkType ?? 'paper-check',
      amount,
      bankMdId: draft.bankMdId ?? '',
      bank: draft.bank ?? '',
      dueDate: draft.dueDate ?? '',
      checkId: draft.checkId ?? null,
    },
  };
}

/**
 * Takes out the cheque at `index`. Cheque numbers are the banks' own, so two
 * cheques of different banks can share one: removing by number took both.
 */
export const removeCheque = (cheques: readonly ChequeInfo[], index: number) => cheques.filter((_, at) => at !== index);
