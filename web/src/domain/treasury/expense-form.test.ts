import { describe, expect, it } from 'vitest';
import type { PaymentMethodEntry } from '../sales/order-state';
import { editedExpenseBody, expenseBlock, expenseDeskNotices, newExpenseBody, type ExpenseDraft } from './expense-form';

const now = new Date(2026, 2, 10, 10, 0, 0);
const line = (checkoutFeeId: string, amount: number, checkoutFeeMdId: string | null = null) =>
  ({ checkoutFeeId, checkoutFeeName: checkoutFeeId, checkoutFeeMdId, checkoutFeePercentage: 0, amount, checkoutFee: 0, taxesOverCheckoutFee: 0, totalAmount: amount, checkInfo: [] }) as unknown as PaymentMethodEntry;
const cheque = { checkNumber: '777', checkType: 'paper-check' as const, amount: 200, bankMdId: 'bank-nacion', bank: 'Banco Nación', dueDate: '2026-04-01T12:00:00', checkId: null };
const draft = (fields: Partial<ExpenseDraft> = {}): ExpenseDraft => ({
  warehouseId: 'wh-centro',
  employeeId: '',
  employeeName: '',
  typeId: 'mde-servicios',
  type: 'Servicios',
  description: '',
  amount: '500,00',
  lines: [line('cf-efectivo', 300), line('cf-cheque', 200, 'sCVbcgYBHRjCN8')],
  cheques: [cheque],
  ...fields,
});

describe('the expense form', () => {
  it.each([
    ['opened yesterday at 08:00, seen at 10:00: both notices', new Date(2026, 2, 9, 8).toISOString(), true, { closed: false, texts: ['La caja de este local fue abierta el día de ayer.', 'La caja de este local fue abierta hace 1 día.'] }],
    ['opened yesterday at 20:00: only yesterday', new Date(2026, 2, 9, 20).toISOString(), true, { closed: false, texts: ['La caja de este local fue abierta el día de ayer.'] }],
    ['opened three days ago: only how long', new Date(2026, 2, 7, 9).toISOString(), true, { closed: false, texts: ['La caja de este local fue abierta hace 3 días.'] }],
    ['opened this morning: none', new Date(2026, 2, 10, 8).toISOString(), true, { closed: false, texts: [] }],
    ['no open desk: closed', null, false, { closed: true, texts: ['La caja de este local está cerrada.'] }],
    ['still reading: nothing', null, undefined, { closed: false, texts: [] }],
  ])('%s', (_, openedAt, hasOpenDesk, expected) => {
    expect(expenseDeskNotices(openedAt, hasOpenDesk, now)).toEqual(expected);
  });

  it.each([
    ['ready', draft(), true, null],
    ['a negative amount', draft({ amount: '-500,00', lines: [line('cf-efectivo', -500)], cheques: [] }), true, 'El monto debe ser mayor a cero'],
    ['lines short of the amount', draft({ lines: [line('cf-efectivo', 300)], cheques: [] }), true, 'Los métodos de pago deben sumar el monto del gasto'],
    ['cheques short of their line', draft({ cheques: [{ ...cheque, amount: 199.99 }] }), true, 'Los cheques deben cubrir la línea de cheques'],
    ['a cheque line without its cheques (an edit before entering them again)', draft({ cheques: [] }), true, 'Los cheques deben cubrir la línea de cheques'],
    ['a shop whose desk is closed', draft(), false, 'El local no tiene una caja abierta'],
    ['a shop whose desk is still being read', draft(), undefined, 'El local no tiene una caja abierta'],
  ])('holds the button for %s', (_, subject, hasOpenDesk, expected) => {
    expect(expenseBlock(subject, hasOpenDesk)).toBe(expected);
  });

  it('sends amounts as texts, the employee and description only when set, and no shop on an edit', () => {
    const created = newExpenseBody(draft({ description: '  Luz  ' }), 'biz/deposit/f.pdf');
    expect(created).toMatchObject({ warehouseId: 'wh-centro', typeId: 'mde-servicios', mdId: 'mde-servicios', amount: '500,00', description: 'Luz', proofOfPurchase: 'biz/deposit/f.pdf' });
    expect(created).not.toHaveProperty('employeeId');
    expect(created.paymentMethods[1].checkInfo).toEqual([{ checkNumber: '777', bankMdId: 'bank-nacion', bank: 'Banco Nación', amount: '200,00', dueDate: '2026-04-01T12:00:00', checkType: 'paper-check', checkId: null }]);
    expect(created.paymentMethods[0]).toMatchObject({ amount: '300,00', checkoutFee: '0', taxesOverCheckoutFee: '0,00', totalAmount: '300,00', checkInfo: [] });
    const edited = editedExpenseBody(draft({ employeeId: 'emp-pablo', employeeName: 'Pablo Ríos' }), null, 'biz/deposit/old.pdf');
    expect(edited).not.toHaveProperty('warehouseId');
    expect(edited).toMatchObject({ employeeId: 'emp-pablo', employeeName: 'Pablo Ríos', proofOfPurchase: 'biz/deposit/old.pdf' });
  });
});
