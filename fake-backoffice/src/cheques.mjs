// Cheques (`treasury_treasury_checks`): every cheque received with a
// collection ("third-party", in the business's possession until given away)
// or issued with a supplier payment ("self-issued"). A supplier payment may
// hand over a received cheque: it turns "delivered" and names the payment.
// Cancelling the payment undoes what it did to its cheques.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { linkOne } from './relations.mjs';

const B1 = 'biz-almacen';
const chequeTypes = new Set(['paper-check', 'e-check']);

/** Local noon `offset` days from now, as an ISO instant. */
const dayFromNow = (now, offset) => new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, 12).toISOString();
const pad = (value) => String(value).padStart(2, '0');
/** The local day `offset` days from now as the page sends a due date: its midnight, without zone. */
export const dueDayFromNow = (now, offset) => {
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, 12);
  return `${day.getFullYear()}-${pad(day.getMonth() + 1)}-${pad(day.getDate())}T00:00:00.000`;
};

export function linkCheque(tables, row) {
  linkOne(row, 'rel_bank', tables, 'masterdata_banks', 'bankMdId');
  linkOne(row, 'rel_deposit', tables, 'collections_deposits', 'depositId');
  linkOne(row, 'rel_order', tables, 'orders_orders', 'orderId');
  linkOne(row, 'rel_disbursement', tables, 'disbursements_disbursements', 'disbursementId');
  linkOne(row, 'rel_expense', tables, 'treasury_expenses', 'expenseId');
  return row;
}

function chequeRow(fields) {
  return {
    id: `chk-${randomUUID()}`, businessId: B1, checkNumber: '', checkType: 'paper-check', origin: 'third-party', amount: '0.00', bankMdId: null, dueDate: null,
    status: 'not-expired', posession: 'in-possession', receivedAt: null, deliveredAt: null, depositId: null, orderId: null, disbursementId: null, expenseId: null,
    customReceiver: null, reasonCancellation: null, createdBy: 'usr-owner', updatedAt: null, updatedBy: null,
    ...fields,
  };
}

/**
 * Demo cheques: received ones in possession (350,00 from a sale, 1.500,00 with
 * a pending collection, 800,00 already past its due date), one received and
 * given to a supplier, and one the business issued.
 */
export function seedCheques(tables, now = new Date()) {
  const received = dayFromNow(now, -6);
  const rows = [
    chequeRow({ id: 'chk-350', checkNumber: '40012345', amount: '350.00', bankMdId: 'bank-galicia', dueDate: dueDayFromNow(now, 20), receivedAt: received, orderId: 'ord-2003' }),
    chequeRow({ id: 'chk-1500', checkNumber: '50077001', checkType: 'e-check', amount: '1500.00', bankMdId: 'bank-nacion', dueDate: dueDayFromNow(now, 35), receivedAt: dayFromNow(now, -2), depositId: 'dep-lucia' }),
    chequeRow({ id: 'chk-800', checkNumber: '30055511', amount: '800.00', bankMdId: 'bank-provincia', dueDate: dueDayFromNow(now, -3), status: 'expired', receivedAt: dayFromNow(now, -40), orderId: 'ord-2005' }),
    chequeRow({ id: 'chk-dado', checkNumber: '40099887', amount: '2000.00', bankMdId: 'bank-galicia', dueDate: dueDayFromNow(now, 10), receivedAt: dayFromNow(now, -30), posession: 'delivered', deliveredAt: dayFromNow(now, -9), orderId: 'ord-2005', disbursementId: 'dsb-ms-1' }),
    chequeRow({ id: 'chk-propio', checkNumber: '00012001', origin: 'self-issued', amount: '3000.00', bankMdId: 'bank-nacion', dueDate: dueDayFromNow(now, 15), receivedAt: dayFromNow(now, -9), posession: 'delivered', deliveredAt: dayFromNow(now, -9), disbursementId: 'dsb-ms-1' }),
  ];
  return rows.map((row) => linkCheque(tables, row));
}

