import { describe, expect, it } from 'vitest';
import { emptySupplierDebtFilters, supplierDebtChips, supplierDebtOperators } from './debt-filters';
import { supplierDebtBody, supplierDebtSchema } from './debt-form';
import { initialDebtAmountProblem, initialDebtBody } from './client-debt-body';
import { emptyInitialDebtFilters, initialDebtChips, initialDebtOperators } from './client-debt-filters';

const chosen = { supplier: { id: 'sup-mayorista', name: 'Mayorista Sur' }, warehouse: { id: 'wh-centro', name: 'Local Centro' }, observations: '' };

describe('a supplier initial debt\'s form', () => {
  it.each([
    ['1.234,50', null],
    ['0,01', null],
    ['', 'Este campo es requerido'],
    ['0,00', 'El monto debe ser mayor a 0'],
    ['-500,00', 'El monto debe ser mayor a 0'],
  ])('"%s" gives %s', (totalAmount, message) => {
    const result = supplierDebtSchema.safeParse({ ...chosen, totalAmount });
    expect(result.success ? null : result.error.issues[0].message).toBe(message);
  });

  it('asks for the supplier and the shop', () => {
    const result = supplierDebtSchema.safeParse({ supplier: null, warehouse: null, totalAmount: '10', observations: '' });
    expect(result.success ? [] : result.error.issues.map((issue) => issue.message)).toEqual(['Debes seleccionar un proveedor', 'Debes seleccionar un local']);
  });

  it('sends the amount as "1.234,50" and the note only when typed', () => {
    const now = new Date('2026-12-16T12:00:00.000Z');
    const author = { id: 'usr-owner', name: 'Laura' };
    expect(supplierDebtBody({ ...chosen, totalAmount: '1234,5' }, 'biz-almacen', author, now)).toEqual({ businessId: 'biz-almacen', supplierId: 'sup-mayorista', warehouseId: 'wh-centro', totalAmount: '1.234,50' });
    expect(supplierDebtBody({ ...chosen, totalAmount: '10', observations: '  Libreta vieja ' }, 'biz-almacen', author, now).observations).toEqual({ message: 'Libreta vieja', createdAt: '2026-12-16T12:00:00.000Z', createdByName: 'Laura', createdBy: 'usr-owner' });
  });
});

describe('the debt list\'s filters', () => {
  it('sends typed text as variables and counts bounds on the debt\'s own amounts', () => {
    const filters = { ...emptySupplierDebtFilters, id: ' pid"} ', totalFrom: '1.000', remainingTo: '50' };
    const operators = supplierDebtOperators(filters);
    expect(operators.find((entry) => entry.variableName === '$initialDebtId')?.variableValue).toBe('%pid"}%');
    expect(operators.map((entry) => entry.fieldName)).toEqual(expect.arrayContaining(['totalAmount', 'currentRemainingAmount']));
    expect(supplierDebtChips(filters).map((chip) => chip.label)).toEqual(['ID de la deuda: pid"}', 'Monto mayor a $ 1.000,00', 'Monto pendiente menor a $ 50,00']);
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
