import { describe, expect, it } from 'vitest';
import type { PaymentMethodEntry } from '../sales/order-state';
import { commissionBody, commissionTotalCents, mayPayCommissions, type CommissionDraft } from './commission-advance';

const cash = (amount: number) => ({ checkoutFeeId: 'cf-efectivo', checkoutFeeName: 'Efectivo', checkoutFeeMdId: 'mdcf-efectivo', amount, totalAmount: amount, checkInfo: [] }) as unknown as PaymentMethodEntry;
const reservations = [
  { id: 'rsv-1', commissionAmount: '150.00' },
  { id: 'rsv-2', commissionAmount: '50.00' },
];
const draft = (fields: Partial<CommissionDraft> = {}): CommissionDraft => ({ reservations, employeeId: 'emp-carolina', warehouseId: 'wh-centro', observation: '', lines: [cash(200)], cheques: [], ...fields });

describe('commission advances', () => {
  it('pays 150,00 and 50,00 as a total of 200 with lines of 200,00', () => {
    expect(commissionTotalCents(reservations)).toBe(20000);
    const body = commissionBody(draft({ observation: ' adelanto ' }), { id: 'usr-owner', name: 'Laura', lastName: 'Giménez' }, new Date('2026-03-10T12:00:00Z'));
    expect(body).toMatchObject({ totalCommission: 200, reservationIds: ['rsv-1', 'rsv-2'], paymentMethods: [{ amount: '200,00', checkInfo: [] }], observations: { message: 'adelanto', createdByName: 'Laura Giménez', createdBy: 'usr-owner' } });
    expect(commissionBody(draft(), { id: 'usr-owner' })).not.toHaveProperty('observations');
  });

  it.each([
    ['ready', draft(), true, true],
    ['lines short of the total', draft({ lines: [cash(150)] }), true, false],
    ['no payment line', draft({ lines: [] }), true, false],
    ['no reservation', draft({ reservations: [] }), true, false],
    ['no employee', draft({ employeeId: '' }), true, false],
    ['a shop whose desk is closed', draft(), false, false],
    ['while the desk is read', draft(), undefined, false],
  ])('%s', (_, subject, hasOpenDesk, expected) => {
    expect(mayPayCommissions(subject, hasOpenDesk)).toBe(expected);
  });
});
