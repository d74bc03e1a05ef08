// The expense form's rules: what the chosen shop's desk says, when the form
// may be sent, and the bodies of the create and edit calls. Amounts are
// compared in whole cents and travel as "1.234,50" texts.

import { differenceInCalendarDays, formatDistance } from 'date-fns';
import { es } from 'date-fns/locale';
import { formatAmount, parseMoney, sumMoney, toCents } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from '../sales/order-state';
import { isChequeLine } from '../sales/payment-lines';
import { treasuryLinesBody } from './body-parts';
import { readInstant } from '@/lib/format/dates';

export type ExpenseDeskNotices = { closed: boolean; texts: string[] };

/**
 * The notices of the chosen shop's desk. Opened on the calendar day before
 * today and opened more than a day ago are told apart, so a desk opened
 * yesterday morning and seen today after that hour shows both.
 */
export function expenseDeskNotices(openedAt: string | null | undefined, hasOpenDesk: boolean | undefined, now: Date = new Date()): ExpenseDeskNotices {
  if (hasOpenDesk === undefined) return { closed: false, texts: [] };
  if (!hasOpenDesk) return { closed: true, texts: ['La caja de este local está cerrada.'] };
  const opened = readInstant(openedAt);
  if (!opened) return { closed: false, texts: [] };
  const texts: string[] = [];
  if (differenceInCalendarDays(now, opened) === 1) texts.push('La caja de este local fue abierta el día de ayer.');
  if (now.getTime() - opened.getTime() > 24 * 60 * 60 * 1000) {
    texts.push(`La caja de este local fue abierta ${formatDistance(opened, now, { locale: es, addSuffix: true, includeSeconds: true })}.`);
  }
  return { closed: false, texts };
}

export type ExpenseDraft = {
  warehouseId: string;
  employeeId: string;
  employeeName: string;
  typeId: string;
  type: string;
  description: string;
  /** As typed. */
  amount: string;
  lines: readonly PaymentMethodEntry[];
  cheques: readonly ChequeInfo[];
};

/** Why "Agregar gasto" / "Guardar cambios" is held, or null when it may be pressed. */
export function expenseBlock(draft: ExpenseDraft, hasOpenDesk: boolean | undefined): string | null {
  if (toCents(parseMoney(draft.amount)) <= 0) return 'El monto debe ser mayor a cero';
  if (!draft.warehouseId) return 'Debes elegir un local';
  if (!draft.typeId) return 'Debes elegir un tipo de gasto';
  if (draft.lines.length === 0) return 'Debes elegir un método de pago';
  if (toCents(sumMoney(draft.lines.map((line) => line.amount))) !== toCents(parseMoney(draft.amount))) return 'Los métodos de pago deben sumar el monto del gasto';
  const chequeLine = draft.lines.find(isChequeLine);
  if (toCents(chequeLine?.amount ?? 0) !== toCents(sumMoney(draft.cheques.map((cheque) => cheque.amount)))) return 'Los cheques deben cubrir la línea de cheques';
  if (hasOpenDesk !== true) return 'El local no tiene una caja abierta';
  return null;
}

/** An expense's cheques, their amounts as texts; a new cheque goes with a null id. */
const expenseCheque = (cheque: ChequeInfo) => ({
  checkNumber: cheque.checkNumber,
  bankMdId: cheque.bankMdId,
  bank: cheque.bank,
  amount: formatAmount(cheque.amount),
  dueDate: cheque.dueDate,
  checkType: cheque.checkType,
  checkId: cheque.checkId ?? null,
});

/** The lines of an expense, and of a commission advance, which takes its cheques alike. */
export const expenseLinesBody = (lines: readonly PaymentMethodEntry[], cheques: readonly ChequeInfo[]) => treasuryLinesBody(lines, cheques, expenseCheque);

const employeeOf = (draft: ExpenseDraft) => (draft.employeeId ? { employeeId: draft.employeeId, employeeName: draft.employeeName } : {});
const descriptionOf = (draft: ExpenseDraft) => (draft.description.trim() ? { description: draft.description.trim() } : {});

export function newExpenseBody(draft: ExpenseDraft, proofPath: string | null) {
  return {
    warehouseId: draft.warehouseId,
    typeId: draft.typeId,
    mdId: draft.typeId,
    type: draft.type,
    ...employeeOf(draft),
    ...descriptionOf(draft),
    amount: formatAmount(parseMoney(draft.amount)),
    paymentMethods: expenseLinesBody(draft.lines, draft.cheques),
    ...(proofPath ? { proofOfPurchase: proofPath } : {}),
  };
}

/** The edit carries no shop; the proof is the new upload, else the one the expense has. */
export function editedExpenseBody(draft: ExpenseDraft, proofPath: string | null, currentProof: string | null) {
  const proof = proofPath ?? currentProof;
  return {
    employeeId: draft.employeeId || null,
    employeeName: draft.employeeId ? draft.employeeName : null,
    ...descriptionOf(draft),
    typeId: draft.typeId,
    type: draft.type,
    amount: formatAmount(parseMoney(draft.amount)),
    paymentMethods: expenseLinesBody(draft.lines, draft.cheques),
    ...(proof ? { proofOfPurchase: proof } : {}),
  };
}
