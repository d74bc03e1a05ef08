// The parts a supplier payment and a collection share: the body's amount,
// date, observations, payment lines and cheques read and checked, and a
// hand-made one-page PDF that the demo payments keep as their proof.

import { readAmountText } from './amount-text.mjs';

export const chequeCheckoutFeeMdId = 'sCVbcgYBHRjCN8';
const cents = (text) => Math.round(Number(text) * 100);
const dotText = (value) => (value / 100).toFixed(2);

/** An amount sent as "1.234,50" (or a number), in cents; undefined when unreadable. */
export function amountCentsOf(value) {
  if (typeof value === 'number') return Number.isFinite(value) ? Math.round(value * 100) : undefined;
  const read = readAmountText(value);
  return read === undefined ? undefined : cents(read);
}

/**
 * The body's payment fields checked: an amount above 0, lines that add up to
 * it, a cheque line covered exactly by its cheques. Answers the fields to
 * store and the cheques to take, or `{ error }`.
 */
export function readPaymentBody(body, dateField) {
  const amount = amountCentsOf(body?.amount);
  if (amount === undefined || amount <= 0) return { error: 'amount must be above 0' };
  if (!Array.isArray(body.paymentMethods) || body.paymentMethods.length === 0) return { error: 'paymentMethods must hold at least one line' };
  const lines = [];
  const cheques = [];
  for (const line of body.paymentMethods) {
    const lineCents = amountCentsOf(line?.amount);
    if (lineCents === undefined || lineCents < 0) return { error: 'A payment line amount must be 0 or more' };
    if (typeof line.checkoutFeeId !== 'string' || !line.checkoutFeeId) return { error: 'A payment line must name its method' };
    const checkInfo = Array.isArray(line.checkInfo) ? line.checkInfo : [];
    const isCheque = line.checkoutFeeMdId === chequeCheckoutFeeMdId || checkInfo.length > 0;
    if (isCheque) {
      if (checkInfo.length === 0) return { error: 'The cheque line must carry its cheques' };
      cheques.push({ line: lines.length, lineCents, entries: checkInfo });
    }
    lines.push({
      checkoutFeeName: String(line.checkoutFeeName ?? ''), checkoutFeeId: line.checkoutFeeId, checkoutFeeMdId: line.checkoutFeeMdId ?? null,
      checkoutFeePercentage: 0, amount: dotText(lineCents), checkoutFee: '0.00', taxesOverCheckoutFee: '0.00', totalAmount: dotText(lineCents), checkInfo: [],
    });
  }
  if (lines.reduce((sum, line) => sum + cents(line.amount), 0) !== amount) return { error: 'The payment lines must add up to the amount' };
  const date = body[dateField];
  if (date !== undefined && date !== null && Number.isNaN(Date.parse(date))) return { error: `${dateField} must be a date` };
  const observations = body.observations && typeof body.observations.message === 'string' && body.observations.message.trim() ? body.observations : null;
  const proof = typeof body.proofOfPayment === 'string' && body.proofOfPayment ? body.proofOfPayment : null;
  return { amount, lines, cheques, date: date ?? null, observations, proof };
}

/** The stored cheque of a line: the page's entry with its amount as a dot text. */
export function storedCheque(entry, row) {
  if (row) return { checkNumber: row.checkNumber, checkType: row.checkType, amount: row.amount, bankMdId: row.bankMdId, bank: row.rel_bank?.name ?? '', dueDate: row.dueDate, checkId: row.id };
  return { checkNumber: entry.checkNumber, checkType: entry.checkType, amount: dotText(amountCentsOf(entry.amount)), bankMdId: entry.bankMdId, bank: String(entry.bank ?? ''), dueDate: entry.dueDate, checkId: null };
}

/** A minimal valid one-page PDF with a line of text. */
export function onePagePdf(text) {
  const stream = `BT /F1 18 Tf 72 720 Td (${text.replace(/[()\\]/g, '')}) Tj ET`;
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
    `<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let pdf = '%PDF-1.4\n';
  const offsets = objects.map((body, index) => {
    const offset = pdf.length;
    pdf += `${index + 1} 0 obj\n${body}\nendobj\n`;
    return offset;
  });
  const xref = pdf.length;
  pdf += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${offsets.map((offset) => `${String(offset).padStart(10, '0')} 00000 n \n`).join('')}`;
  pdf += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(pdf, 'latin1');
}

/** Files the demo payments point at, served by the image store like uploaded ones. */
export const demoProofPath = 'biz-almacen/deposit/comprobante-demo.pdf';
export const demoProofFiles = new Map([[demoProofPath, { type: 'application/pdf', bytes: onePagePdf('Comprobante de pago (demo) - Almacen Don Pepe') }]]);
