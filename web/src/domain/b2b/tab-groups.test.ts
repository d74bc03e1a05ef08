import { describe, expect, it } from 'vitest';
import { increaseTabs, orderActions, orderTabs, tabCounts } from './tab-groups';

const statuses = ['pending_approval', 'approved', 'shipped', 'delivered', 'completed', 'cancelled', 'rejected', 'on_hold'];

describe('seller tabs', () => {
  it('counts each order once, in the first tab that lists it; an unknown status nowhere', () => {
    expect(tabCounts(orderTabs, statuses.map((status) => ({ status })))).toEqual({ pending: 1, 'in-progress': 2, completed: 2, cancelled: 2 });
    expect(tabCounts(increaseTabs, [{ status: 'draft' }, { status: 'draft' }, { status: null }])).toEqual({ draft: 2, published: 0, cancelled: 0 });
  });

  it.each([
    ['pending_approval', 'Pendientes', ['reject', 'approve']],
    ['approved', 'En proceso', ['cancel', 'ship']],
    ['shipped', 'En proceso', ['cancel', 'deliver']],
    ['shipped', 'Pendientes', []],
    ['delivered', 'Completadas', []],
    ['rejected', 'Canceladas', []],
  ])('a %s order in "%s" offers %j', (status, label, actions) => {
    expect(orderActions(status, orderTabs.find((tab) => tab.label === label)!)).toEqual(actions);
  });
});
