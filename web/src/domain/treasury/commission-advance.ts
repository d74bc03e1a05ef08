// Paying an employee's commissions on completed reservations in one payment:
// the total in cents, when "Pagar comisiones" may be pressed, and the body.

import { parseApiAmount, sumMoney, toCents } from '@/lib/format/money';
import type { ChequeInfo, PaymentMethodEntry } from '../sales/order-state';
import { isChequeLine } from '../sales/payment-lines';
import { observationsOf, type NoteAuthor } from './body-parts';
import { expenseLinesBody } from './expense-form';

export type CommissionReservation = { id: string; commissionAmount?: unknown };

/** Σ of the chosen reservations' commissions, in cents. */
export const commissionTotalCents = (reservations: readonly CommissionReservation[]) => reservations.reduce((sum, row) => sum + toCents(parseApiAmount(row.commissionAmount)), 0);

export type CommissionDraft = {
  reservations: readonly CommissionReservation[];
  employeeId: string;
  warehouseId: string;
  observation: string;
  lines: readonly PaymentMethodEntry[];
  cheques: readonly ChequeInfo[];
};

/**
 * Whether the payment may be sent: reservations, an employee, a shop with an
 * open desk, and lines that add up to the total with the cheque line covered
 * by its cheques, as an expense asks.
 */
export function mayPayCommissions(draft: CommissionDraft, hasOpenDesk: boolean | undefined): boolean {
  if (draft.reservations.length === 0 || !draft.employeeId || !draft.warehouseId || draft.lines.length === 0 || hasOpenDesk !== true) return false;
  const total = commissionTotalCents(draft.reservations);
  if (toCents(sumMoney(draft.lines.map((line) => line.amount))) !== total) return false;
  const chequeLine = draft.lines.find(isChequeLine);
  return toCents(chequeLine?.amount ?? 0) === toCents(sumMoney(draft.cheques.map((cheque) => cheque.amount)));
}

export function commissionBody(draft: CommissionDraft, author: NoteAuthor, now = new Date()) {
  return {
    warehouseId: draft.warehouseId,
    employeeId: draft.employeeId,
    totalCommission: commissionTotalCents(draft.reservations) / 100,
    reservationIds: draft.reservations.map((row) => row.id),
    paymentMethods: expenseLinesBody(draft.lines, draft.cheques),
    ...observationsOf(draft.observation, author, now),
  };
}
