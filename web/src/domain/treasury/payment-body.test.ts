import { describe, expect, it } from 'vitest';
import type { ChequeInfo } from '../sales/order-state';
import type { CheckoutFee } from '../sales/pricing-records';
import { collectionBody, supplierPaymentBody, type PaymentDraft } from './payment-body';
import { addTreasuryLine, editTreasuryLine } from './payment-lines';

const cash = { id: 'cf-efectivo', name: 'Efectivo', checkoutFeeMdId: 'md-cash', rate: 0 } as unknown as CheckoutFee;
const chequeMethod = { id: 'cf-cheque', name: 'Cheque', checkoutFeeMdId: 'sCVbcgYBHRjCN8', rate: 0 } as unknown as CheckoutFee;
const lines = editTreasuryLine(addTreasuryLine(addTreasuryLine([], cash, '1.000,00'), chequeMethod, '1.000,00'), 'cf-efectivo', '600,00').map((line) =>
  line.checkoutFeeId === 'cf-cheque' ? editTreasuryLine([line], 'cf-cheque', '400,00')[0]! : line,
);
const received: ChequeInfo = { checkNumber: '40012345', checkType: 'paper-check', amount: 350, bankMdId: 'bank-galicia', bank: 'Banco Galicia', dueDate: '2030-01-10T00:00:00', checkId: 'chk-350' };
const own: ChequeInfo = { checkNumber: '777', checkType: 'e-check', amount: 50, bankMdId: 'bank-nacion', bank: 'Banco Nación', dueDate: '2030-02-01T00:00:00', checkId: null };
const user = { id: 'usr-owner', name: 'Laura', lastName: 'Giménez' };
const now = new Date('2026-03-05T13:00:00.000Z');
const context = { user, now, startOfDay: (day: string) => `${day}T00:00:00` };
const draft = (fields: Partial<PaymentDraft> = {}): PaymentDraft => ({ warehouseId: 'wh-centro', amount: '1.000,00', date: '', observations: '', lines, cheques: [received, own], proofPath: null, ...fields });

describe('the registration bodies', () => {
  it('a supplier payment of 1.000,00: cash 600,00 and the cheques 350,00 + 50,00 as texts, no date, no observations, no proof', () => {
    const body = supplierPaymentBody({ ...draft(), supplierId: 'sup-distrinorte' }, context);
    expect(Object.keys(body)).toEqual(['supplierId', 'warehouseId', 'amount', 'paymentMethods']);
    expect(body.amount).toBe('1.000,00');
    expect(body.paymentMethods).toEqual([
      { checkoutFeeName: 'Efectivo', checkoutFeeId: 'cf-efectivo', checkoutFeeMdId: 'md-cash', checkoutFeePercentage: 0, amount: '600,00', checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: '600,00', checkInfo: [] },
      {
        checkoutFeeName: 'Cheque', checkoutFeeId: 'cf-cheque', checkoutFeeMdId: 'sCVbcgYBHRjCN8', checkoutFeePercentage: 0, amount: '400,00', checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: '400,00',
        checkInfo: [
          { checkNumber: '40012345', checkType: 'paper-check', bank: 'Banco Galicia', bankMdId: 'bank-galicia', amount: '350,00', checkId: 'chk-350', dueDate: '2030-01-10T00:00:00' },
          { checkNumber: '777', checkType: 'e-check', bank: 'Banco Nación', bankMdId: 'bank-nacion', amount: '50,00', checkId: null, dueDate: '2030-02-01T00:00:00' },
        ],
      },
    ]);
  });

  it('the date only when chosen, the observations only with a message, the proof only with a file', () => {
    const body = supplierPaymentBody({ ...draft({ date: '2026-03-09', observations: '  Pago parcial  ', proofPath: 'biz/deposit/abc' }), supplierId: 'sup-distrinorte' }, context);
    expect(body).toMatchObject({
      disbursementDate: '2026-03-09T00:00:00',
      observations: { message: 'Pago parcial', createdAt: '2026-03-05T13:00:00.000Z', createdByName: 'Laura Giménez', createdBy: 'usr-owner' },
      proofOfPayment: 'biz/deposit/abc',
    });
    expect(supplierPaymentBody({ ...draft({ observations: '   ' }), supplierId: 's' }, context)).not.toHaveProperty('observations');
  });

  it('a collection names the client, its buyer type and its author, and sends its cheques as entered', () => {
    const body = collectionBody({ ...draft({ cheques: [own], date: '2026-03-06' }), buyerId: 'buy-ana', buyerType: 'retail' }, context);
    expect(Object.keys(body)).toEqual(['buyerId', 'buyerType', 'warehouseId', 'amount', 'depositDate', 'createdBy', 'paymentMethods']);
    expect(body.createdBy).toBe('usr-owner');
    expect(body.paymentMethods[1]?.checkInfo).toEqual([own]);
  });
});
