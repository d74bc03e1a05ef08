import { transferOf } from './transfer-fixtures.test-support';
import { mayCancel, showsSupplierChoice, transferActions, type TransferUser } from './transfer-rights';

const owner: TransferUser = { id: 'usr-owner', type: 'owner' };
const dispatcher: TransferUser = { id: 'usr-pablo', type: 'employee', assignedWarehouses: ['wh-centro'] };
const askingEmployee: TransferUser = { id: 'usr-ana', type: 'employee', assignedWarehouses: ['wh-palermo'] };
const byPablo = { requestedBy: { id: 'usr-pablo', name: 'Pablo Ríos' } };

describe('who may do what with a transfer', () => {
  it.each([
    ['owner', owner, {}, { requested: ['approve', 'reject'], approved: ['dispatch', 'note', 'reject'], inTransit: ['complete', 'note'], completed: [], rejected: [], cancelled: [] }],
    ['a dispatcher who did not ask', dispatcher, {}, { requested: ['approve', 'reject'], approved: ['dispatch', 'note', 'reject'], inTransit: [], completed: [], rejected: [], cancelled: [] }],
    ['a dispatcher who asked', dispatcher, byPablo, { requested: [], approved: [], inTransit: ['complete', 'note'], completed: [], rejected: [], cancelled: [] }],
    ['an employee of the asking shop only', askingEmployee, {}, { requested: [], approved: [], inTransit: [], completed: [], rejected: [], cancelled: [] }],
  ])('%s', (_who, user, fields, byStatus) => {
    for (const [status, actions] of Object.entries(byStatus)) {
      expect([status, transferActions(user, transferOf({ ...fields, status }), true)]).toEqual([status, actions]);
    }
  });

  it('gives nothing to a user without the write right, nor to nobody', () => {
    expect(transferActions(owner, transferOf(), false)).toEqual([]);
    expect(transferActions(dispatcher, transferOf({ status: 'approved' }), false)).toEqual([]);
    expect(transferActions(null, transferOf(), true)).toEqual([]);
  });

  it.each([
    ['the requester while it is open', owner, 'approved', true, true],
    ['the requester while it is in transit', owner, 'inTransit', true, true],
    ['the requester once completed', owner, 'completed', true, false],
    ['the requester once rejected', owner, 'rejected', true, false],
    ['the requester without the write right', owner, 'requested', false, false],
    ['anyone else', dispatcher, 'requested', true, false],
  ])('offers the cancellation to %s: %s', (_case, user, status, canWrite, expected) => {
    expect(mayCancel(user, transferOf({ status }), canWrite)).toBe(expected);
  });

  it('shows the supplier choice of a request to the owner and a dispatcher only', () => {
    expect([owner, dispatcher, askingEmployee].map((user) => showsSupplierChoice(user, transferOf()))).toEqual([true, true, false]);
    expect(showsSupplierChoice(owner, transferOf({ status: 'approved' }))).toBe(false);
  });
});
