import { describe, expect, it } from 'vitest';
import type { ChequeInfo } from '@/domain/sales/order-state';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { addTreasuryLine, editTreasuryLine } from '@/domain/treasury/payment-lines';
import { emptyPaymentForm, mayCreatePayment, paymentFormSchema } from './payment-form';

const cash = { id: 'cf-efectivo', name: 'Efectivo', checkoutFeeMdId: 'md-cash', rate: 0 } as unknown as CheckoutFee;
const transfer = { id: 'cf-transferencia', name: 'Transferencia bancaria', checkoutFeeMdId: 'md-transfer', rate: 0 } as unknown as CheckoutFee;
const chequeMethod = { id: 'cf-cheque', name: 'Cheque', checkoutFeeMdId: 'sCVbcgYBHRjCN8', rate: 0 } as unknown as CheckoutFee;
const cheque = (amount: number, checkId: string | null = null): ChequeInfo => ({ checkNumber: String(amount), checkType: 'paper-check', amount, bankMdId: 'b', bank: 'B', dueDate: '2030-01-01T00:00:00', checkId });
const now = () => new Date(2026, 2, 5, 10);

describe('the registration form', () => {
  const messages = (flow: 'supplier' | 'client', values: Partial<typeof emptyPaymentForm>) => {
    const outcome = paymentFormSchema(flow, now).safeParse({ ...emptyPaymentForm, ...values });
    return outcome.success ? {} : Object.fromEntries(outcome.error.issues.map((issue) => [issue.path.join('.'), issue.message]));
  };

  it('asks for the counterpart, the shop, an amount above 0 and a payment method', () => {
    expect(messages('supplier', {})).toEqual({
      counterpartId: 'Debes seleccionar un proveedor',
      warehouseId: 'Debes seleccionar un local',
      amount: 'Este campo es requerido',
      paymentMethods: 'Debes elegir un método de pago',
    });
    expect(messages('client', {})).toMatchObject({ counterpartId: 'Este campo es requerido', buyerType: 'Este campo es requerido' });
    expect(messages('supplier', { amount: '-500,00' }).amount).toBe('El monto debe ser mayor a 0');
    expect(messages('supplier', { amount: '0,00' }).amount).toBe('El monto debe ser mayor a 0');
  });

  it.each([
    ['today', '2026-03-05', undefined],
    ['next week', '2026-03-12', undefined],
    ['not chosen', '', undefined],
    ['yesterday', '2026-03-04', 'La fecha no puede ser anterior a hoy'],
  ])('a payment dated %s', (_name, date, message) => {
    expect(messages('supplier', { date }).date).toBe(message);
  });

  it('"Crear pago" waits until 1.000,00 of cash 600,00 and cheques 400,00 is covered exactly, and takes 0,10 + 0,20 for 0,30', () => {
    const lines = editTreasuryLine(addTreasuryLine(addTreasuryLine([], cash, '1.000,00'), chequeMethod, '1.000,00'), 'cf-efectivo', '600,00');
    const withCheque = editTreasuryLine(lines, 'cf-cheque', '400,00');
    const values = { counterpartId: 'sup-distrinorte', warehouseId: 'wh-centro', amount: '1.000,00', paymentMethods: withCheque };
    expect(mayCreatePayment(values, [], false)).toBe(false);
    expect(mayCreatePayment(values, [cheque(350, 'chk-350')], false)).toBe(false);
    expect(mayCreatePayment(values, [cheque(350, 'chk-350'), cheque(50)], false)).toBe(true);
    expect(mayCreatePayment({ ...values, warehouseId: '' }, [cheque(350), cheque(50)], false)).toBe(false);
    expect(mayCreatePayment(values, [cheque(350), cheque(50)], true)).toBe(false);
    const cents = editTreasuryLine(editTreasuryLine(addTreasuryLine(addTreasuryLine([], cash, '0,30'), transfer, '0,30'), 'cf-efectivo', '0,10'), 'cf-transferencia', '0,20');
    expect(mayCreatePayment({ ...values, amount: '0,30', paymentMethods: cents }, [], false)).toBe(true);
  });
});
