import type { Buyer } from '@/services/people/buyer';
import { debtOrders, debtorsOf, documentOrders } from './debtors';
import { initialDebtAmountProblem, initialDebtBody } from './initial-debt-body';
import { emptyInitialDebtFilters, initialDebtChips, initialDebtOperators } from './initial-debt-filters';

const buyer = (id: string, orders: unknown, debts: unknown, extra: Partial<Buyer> = {}): Buyer =>
  ({
    id,
    name: id,
    buyer_businesses: [],
    buyers_addresses: [],
    buyers_phones: [],
    rel_orders_aggregate: { aggregate: { sum: { currentRemainingAmount: orders } } },
    rel_debts_aggregate: { aggregate: { sum: { remainingAmount: debts } } },
    ...extra,
  }) as Buyer;

describe('debtors', () => {
  it('only clients that owe, largest first, with the sum of the listed totals', () => {
    const { debtors, total } = debtorsOf([
      buyer('only-cancelled', null, null),
      buyer('ana', '1500.50', 99.25),
      buyer('club', 4250, '15000'),
      buyer('paid', 0, '0.00'),
    ]);
    expect(debtors.map((entry) => [entry.buyer.id, entry.debtFromOrders, entry.debtFromInitialDebts, entry.totalDebt])).toEqual([
      ['club', 4250, 15000, 19250],
      ['ana', 1500.5, 99.25, 1599.75],
    ]);
    expect(total).toBe(20849.75);
  });

  it('a cancelled order is no debt; the document takes only unpaid orders, newest first', () => {
    const rel_orders = [
      { id: 'cancelled', status: 'cancelled', paymentStatus: 'pending', currentRemainingAmount: 800, createdAt: '2025-03-11T12:00:00' },
      { id: 'small', status: 'completed', paymentStatus: 'pending', currentRemainingAmount: '10.50', createdAt: '2025-03-13T12:00:00' },
      { id: 'big', status: 'completed', paymentStatus: 'partially-paid', currentRemainingAmount: 4250, createdAt: '2025-03-09T12:00:00' },
      { id: 'paid', status: 'completed', paymentStatus: 'paid', currentRemainingAmount: 0, createdAt: '2025-03-10T12:00:00' },
    ];
    expect(debtOrders({ rel_orders }).map((order) => order.id)).toEqual(['big', 'small']);
    expect(documentOrders({ rel_orders })).toEqual([expect.objectContaining({ id: 'small', currentRemainingAmount: 10.5 })]);
  });
});

describe('initial-debt filters', () => {
  const kinds = (filters: Partial<typeof emptyInitialDebtFilters>) =>
    initialDebtOperators({ ...emptyInitialDebtFilters, ...filters }).map((entry) => [entry.operator, entry.fieldName, entry.operation ?? null, entry.variableValue]);

  it.each([
    ['"Mayor que" 100 on the amount', { amountFrom: '100' }, [['where', 'amount', '_gte', 100], ['whereAggregate', 'amount', '_gte', 100]]],
    ['both bounds: one condition', { amountFrom: '100', amountTo: '1.500,50' }, [['customWhere', 'amount', null, '_gte: 100, _lte: 1500.5'], ['customWhereAggregate', 'amount', null, '_gte: 100, _lte: 1500.5']]],
    ['a bound of zero counts, one without a figure does not', { remainingFrom: '0', remainingTo: 'abc' }, [['where', 'remainingAmount', '_gte', 0], ['whereAggregate', 'remainingAmount', '_gte', 0]]],
    ['"Menor que" on the pending amount', { remainingTo: '2,5' }, [['where', 'remainingAmount', '_lte', 2.5], ['whereAggregate', 'remainingAmount', '_lte', 2.5]]],
    ['both dates: one condition with quoted local timestamps', { dateFrom: '2025-03-01', dateTo: '2025-03-31' }, [
      ['customWhere', 'createdAt', null, '_gte: "2025-03-01T00:00:00.000", _lte: "2025-03-31T23:59:59.999"'],
      ['customWhereAggregate', 'createdAt', null, '_gte: "2025-03-01T00:00:00.000", _lte: "2025-03-31T23:59:59.999"'],
    ]],
    ['id, clients and states', { id: ' ab ', buyers: [{ id: 'b1', name: 'Ana' }], statuses: ['pending'] }, [
      ['where', 'id', '_ilike', '%ab%'], ['whereAggregate', 'id', '_ilike', '%ab%'],
      ['where', 'buyerId', '_in', ['b1']], ['whereAggregate', 'buyerId', '_in', ['b1']],
      ['where', 'status', '_in', ['pending']], ['whereAggregate', 'status', '_in', ['pending']],
    ]],
  ])('%s', (_name, filters, expected) => {
    expect(kinds(filters)).toEqual(expected);
  });

  it('names each applied filter in its chip', () => {
    expect(initialDebtChips({ ...emptyInitialDebtFilters, amountFrom: '1000', buyers: [{ id: 'b1', name: 'Ana Pérez' }], dateTo: '2025-03-31' }).map((chip) => chip.label)).toEqual([
      'Cliente: Ana Pérez',
      'Monto mayor a $ 1.000,00',
      'Hasta 31/03/2025',
    ]);
  });
});

describe('initial debt body', () => {
  const now = new Date('2025-03-05T14:00:00.000Z');
  it('the amount goes as "1.500,50"; the note only when typed', () => {
    expect(initialDebtBody({ buyerId: 'b1', buyerType: 'retail', amount: '1500,5', observations: '  ' }, { id: 'u1', name: 'Laura' }, now)).toEqual({ buyerId: 'b1', buyerType: 'retail', amount: '1.500,50' });
    expect(initialDebtBody({ buyerId: 'b1', buyerType: 'wholesaler', amount: '2.500', observations: 'fiado' }, { id: 'u1', name: 'Laura' }, now)).toEqual({
      buyerId: 'b1',
      buyerType: 'wholesaler',
      amount: '2.500,00',
      observations: { message: 'fiado', createdAt: '2025-03-05T14:00:00.000Z', createdByName: 'Laura', createdBy: 'u1' },
    });
  });

  it.each([
    ['', 'Este campo es requerido'],
    ['0', 'El monto debe ser mayor a 0'],
    ['0,001', 'El monto debe ser mayor a 0'],
    ['-5', 'El monto debe ser mayor a 0'],
    ['0,01', null],
  ])('amount %j → %j', (text, problem) => {
    expect(initialDebtAmountProblem(text)).toBe(problem);
  });
});
