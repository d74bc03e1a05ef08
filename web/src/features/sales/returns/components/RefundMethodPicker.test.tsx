import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { RefundMethodPicker } from './RefundMethodPicker';
import type { RefundEntry } from '../refund-entries';

vi.mock('@/services/pricing/pricing-reads', () => ({
  useCheckoutFees: () => ({
    query: { isLoading: false, isError: false },
    items: [
      { id: 'cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'md-cash', icon: 'LiaMoneyBillSolid' },
      { id: 'card', name: 'Tarjeta', rate: 10, checkoutFeeMdId: null, icon: 'BsCreditCard' },
    ],
  }),
}));

let latest: RefundEntry[] = [];
function Harness({ total }: { total: number }) {
  const [entries, setEntries] = useState<RefundEntry[]>([]);
  latest = entries;
  return <RefundMethodPicker total={total} value={entries} onChange={setEntries} />;
}

describe('the refund-method picker', () => {
  it('gives a ticked method the amount to refund and starts afresh when that amount changes', async () => {
    const { rerender } = render(<Harness total={300} />);
    await userEvent.click(screen.getAllByRole('checkbox')[1]);
    expect(latest.map((entry) => [entry.checkoutFeeId, entry.amount, entry.checkoutFee])).toEqual([['card', 300, 30]]);
    expect(screen.getByLabelText('Monto a devolver con Tarjeta')).toHaveValue('300,00');
    rerender(<Harness total={200} />);
    expect(latest).toEqual([]);
    expect(screen.queryByLabelText('Monto a devolver con Tarjeta')).toBeNull();
  });
});
