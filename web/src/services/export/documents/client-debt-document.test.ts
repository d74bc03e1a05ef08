// @vitest-environment jsdom
process.env.TZ = 'America/Argentina/Buenos_Aires';

import { ClientDebtDocument, buildClientDebtInput } from './client-debt-document';
import { HOSTILE, expectSafeFrame, labelledValue, parseDocument, tableRows } from './read-document.test-support';
import type { Buyer, SalesOrder } from './types';

const builtAt = new Date(2025, 2, 5, 14, 7);

const buyer: Buyer = {
  id: 'b1',
  name: 'Ana',
  lastName: 'Pérez',
  email: 'ana@example.com',
  identificationType: 'passport',
  identificationNumber: 'AB123',
  buyers_phones: [{ phone: '111', default: false }, { phone: '222', default: true }],
};

const order = (id: string, remaining: number, createdAt = '2025-03-05T17:07:00'): SalesOrder => ({
  id,
  createdAt,
  currentRemainingAmount: remaining,
});

const build = (...args: Parameters<typeof buildClientDebtInput>) =>
  parseDocument(ClientDebtDocument(buildClientDebtInput(...args), builtAt));

describe('client debt document', () => {
  test('header, client box, total and the debt orders', () => {
    const doc = build(buyer, 'Almacén Don José', [order('o1', 99.5), order('o2', 1000, '2025-03-05T17:07:00Z')], [
      { remainingAmount: 1000.5 },
      { remainingAmount: '250' },
    ]);
    expectSafeFrame(doc, 'Deuda del Cliente');
    expect(doc.querySelector('.nombre-local')?.textContent).toBe('Almacén Don José');
    expect(doc.querySelector('.header-left')?.textContent).toContain('Deuda de cliente');
    expect(labelledValue(doc, 'Fecha')).toBe('05/03/2025 14:07hs');
    expect(labelledValue(doc, 'ID')).toBeUndefined();
    expect(doc.querySelector('.header-cliente')?.textContent).toContain('Cliente: Ana Pérez');
    expect(labelledValue(doc, 'PASSPORT')).toBe('AB123');
    expect(labelledValue(doc, 'Telefono')).toBe('222');
    expect(labelledValue(doc, 'Email')).toBe('ana@example.com');
    expect(labelledValue(doc, 'Deuda (inicial + ordenes)')).toBe('$ 2.350,00');
    expect(doc.querySelector('.products-title-secondary')?.textContent).toBe('Últimas 2 órdenes con deuda:');
    expect(tableRows(doc)).toEqual([
      ['Orden', 'Fecha', 'Deuda'],
      ['o1', '05/03/2025 17:07hs', '$ 99,50'],
      ['o2', '05/03/2025 14:07hs', '$ 1.000,00'],
    ]);
  });

  test('initial debts of 1.000,50 and 250 and one order with 99,50 give $ 1.350,00', () => {
    const doc = build(buyer, 'X', [order('o1', 99.5)], [{ remainingAmount: '1.000,50' }, { remainingAmount: 250 }]);
    expect(labelledValue(doc, 'Deuda (inicial + ordenes)')).toBe('$ 1.350,00');
  });

  test('no debt: $ 0,00, the empty caption and no table', () => {
    const doc = build({ name: 'Juan' }, 'X', [], []);
    expect(labelledValue(doc, 'Deuda (inicial + ordenes)')).toBe('$ 0,00');
    expect(doc.querySelector('.products-title-secondary')?.textContent).toBe('No hay órdenes con deuda');
    expect(doc.querySelector('.table-container')).toBeNull();
    // No last name, e-mail or phone: nothing after the name, no such lines.
    expect(doc.querySelector('.header-cliente .label')?.textContent).toBe('Cliente: Juan');
    expect(doc.body.textContent).not.toMatch(/null|undefined/);
    expect(labelledValue(doc, 'Email')).toBeUndefined();
    expect(labelledValue(doc, 'Telefono')).toBeUndefined();
  });

  test('twelve debt orders: ten listed, all twelve counted', () => {
    const orders = Array.from({ length: 12 }, (_, i) => order(`o${i + 1}`, 10));
    const doc = build(buyer, 'X', orders, [{ remainingAmount: 5 }]);
    expect(doc.querySelector('.products-title-secondary')?.textContent).toBe('Últimas 10 órdenes con deuda:');
    expect(tableRows(doc)).toHaveLength(11);
    expect(tableRows(doc)[10][0]).toBe('o10');
    expect(labelledValue(doc, 'Deuda (inicial + ordenes)')).toBe('$ 125,00');
  });

  test('the first phone when none is marked default', () => {
    const doc = build({ ...buyer, buyers_phones: [{ phone: '111' }] }, 'X', [], []);
    expect(labelledValue(doc, 'Telefono')).toBe('111');
  });

  test('markup in a record is shown as text and changes nothing of the layout', () => {
    const doc = build({ ...buyer, name: HOSTILE, email: HOSTILE }, HOSTILE, [order(HOSTILE, 1)], []);
    expectSafeFrame(doc, 'Deuda del Cliente');
    expect(doc.querySelector('.nombre-local')?.textContent).toBe(HOSTILE);
    expect(doc.querySelector('.header-cliente .label')?.textContent).toBe(`Cliente: ${HOSTILE} Pérez`);
    expect(tableRows(doc)[1][0]).toBe(HOSTILE.replace(/\s+/g, ' '));
  });
});