/** A cheque of a payment body, read; an error text when it is not one. */
function readCheque(entry) {
  if (typeof entry?.checkId === 'string' && entry.checkId) return { checkId: entry.checkId };
  const amount = typeof entry?.amount === 'number' ? (entry.amount > 0 ? entry.amount.toFixed(2) : undefined) : readAmountText(entry?.amount);
  if (amount === undefined || Number(amount) <= 0) return { error: 'A cheque amount must be above 0' };
  if (typeof entry.checkNumber !== 'string' || !entry.checkNumber.trim()) return { error: 'checkNumber is required' };
  if (!chequeTypes.has(entry.checkType)) return { error: 'checkType must be "paper-check" or "e-check"' };
  if (typeof entry.bankMdId !== 'string' || !entry.bankMdId) return { error: 'bankMdId is required' };
  if (Number.isNaN(Date.parse(entry.dueDate))) return { error: 'dueDate must be a date' };
  return { cheque: { checkNumber: entry.checkNumber.trim(), checkType: entry.checkType, amount, bankMdId: entry.bankMdId, dueDate: entry.dueDate } };
}

/**
 * Checks the cheques of a payment before anything is written: new ones must
 * be whole, given-away ones in possession and not given twice. Answers
 * `{ apply(paymentId) }` or `{ error }`; the amounts are in cents.
 */
export function prepareCheques(tables, { businessId, accountId, side, cheques }) {
  const reads = [];
  const taken = new Set();
  for (const entry of cheques) {
    const read = readCheque(entry);
    if (read.error) return { error: read.error };
    if (read.checkId) {
      if (side !== 'supplier') return { error: 'Only a supplier payment may hand over a received cheque' };
      const row = (tables.treasury_treasury_checks ?? []).find((cheque) => cheque.id === read.checkId && cheque.businessId === businessId);
      if (!row || row.origin !== 'third-party' || row.posession !== 'in-possession' || taken.has(row.id)) return { error: 'The cheque is not in the business\'s possession' };
      taken.add(row.id);
      reads.push({ row, cents: Math.round(Number(row.amount) * 100) });
    } else reads.push({ cheque: read.cheque, cents: Math.round(Number(read.cheque.amount) * 100) });
  }
  const totalCents = reads.reduce((sum, entry) => sum + entry.cents, 0);
  /** Writes the cheques for the payment; answers the cheque rows, in the body's order. */
  const apply = (paymentId) => {
    const now = new Date().toISOString();
    return reads.map((entry) => {
      if (entry.row) return Object.assign(entry.row, { posession: 'delivered', deliveredAt: now, disbursementId: paymentId, updatedAt: now, updatedBy: accountId });
      const link = side === 'supplier' ? { origin: 'self-issued', posession: 'delivered', deliveredAt: now, disbursementId: paymentId } : { origin: 'third-party', posession: 'in-possession', depositId: paymentId };
      const row = linkCheque(tables, chequeRow({ ...entry.cheque, businessId, receivedAt: now, createdBy: accountId, updatedAt: now, ...link }));
      tables.treasury_treasury_checks.push(row);
      return row;
    });
  };
  return { apply, totalCents };
}

/** A cancelled payment's cheques: received ones it gave away come back, the ones it brought or issued are cancelled. */
export function releaseCheques(tables, { disbursementId, depositId, accountId }) {
  const now = new Date().toISOString();
  for (const row of tables.treasury_treasury_checks ?? []) {
    if (disbursementId && row.disbursementId === disbursementId) {
      if (row.origin === 'third-party') Object.assign(row, { posession: 'in-possession', deliveredAt: null, disbursementId: null, updatedAt: now, updatedBy: accountId });
      else Object.assign(row, { posession: 'cancelled', status: 'cancelled', reasonCancellation: 'Pago cancelado', updatedAt: now, updatedBy: accountId });
    }
    if (depositId && row.depositId === depositId && row.posession === 'in-possession') {
      Object.assign(row, { posession: 'cancelled', status: 'cancelled', reasonCancellation: 'Cobro cancelado', updatedAt: now, updatedBy: accountId });
    }
  }
}
