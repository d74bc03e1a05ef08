// "Editar producto" typed into as a seller does, key by key, with its reads
// stubbed and the call it sends captured.

import { fireEvent, render, screen, within } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SalesOrder, SalesOrderItem } from '@/services/sales/sales-order';
import { CountedLineEdit } from './CountedLineEdit';

const sent = vi.hoisted(() => [] as { body?: unknown }[]);
vi.mock('../use-order-edit', () => ({
  useOrderEdit: () => ({ send: async (call: { body?: unknown }) => (sent.push(call), true), isPending: false }),
}));
vi.mock('@/services/graphql/use-graphql-rows', () => ({ useGraphqlRows: () => ({ data: [] }) }));
vi.mock('@/services/pricing/pricing-reads', () => ({ useRetailPlans: () => ({ items: [] }) }));
vi.mock('../../quick-sale/api/quick-sale-reads', () => ({ useSaleBusiness: () => ({ allowOverselling: true }) }));
vi.mock('../use-line-stocks', () => ({ useLineStocks: () => ({ stockOf: () => undefined, ready: true }) }));

const line = {
  id: 'item-1', productId: 'p1', variantId: 'v1', combinationString: '', inventoryId: 'i1', supplierId: 's1', warehouseId: 'w1',
  quantity: 2, isGift: false, hasCustomPrice: false, hasCustomFinalPrice: false, baseCost: 50, basePrice: 100, planId: null, planRate: null,
  planType: null, planNetValue: null, priceWithPlan: 100, discountRate: null, discountValue: null, priceWithDiscount: 100, finalPrice: 200,
  appliedOffers: [], appliedCoupons: [], rel_product: { id: 'p1', title: 'Yerba' },
} as unknown as SalesOrderItem;
const order = { id: 'ord-1', buyerId: 'b1', buyerType: 'retail', order_items: [line] } as unknown as SalesOrder;

/** Opens the dialog and types `keys` one by one into the field showing `value`. */
function typeInto(value: string, keys: string) {
  const dialog = within(screen.getByRole('dialog'));
  const field = dialog.getAllByRole<HTMLInputElement>(value === '2' ? 'spinbutton' : 'textbox').find((input) => input.value === value)!;
  // Each key lands after what the field shows at that moment.
  for (const key of keys) fireEvent.change(field, { target: { value: field.value + key } });
  return field;
}

describe('"Editar producto"', () => {
  beforeEach(() => {
    sent.length = 0;
    render(
      <MemoryRouter>
        <CountedLineEdit order={order} line={line} />
      </MemoryRouter>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Editar Yerba' }));
  });

  it('takes a discount of 10,5 % typed key by key, the comma included', async () => {
    const field = typeInto('', '10,5');
    expect(field.value).toBe('10,5');
    fireEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Modificar' }));
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    expect(sent[0].body).toMatchObject({ item: { discountRate: 10.5, discountValue: '10,50', priceWithDiscount: '89,50', finalPrice: '179,00' } });
  });
});
