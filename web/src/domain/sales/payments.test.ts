import { chequeCheckoutFeeMdId } from '@/lib/config';
import { chequeCap, completeCheque, removeCheque } from './cheques';
import type { ChequeInfo } from './order-state';
import { addPaymentLine, editPaymentAmount, paymentLine, removePaymentLine, surchargeNote } from './payment-lines';
import { paymentSituation } from './payment-status';
import { paymentWarnings } from './payment-warnings';
import type { CheckoutFee } from './pricing-records';
import { surchargePreview } from './surcharge-preview';

const cash: CheckoutFee = { id: 'cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'md-cash' };
const card: CheckoutFee = { id: 'card', name: 'Tarjeta', rate: '10', checkoutFeeMdId: 'md-card' };
const chequeMethod: CheckoutFee = { id: 'cheque', name: 'Cheque', rate: 10, checkoutFeeMdId: chequeCheckoutFeeMdId };
const iva = { id: 'iva', type: 'IVA', percentage: 21 };

const cheque = (amount: number, checkNumber = String(amount)): ChequeInfo => ({
  checkNumber,
  checkType: 'paper-check',
  amount,
  bankMdId: 'bank-1',
  bank: 'Banco Nación',
  dueDate: '2026-04-01T00:00:00.000',
  checkId: null,
});

describe('payment lines', () => {
  it('a new line takes what the others leave, and 0 once they cover the amount due', () => {
    const lines = addPaymentLine([], cash, 1000, []);
    expect(lines[0].amount).toBe(1000);
    expect(addPaymentLine(lines, card, 1000, [])[1]).toMatchObject({ amount: 0, checkoutFee: 0, totalAmount: 0 });
  });

  it('a surcharge carries the order taxes and shows what the line pays', () => {
    const line = paymentLine(card, 1000, [iva]);
    expect(line).toMatchObject({ checkoutFeePercentage: 10, checkoutFee: 100, taxesOverCheckoutFee: 21, totalAmount: 1121, checkoutFeeName: 'Tarjeta' });
    expect(surchargeNote(line)).toEqual({ surcharge: '+ recargo de $ 121,00', total: ', debe abonar: $ 1.121,00' });
    expect(surchargeNote(paymentLine(cash, 1000, [iva]))).toBeUndefined();
  });

  it('editing one amount recomputes that line only; a negative amount is 0', () => {
    const lines = [paymentLine(cash, 500, []), paymentLine(card, 500, [iva])];
    const edited = editPaymentAmount(lines, 'card', '-20');
    expect(edited[1]).toMatchObject({ amount: 0, checkoutFee: 0, totalAmount: 0 });
    expect(edited[0]).toBe(lines[0]);
    expect(editPaymentAmount(lines, 'card', '1.000,00')[1].totalAmount).toBe(1121);
  });

  it('unticking the cheque line clears the cheques', () => {
    const lines = [paymentLine(cash, 500, []), paymentLine(chequeMethod, 500, [])];
    expect(removePaymentLine(lines, 'cheque')).toMatchObject({ paymentMethods: [{ checkoutFeeId: 'cash' }], clearsCheques: true });
    expect(removePaymentLine(lines, 'cash').clearsCheques).toBe(false);
  });

  it('the surcharge preview prices a line with each method', () => {
    expect(surchargePreview(200, [cash, card])).toEqual([
      { method: cash, price: 200, badge: 'Recargo del: 0%' },
      { method: card, price: 220, badge: 'Recargo del: 10%' },
    ]);
  });
});

describe('cheques', () => {
  // A cheque line of 1.100,00 with its 10 % surcharge of 110,00 totals 1.210,00.
  const chequeLine = paymentLine(chequeMethod, 1100, []);

  it('cap the next cheque at what the line still needs', () => {
    const cap = chequeCap(chequeLine, [cheque(1000)]);
    expect(cap).toBe(210);
    expect(completeCheque({ checkNumber: '7', checkType: 'e-check', amount: '300,00', bankMdId: 'b', bank: 'B', dueDate: '2026-04-01' }, cap)).toMatchObject({
      cheque: { amount: 210, checkType: 'e-check', checkId: null },
    });
    expect(chequeCap(chequeLine, [cheque(1000), cheque(210)])).toBe(0);
  });

  it('ask for every field, and go by number', () => {
    expect(completeCheque({ checkNumber: '7', amount: '100' }, 500)).toEqual({ error: 'Por favor, complete todos los campos.' });
    expect(removeCheque([cheque(10, 'a'), cheque(20, 'b')], 0).map((item) => item.checkNumber)).toEqual(['b']);
    // Two banks' cheques may share a number: only the one pressed goes.
    expect(removeCheque([cheque(10, 'a'), cheque(20, 'a')], 1).map((item) => item.amount)).toEqual([10]);
  });
});

describe('paid, left and the payment status', () => {
  it.each([
    ['nothing paid', 1000, [], [], { paymentStatus: 'pending', currentRemainingAmount: 1000, change: undefined, badges: ['Pendiente de pago'] }],
    ['nothing due and nothing paid (kept as pending)', 0, [], [], { paymentStatus: 'pending', change: undefined, badges: ['Pagado'] }],
    ['part paid', 1000, [paymentLine(cash, 600, [])], [], { paymentStatus: 'partially-paid', currentRemainingAmount: 400 }],
    ['two lines that meet the amount only up to float noise', 0.3, [paymentLine(cash, 0.1, []), paymentLine(card, 0.2, [])].map((line) => ({ ...line, checkoutFee: 0, taxesOverCheckoutFee: 0 })), [], { paymentStatus: 'paid', change: undefined, badges: ['Pagado'] }],
    ['1.000,50 against 1.000,00', 1000, [paymentLine(cash, 1000.5, [])], [], { paymentStatus: 'paid', change: 0.5, badges: ['Pagado', 'Debes dar vuelto'] }],
    ['cheques at face value, not the cheque line', 1210, [paymentLine(chequeMethod, 1100, [])], [cheque(1000)], { paid: 1000, paymentStatus: 'partially-paid', currentRemainingAmount: 210 }],
  ])('%s', (_, due, lines, cheques, expected) => {
    expect(paymentSituation(due, lines, cheques)).toMatchObject(expected);
  });
});

describe('payment warnings', () => {
  const uncovered = 'El monto total de la orden no ha sido cubierto. ';
  const chequeLine = paymentLine(chequeMethod, 1100, []);

  it.each([
    ['covered', 1000, [paymentLine(cash, 1000, [])], [], false, []],
    ['short, registered client', 1000, [paymentLine(cash, 600, [])], [], false, [{ variant: 'warning', text: `${uncovered}Esto generará una deuda al cliente.` }]],
    [
      'short, walk-in client',
      1000,
      [paymentLine(cash, 600, [])],
      [],
      true,
      [{ variant: 'destructive', text: `${uncovered}Por favor, agrega otro método de pago para cubrir el monto, ya que el cliente mostrador no puede contraer deuda.` }],
    ],
    ['cheque line without cheques', 1210, [chequeLine], [], false, [{ variant: 'warning', text: 'Debes agregar al menos un cheque' }]],
    [
      'cheques cover the amount but not the surcharge',
      1210,
      [chequeLine],
      [cheque(1100)],
      false,
      [{ variant: 'warning', text: 'El monto total los cheques con su recargo no ha sido cubierto. Esto generará una deuda al cliente.' }],
    ],
    [
      'cheques below the amount, walk-in client',
      1210,
      [chequeLine],
      [cheque(500)],
      true,
      [{ variant: 'destructive', text: 'El monto total de los cheques no ha sido cubierto. Por favor, agrega otro cheque para cubrir el monto, ya que el cliente mostrador no puede contraer deuda.' }],
    ],
  ])('%s', (_, due, lines, cheques, walkIn, warnings) => {
    expect(paymentWarnings(due, lines, cheques, walkIn)).toEqual(warnings);
  });
});
