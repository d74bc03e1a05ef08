import { describe, expect, it } from 'vitest';
import type { CheckoutFee } from '../sales/pricing-records';
import { clientDebtCents, supplierDebtCents } from './debts';
import { allocatedAmount, allocatedPercent } from './payment-figures';
import { addTreasuryLine, chequesMatchLine, editTreasuryLine, linesCoverAmount, removeTreasuryLine, treasuryPaymentWarnings } from './payment-lines';

const method = (id: string, name: string, checkoutFeeMdId: string, rate = 0) => ({ id, name, checkoutFeeMdId, rate, icon: null }) as unknown as CheckoutFee;
const cash = method('cf-efectivo', 'Efectivo', 'md-cash');
const card = method('cf-credito', 'Tarjeta de crédito', 'md-card', 15);
const cheque = method('cf-cheque', 'Cheque', 'sCVbcgYBHRjCN8');
const chequeOf = (amount: number) => ({ amount });

describe('payment lines without surcharge', () => {
  it('a ticked method takes what the others leave, carries no surcharge even when the method has one, and never goes below 0', () => {
    let lines = addTreasuryLine([], cash, '1.000,00');
    lines = editTreasuryLine(lines, 'cf-efectivo', '600,00');
    lines = addTreasuryLine(lines, card, '1.000,00');
    expect(lines.map((line) => [line.checkoutFeeName, line.amount, line.checkoutFeePercentage, line.checkoutFee, line.taxesOverCheckoutFee, line.totalAmount])).toEqual([
      ['Efectivo', 600, 0, '0', '0,00', 600],
      ['Tarjeta de crédito', 400, 0, '0', '0,00', 400],
    ]);
    expect(addTreasuryLine(lines, cheque, '500,00').at(-1)?.amount).toBe(0);
    expect(editTreasuryLine(lines, 'cf-efectivo', '-50')[0]?.amount).toBe(0);
    expect(removeTreasuryLine(addTreasuryLine(lines, cheque, '1.000,00'), 'cf-cheque').clearsCheques).toBe(true);
  });

  it.each([
    ['0,10 + 0,20 against 0,30', '0,30', ['0,10', '0,20'], true],
    ['600,00 + 400,00 against 1.000,00', '1.000,00', ['600,00', '400,00'], true],
    ['a cent short', '1.000,00', ['600,00', '399,99'], false],
    ['a cent over', '1.000,00', ['600,00', '400,01'], false],
  ])('%s: lines cover the amount = %s', (_name, amount, typed, covers) => {
    const lines = typed.reduce((current, text, index) => editTreasuryLine(addTreasuryLine(current, [cash, card][index]!, '0'), [cash, card][index]!.id, text), [] as ReturnType<typeof addTreasuryLine>);
    expect(linesCoverAmount(amount, lines)).toBe(covers);
  });

  it('the 400,00 cheque line is matched by a third-party 350,00 and an own 50,00, and by nothing else', () => {
    const lines = editTreasuryLine(addTreasuryLine(addTreasuryLine([], cash, '1.000,00'), cheque, '1.000,00'), 'cf-efectivo', '600,00');
    const fixed = editTreasuryLine(lines, 'cf-cheque', '400,00');
    expect(chequesMatchLine(fixed, [chequeOf(350), chequeOf(50)])).toBe(true);
    expect(chequesMatchLine(fixed, [chequeOf(350)])).toBe(false);
    expect(chequesMatchLine(fixed, [chequeOf(0.1), chequeOf(0.2), chequeOf(399.7)])).toBe(true);
    expect(chequesMatchLine([], [])).toBe(true);
  });
});

