import { beforeEach, describe, expect, it, vi } from 'vitest';
import { countedLine } from '@/test/order-fixtures';
import { closeTabSale, createQuickSaleTab } from './quick-sale-tab';

const released = vi.hoisted(() => [] as string[]);
vi.mock('@/services/sales/line-reservations', () => ({
  releaseReservations: (store: { getState: () => { orderItems: { reservationId?: string | null }[] } }) =>
    store.getState().orderItems.forEach((line) => line.reservationId && released.push(line.reservationId)),
}));

/** A tab holding one line with reservation "res-1", its order in the given state. */
function tabWith(state: { isLoading?: boolean; success?: boolean }) {
  const tab = createQuickSaleTab('w1', 'tab-1');
  tab.order.getState().addProduct(countedLine(100, 2, { reservationId: 'res-1' }));
  if (state.isLoading) tab.order.getState().setLoading(true);
  if (state.success) tab.order.getState().setSuccess(true);
  return tab;
}

describe('closing a tab', () => {
  beforeEach(() => {
    released.length = 0;
  });

  it.each([
    ['an open sale gives its stock back', {}, true, ['res-1']],
    ['a created sale keeps its reservations, now the sale', { success: true }, true, []],
    // Its answer has nowhere to land: the seller would never learn whether the sale was made,
    // and the stock it is confirming would go back on the shelf.
    ['a sale being sent stays open and holds its stock', { isLoading: true }, false, []],
  ])('%s', (_name, state, closes, releases) => {
    expect(closeTabSale(tabWith(state))).toBe(closes);
    expect(released).toEqual(releases);
  });
});
