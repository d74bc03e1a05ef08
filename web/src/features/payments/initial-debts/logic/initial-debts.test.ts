import { describe, expect, it } from 'vitest';
import { emptySupplierDebtFilters, supplierDebtChips, supplierDebtOperators } from './debt-filters';
import { supplierDebtBody, supplierDebtSchema } from './debt-form';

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
