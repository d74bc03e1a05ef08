import type { SalesOrder } from '@/services/sales/sales-order';
import { orderDebt } from './order-texts';

type Owed = Pick<SalesOrder, 'currentRemainingAmount' | 'status'>;

describe('orderDebt', () => {
  it.each([
    ['an unpaid order', { status: 'completed', currentRemainingAmount: '800.00' }, 800],
    ['a cancelled order, whatever it kept as remainder', { status: 'cancelled', currentRemainingAmount: '800.00' }, 0],
    ['a negative remainder', { status: 'completed', currentRemainingAmount: '-5.00' }, 0],
    ['half a cent', { status: 'pending', currentRemainingAmount: '0.004' }, 0],
  ] as [string, Owed, number][])('is what is left to pay for %s', (_name, order, expected) => {
    expect(orderDebt(order)).toBe(expected);
  });
});
