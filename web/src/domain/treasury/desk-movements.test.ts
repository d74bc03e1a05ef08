import { describe, expect, it } from 'vitest';
import { deskMovements, type DeskRecord, type MovementGroup } from './desk-movements';

const record = (origin: string, type: 'in' | 'out', amount: string, paymentMethod = 'Efectivo', buyerType: string | null = null): DeskRecord => ({
  origin,
  type,
  amount,
  paymentMethod,
  buyerType,
});

// A morning at "Local Centro": the desk opened with 10.000,00.
const shift: DeskRecord[] = [
  record('order', 'in', '1500.00', 'Efectivo', 'retail'),
  record('order', 'in', '2000.00', 'Efectivo', 'retail'),
  record('order', 'in', '800.00', 'Tarjeta de débito', 'retail'),
  record('deposit', 'in', '500.00', 'Efectivo', 'retail'),
  record('order', 'in', '3000.00', 'Transferencia', 'wholesaler'),
  record('order-adjustment', 'in', '50.00', 'Efectivo', 'retail'),
  record('expense', 'in', '100.00'),
  record('expense', 'out', '450.00'),
  record('deposit', 'out', '300.00', 'Efectivo', 'retail'),
  record('refund', 'out', '200.00', 'Efectivo', 'retail'),
];

const titlesAndTotals = (groups: MovementGroup[]) => groups.map((group) => [group.title, group.totalCents / 100]);
const cardRows = (group: MovementGroup | undefined) => group?.cards.map((card) => [card.title, card.rows.map((row) => [row.method, row.cents / 100])]);

describe('a desk’s movements', () => {
  const desk = deskMovements(shift, '10000.00');

  it('groups the money in by origin, with a row per payment method, and hides empty adjustments', () => {
    expect(titlesAndTotals(desk.income)).toEqual([
      ['Minorista', 4800],
      ['Mayorista', 3000],
      ['Ajuste de orden', 50],
      ['Cancelación de gastos', 100],
    ]);
    expect(cardRows(desk.income[0])).toEqual([
      ['Cobros', [['Efectivo', 500]]],
      ['Ordenes', [['Efectivo', 3500], ['Tarjeta de débito', 800]]],
    ]);
    expect(cardRows(desk.income[1])).toEqual([
      ['Cobros', []],
      ['Ordenes', [['Transferencia', 3000]]],
    ]);
    expect(desk.openingCents).toBe(1_000_000);
  });

  it('groups the money out, cancellations and refunds as negative sums', () => {
    expect(titlesAndTotals(desk.expenses)).toEqual([
      ['Gastos', 450],
      ['Cancelación cobranzas minorista', -300],
      ['Cancelación cobranzas mayorista', 0],
      ['Devoluciones', -200],
      ['Pago a proveedores', 0],
    ]);
    expect(cardRows(desk.expenses[1])).toEqual([['Cobranzas', [['Efectivo', -300]]]]);
    expect(desk.expenses[2].cards[0].emptyText).toBe('No hay cobros registrados...');
  });

  it('lists a closed desk without its refunds', () => {
    expect(deskMovements(shift, '10000.00', { withRefunds: false }).expenses.map((group) => group.title)).not.toContain('Devoluciones');
  });

  it.each([
    ['deposit adjustments in and out appear once they exist', [record('deposit-adjustment', 'in', '10.00'), record('deposit-adjustment', 'out', '5.00')], ['Ajuste de depósito', 10], ['Ajuste de depósito', 5]],
    ['a supplier payment without a buyer type is a supplier payment', [record('disbursement', 'out', '1200.00', 'Efectivo', null)], null, ['Pago a proveedores', -1200]],
    ['a cancelled supplier payment is money in', [record('disbursement-adjustment', 'in', '75.50')], ['Cancelación de pagos a proveedores', 75.5], null],
  ])('%s', (_, records, income, expense) => {
    const movements = deskMovements(records, '0');
    if (income) expect(titlesAndTotals(movements.income)).toContainEqual(income);
    if (expense) expect(titlesAndTotals(movements.expenses)).toContainEqual(expense);
  });

  it('sums a movement whose payment method came as a number or an object under "Sin método de pago"', () => {
    const odd = [record('order', 'in', '100.00', 1234.5 as never, 'retail'), record('order', 'in', '50.00', { name: 'Efectivo' } as never, 'retail')];
    const retail = deskMovements(odd, '0').income.find((group) => group.title === 'Minorista');
    expect(retail?.totalCents).toBe(15000);
    expect(JSON.stringify(retail)).toContain('Sin método de pago');
  });

  it('leaves out and counts the movements that came cut short or nested the wrong way, summing only the whole ones', () => {
    const whole = record('order', 'in', '100.00', 'Efectivo', 'retail');
    const broken = [{ id: 'only-id' }, { ...whole, amount: undefined }, { ...whole, amount: 'mucho' }, { ...whole, type: undefined }, { ...whole, origin: ['order'] }, [whole], null];
    const movements = deskMovements([whole, ...broken] as DeskRecord[], '0');
    expect(movements.leftOut).toBe(broken.length);
    expect(titlesAndTotals(movements.income)).toContainEqual(['Minorista', 100]);
    expect(deskMovements(shift, '10000.00').leftOut).toBe(0);
  });

  it('sums in cents, so ten cents ten times is one peso, and reads a missing list as none', () => {
    const dimes = Array.from({ length: 10 }, () => record('order', 'in', '0.10', 'Efectivo', 'retail'));
    expect(deskMovements(dimes, null).income[0].totalCents).toBe(100);
    const empty = deskMovements(undefined, '0');
    expect(titlesAndTotals(empty.income)).toEqual([
      ['Minorista', 0],
      ['Mayorista', 0],
    ]);
  });
});
