// "Editar lista aplicada" with the lists read stubbed and the call it sends captured.

import { fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SalesOrder } from '@/services/sales/sales-order';
import { ListEdit } from './ListEdit';

const sent = vi.hoisted(() => [] as { body?: unknown }[]);
const lists = vi.hoisted(() => ({ current: { items: [] as unknown[], query: { isLoading: false, isError: false } } }));
vi.mock('../use-order-edit', () => ({
  useOrderEdit: () => ({ send: async (call: { body?: unknown }) => (sent.push(call), true), isPending: false }),
}));
vi.mock('@/services/pricing/pricing-reads', () => ({ useRetailLists: () => lists.current }));

// An order sold with the client's 10 % list on 1.000,00.
const order = {
  id: 'ord-1', buyerId: 'b1', listId: 'list-10', listRate: 10, listType: 'discount', listAppliedValue: 100,
  order_items: [{ id: 'i1', planId: null, finalPrice: 1000 }], loose_order_items: [],
} as unknown as SalesOrder;
const tenPercent = { id: 'list-10', name: 'Mayorista', rate: 10, type: 'discount', isActive: true, price_list_buyers: [{ buyerId: 'b1' }] };

function open() {
  render(<ListEdit order={order} />);
  fireEvent.click(screen.getByRole('button', { name: 'Editar lista aplicada' }));
  return within(screen.getByRole('dialog')).getByRole<HTMLButtonElement>('button', { name: 'Modificar' });
}

describe('"Editar lista aplicada"', () => {
  beforeEach(() => {
    sent.length = 0;
  });

  it("sends the order's own list again with its amount", async () => {
    lists.current = { items: [tenPercent], query: { isLoading: false, isError: false } };
    fireEvent.click(open());
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    expect(sent[0].body).toEqual({ listId: 'list-10', listRate: 10, listAppliedValue: '100,00', listType: 'discount' });
  });

  it.each([
    ['the lists could not be read', { items: [], query: { isLoading: false, isError: true } }],
    ["the order's list is no longer among the client's", { items: [{ ...tenPercent, isActive: false }], query: { isLoading: false, isError: false } }],
  ])('takes no list off the order when %s', (_name, read) => {
    lists.current = read;
    const modify = open();
    fireEvent.click(modify);
    expect(modify.disabled).toBe(true);
    expect(sent).toEqual([]);
  });
});
