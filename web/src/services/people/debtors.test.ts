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
});