describe('the coverage warnings', () => {
  const lines = (cashAmount: string, chequeAmount: string) => editTreasuryLine(editTreasuryLine(addTreasuryLine(addTreasuryLine([], cash, '0'), cheque, '0'), 'cf-efectivo', cashAmount), 'cf-cheque', chequeAmount);
  it.each([
    ['lines over the amount', lines('700,00', '400,00'), [chequeOf(400)], undefined, ['El monto total ($ 1.000,00) ha sido excedido. Revisa los montos de los métodos de pago que has agregado.']],
    ['lines short of the amount', lines('500,00', '400,00'), [chequeOf(400)], undefined, ['El monto total ($ 1.000,00) no ha sido cubierto con los métodos de pago ingresados.']],
    ['cheques over their line', lines('600,00', '400,00'), [chequeOf(450)], undefined, [
      'Los cheques ingresados suman un monto ($ 450,00) mayor al monto a pagar con cheque ($ 400,00). Ajusta el monto a pagar con cheque o revisa los montos de cada cheque y ajústalos para que coincidan con el monto.',
    ]],
    ['cheques short', lines('600,00', '400,00'), [chequeOf(350)], undefined, ['La suma de los cheques ingresados ($ 350,00) es menor al monto total a pagar con cheques ($ 400,00).']],
    ['no cheque yet: no shortfall warning', lines('600,00', '400,00'), [], undefined, []],
    ['the form error for the lines', [], [], 'Debes elegir un método de pago', ['Error en los métodos de pago: Debes elegir un método de pago']],
    ['all covered', lines('600,00', '400,00'), [chequeOf(350), chequeOf(50)], undefined, []],
  ])('%s', (_name, current, cheques, error, texts) => {
    expect(treasuryPaymentWarnings('1.000,00', current, cheques, error).map((warning) => warning.text)).toEqual(texts);
  });

  it('the shortfall names what is missing, and no warning shows without the cheque line', () => {
    expect(treasuryPaymentWarnings('1.000,00', lines('600,00', '400,00'), [chequeOf(350)])[0]?.detail).toBe('Debes agregar uno o más cheques por un total de: $ 50,00');
    expect(treasuryPaymentWarnings('1.000,00', editTreasuryLine(addTreasuryLine([], cash, '0'), 'cf-efectivo', '5,00'), [])).toEqual([]);
  });
});

describe('debts and allocated figures', () => {
  it('Distribuidora Norte owes 1.500,50 + 200,25 + 99,25 = 1.800,00; nothing left counts as nothing', () => {
    const supplier = { rel_purchases: [{ currentRemainingAmount: '1500.50' }, { currentRemainingAmount: 200.25 }, { currentRemainingAmount: -5 }], rel_purchases_initial_debts: [{ currentRemainingAmount: '99.25' }] };
    expect(supplierDebtCents(supplier)).toBe(180000);
    expect(supplierDebtCents({})).toBe(0);
  });

  it("a client owes her open orders and initial debts, not a cancelled order's", () => {
    const orders = [{ status: 'pending', currentRemainingAmount: '1591.25' }, { status: 'cancelled', currentRemainingAmount: '800.00' }, { status: 'completed', currentRemainingAmount: '0.00' }];
    expect(clientDebtCents(orders, [{ remainingAmount: 99.25 }, { remainingAmount: 0 }])).toBe(169050);
    expect(clientDebtCents(null, undefined)).toBe(0);
  });

  it.each([
    ['partly allocated', { amount: '10000.00', remainingAmount: '2000.00', status: 'allocated' }, 8000, 80],
    ['floors the percent', { amount: '3.00', remainingAmount: '2.00', status: 'allocated' }, 1, 33],
    ['2.000,00 with 309,50 left', { amount: 2000, remainingAmount: 309.5, status: 'allocated' }, 1690.5, 84],
    ['cancelled', { amount: '500.00', remainingAmount: '0.00', status: 'canceled' }, 0, 0],
    ['an amount of 0', { amount: 0, remainingAmount: 0, status: 'pending' }, 0, 0],
    ['remaining above the amount', { amount: 100, remainingAmount: 150, status: 'pending' }, 0, 0],
  ])('%s', (_name, payment, allocated, percent) => {
    expect(allocatedAmount(payment)).toBe(allocated);
    expect(allocatedPercent(payment)).toBe(percent);
  });
});
