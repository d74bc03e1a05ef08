import { debtors } from './debtors';

const buyer = (id: string, orders: number | string | null, initial: number | string | null, isDefault = false) => ({
  id,
  name: id,
  lastName: null,
  email: null,
  avatar: null,
  isDefault,
  rel_orders_aggregate: { aggregate: { sum: { currentRemainingAmount: orders } } },
  rel_debts_aggregate: { aggregate: { sum: { remainingAmount: initial } } },
});

describe('debtors', () => {
  it('leaves the walk-in client and clients without debt out, largest first', () => {
    const { rows, total } = debtors([
      buyer('mostrador', 9000, 0, true),
      buyer('ana', '1000.10', '200.20'),
      buyer('jorge', 0, null),
      buyer('lucia', 5000, 0),
      buyer('club', null, '300'),
      buyer('pedro', 10, 0),
      buyer('marta', 20, 0),
      buyer('raul', 30, 0),
    ]);
    expect(rows.map((row) => row.id)).toEqual(['lucia', 'ana', 'club', 'raul', 'marta', 'pedro']);
    expect(rows[1]).toMatchObject({ debtFromOrders: 1000.1, debtFromInitialDebts: 200.2, totalDebt: 1200.3 });
    // The badge sums every debtor, not only the five shown.
    expect(total).toBe(6560.3);
  });

  it('a credit on one side counts against the debt on the other; a debt under a cent is none', () => {
    const { rows } = debtors([buyer('credit-wins', '-50.00', 30), buyer('debt-wins', -10, '30.00'), buyer('under-a-cent', 0.004, null), buyer('text-credit', '-0.01', '0.01')]);
    expect(rows.map((row) => [row.id, row.totalDebt])).toEqual([['debt-wins', 20]]);
  });

  it("counts the clients whose debt sums were lost apart from the debtors, the home's list as the debtors page", () => {
    const lost = { ...buyer('lost', 0, 0), rel_debts_aggregate: [{ aggregate: { sum: { remainingAmount: 500 } } }] } as unknown as ReturnType<typeof buyer>;
    const { rows, total, leftOut } = debtors([buyer('ana', 100, 0), lost, { ...buyer('cut', 0, 0), rel_orders_aggregate: undefined } as unknown as ReturnType<typeof buyer>]);
    expect([rows.map((row) => row.id), total, leftOut]).toEqual([['ana'], 100, 2]);
  });
});

describe('debtors of a large shop', () => {
  // 4,000 clients: amounts as numbers, texts and nulls, credits, and many equal debts.
  let seed = 7;
  const next = () => (seed = (seed * 48271) % 2147483647);
  const amount = (cents: number, kind: number) => (kind === 0 ? null : kind === 1 ? `${(cents / 100).toFixed(2)}` : cents / 100);
  const owed = Array.from({ length: 4_000 }, (_, index) => {
    const orders = next() % 3 === 0 ? 0 : (next() % 9) * 1000 - 2000 + (index % 4 === 0 ? next() % 100 : 0);
    const initial = next() % 4 === 0 ? (next() % 5) * 2500 : 0;
    return { id: `c${index}`, orders, initial, isDefault: index === 17 };
  });
  const buyers = owed.map(({ id, orders, initial, isDefault }, index) => buyer(id, amount(orders, orders === 0 ? index % 3 : 1 + (index % 2)), amount(initial, initial === 0 ? index % 3 : 2 - (index % 2)), isDefault));

  it('lists those who owe, largest first (equal debts in the order they came), with the sum over all of them', () => {
    const expected = owed.filter((entry) => !entry.isDefault && entry.orders + entry.initial > 0).map((entry) => ({ id: entry.id, cents: entry.orders + entry.initial }));
    expected.sort((a, b) => b.cents - a.cents);
    const { rows, total } = debtors(buyers);
    expect(new Set(expected.map((entry) => entry.cents)).size).toBeLessThan(expected.length / 3);
    expect(rows.map((row) => [row.id, Math.round(row.totalDebt * 100)])).toEqual(expected.map((entry) => [entry.id, entry.cents]));
    expect(total).toBe(expected.reduce((sum, entry) => sum + entry.cents, 0) / 100);
  });
});
