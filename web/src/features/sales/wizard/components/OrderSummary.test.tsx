// "Resumen de la compra" over the wizard's own order store, its reads stubbed.

import { fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { countedLine } from '@/test/order-fixtures';
import type { OrderItem } from '@/domain/sales/order-lines';
import { useWizardOrder } from '../hooks/wizard-order';
import { OrderSummary } from './OrderSummary';

const stock = vi.hoisted(() => ({ short: [] as unknown[] }));
vi.mock('../hooks/use-cart-stock', () => ({ useShortLines: () => stock.short }));
vi.mock('@/services/promotions/promotion-reads', () => ({ useCouponByCode: () => async () => null }));
vi.mock('@/services/pricing/pricing-reads', () => ({ useRetailLists: () => ({ items: [] }) }));

const order = () => useWizardOrder.getState();
const shortNote = 'Algunos productos no tienen stock suficiente para ser entregados en la tienda. Por favor, revise la cantidad de productos o modifique la opción de envío.';

describe('"Resumen de la compra"', () => {
  beforeEach(() => {
    stock.short = [];
    order().resetCreateOrder();
    order().setProducts([countedLine(100, 2, { newId: 'milk', modified: false }) as OrderItem]);
  });

  it('"Descuento general" works the order again and the summary shows the discount and the total', async () => {
    render(<OrderSummary />);
    fireEvent.change(screen.getByPlaceholderText('Ingrese un descuento general...'), { target: { value: '10' } });
    expect(order()).toMatchObject({ discountPercentage: 10, discount: 20, subtotal: 180 });
    expect(await screen.findByText('Descuento aplicado (-10%):')).toBeTruthy();
    const total = screen.getByText('Total:').parentElement!;
    expect(total.textContent).toContain('180,00');
  });

  it.each([
    ['in-store', true, true],
    ['in-store', false, false],
    ['home-delivery', true, false],
  ])('the stock warning with delivery %s and lines short of stock %s: shown %s', (kind, short, shown) => {
    stock.short = short ? [order().orderItems[0]] : [];
    order().setShippingMethod(kind);
    render(<OrderSummary />);
    expect(screen.queryByText(shortNote) !== null).toBe(shown);
  });
});
