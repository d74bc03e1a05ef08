import type { Buyer } from '@/services/people/buyer';
import { debtors } from '@/services/people/debtors';
import { debtOrders, debtorsOf, documentOrders } from './debtors';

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

  it('a client whose debt sums were lost is counted as left out, never taken as owing nothing', () => {
    const cut = (id: string, fields: Partial<Buyer>) => ({ ...buyer(id, 0, 0), ...fields }) as Buyer;
    const { debtors, total, leftOut } = debtorsOf([
      buyer('ana', '1500.50', 99.25),
      cut('no-orders-sum', { rel_orders_aggregate: undefined }),
      cut('no-aggregate', { rel_debts_aggregate: {} as Buyer['rel_debts_aggregate'] }),
      cut('sum-as-list', { rel_orders_aggregate: { aggregate: { sum: [{ currentRemainingAmount: 10 }] } } as unknown as Buyer['rel_orders_aggregate'] }),
      cut('aggregate-as-list', { rel_debts_aggregate: [{ aggregate: { sum: { remainingAmount: 10 } } }] as unknown as Buyer['rel_debts_aggregate'] }),
      buyer('nothing-owed-yet', null, null),
    ]);
    expect(debtors.map((entry) => entry.buyer.id)).toEqual(['ana']);
    expect([total, leftOut]).toEqual([1599.75, 4]);
  });

  it("at 3,000 clients, many owing the same: the debtors, their order and total are those of the home's list", () => {
    const clients = Array.from({ length: 3_000 }, (_, index) => buyer(`c${index}`, index % 3 === 0 ? null : `${(index % 11) * 250 - 500}.50`, index % 4 === 0 ? (index % 5) * 1000 : '0'));
    const { debtors: listed, total } = debtorsOf(clients);
    const home = debtors(clients.map((client) => ({ ...client, lastName: null, email: null, avatar: null, isDefault: false })));
    expect(listed.length).toBeGreaterThan(1_000);
    expect(listed.map((entry) => [entry.buyer.id, entry.totalDebt])).toEqual(home.rows.map((row) => [row.id, row.totalDebt]));
    expect(total).toBe(home.total);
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
