import { describe, expect, it } from 'vitest';
import { handOverBody } from '../components/HandOverDialog';
import { chequeOperators, detailState, emptyChequeFilters, handOverMailPattern, rowStates } from './cheque-filters';

const now = new Date('2026-03-10T12:00:00');
const minuteAgo = new Date(now.getTime() - 60_000).toISOString();
const tomorrow = new Date(now.getTime() + 86_400_000).toISOString();

describe('a cheque’s state', () => {
  it.each([
    ['due a minute ago, though the back office says not expired', { dueDate: minuteAgo, status: 'not-expired', posession: 'in-possession' }, ['Vencido'], 'Vencido'],
    ['due tomorrow, though marked expired', { dueDate: tomorrow, status: 'expired', posession: 'in-possession' }, ['No vencido'], 'No vencido'],
    ['stale and past due', { dueDate: minuteAgo, status: 'stale', posession: 'in-possession' }, ['Vencido', 'Caducado'], 'Caducado'],
    ['cancelled by its possession', { dueDate: tomorrow, status: 'not-expired', posession: 'cancelled' }, ['Cancelado'], 'Cancelado'],
  ])('%s', (_, cheque, row, detail) => {
    expect(rowStates(cheque, now)).toEqual(row);
    expect(detailState(cheque, now)).toBe(detail);
  });
});

describe('the cheque filters', () => {
  const where = (states: string[]) => chequeOperators({ ...emptyChequeFilters, states }, now).map(({ operator, fieldName, operation, variableValue }) => [operator, fieldName, operation, variableValue]);

  it('compares due dates with now for "Vencido" and "No vencido", and "Caducado" with the status', () => {
    expect(where(['expired'])).toEqual([
      ['where', 'dueDate', '_lt', '2026-03-10T12:00:00.000'],
      ['whereAggregate', 'dueDate', '_lt', '2026-03-10T12:00:00.000'],
    ]);
    expect(where(['not-expired', 'stale'])).toEqual([
      ['_or', 'dueDate', '_gte', '2026-03-10T12:00:00.000'],
      ['_or', 'status', '_eq', 'stale'],
    ]);
    expect(where(['expired', 'not-expired'])).toEqual([]);
  });

  it('sends the typed number as a variable, never inside the query text', () => {
    const [entry] = chequeOperators({ ...emptyChequeFilters, checkNumber: ' 40"} { x ' }, now);
    expect(entry).toMatchObject({ operation: '_ilike', variableName: '$checkNumber', variableValue: '%40"} { x%' });
  });
});

describe('the hand-over', () => {
  it.each([
    ['carlos@correo.com', true],
    ['carlos@correo', false],
    ['carlos@@correo.com', false],
    ['c.paz-1@mail.empresa.com.ar', true],
  ])('reads %s as valid: %s', (mail, valid) => {
    expect(handOverMailPattern.test(mail)).toBe(valid);
  });

  it('sends the e-mail and phone only when given', () => {
    expect(handOverBody({ name: ' Carlos Paz ', mail: '', phone: ' ' })).toEqual({ name: 'Carlos Paz' });
    expect(handOverBody({ name: 'Carlos', mail: 'c@correo.com', phone: '11 5555-0000' })).toEqual({ name: 'Carlos', mail: 'c@correo.com', phone: '11 5555-0000' });
  });
});
