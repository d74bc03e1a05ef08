// "Editar producto suelto" typed into as a seller does, with the call it sends captured.

import { fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SalesOrder, SalesOrderLooseItem } from '@/services/sales/sales-order';
import { LooseLineEdit } from './LooseLineEdit';

const sent = vi.hoisted(() => [] as { body?: unknown }[]);
vi.mock('../use-order-edit', () => ({
  useOrderEdit: () => ({ send: async (call: { body?: unknown }) => (sent.push(call), true), isPending: false }),
}));

// 2 kg of cheese at 1.000,00 the kg, 10 kg in stock.
const line = {
  id: 'loose-1', looseProductId: 'lp1', productId: 'p1', variantId: 'v1', supplierId: 's1', warehouseId: 'w1', combinationString: '',
  unitType: 'kg', stockType: 'kg', isGift: false, quantity: 2, baseUnitValue: 1, baseUnitPrice: 600, unitPrice: 1000, basePrice: 1200,
  price: 2000, isOverrided: false, discountRate: null, discountValue: null, finalPrice: 2000, marginRate: 66.67, marginValue: 800,
  rel_loose: { id: 'lp1', availableStock: 10, stockType: 'kg', product: { id: 'p1', title: 'Queso' } },
} as unknown as SalesOrderLooseItem;
const order = { id: 'ord-1', loose_order_items: [line] } as unknown as SalesOrder;

describe('"Editar producto suelto"', () => {
  beforeEach(() => {
    sent.length = 0;
    render(<LooseLineEdit order={order} line={line} />);
    fireEvent.click(screen.getByRole('button', { name: 'Editar Queso' }));
  });

  it.each([
    ['1,5', 1.5],
    ['1.5', 1.5],
    ['2', 2],
  ])('"Nueva cantidad" %s kg sends %s kg', async (typed, quantity) => {
    const dialog = within(screen.getByRole('dialog'));
    fireEvent.click(dialog.getByRole('switch', { name: 'Redondear cantidad' }));
    const fields = dialog.getAllByRole<HTMLInputElement>('textbox');
    fireEvent.change(fields[fields.length - 1], { target: { value: typed } });
    fireEvent.click(dialog.getByRole('button', { name: 'Modificar' }));
    await vi.waitFor(() => expect(sent).toHaveLength(1));
    expect(sent[0].body).toMatchObject({ item: { quantity } });
  });
});
