import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import type { SalesOrder } from '@/services/sales/sales-order';
import { orderDateText } from '../orders/logic/order-texts';
import { initialInvoiceData } from './invoice-data';
import { InvoiceCard } from './InvoiceCard';
import { InvoicingPage } from './InvoicingPage';

const business = vi.hoisted(() => ({ current: {} as { isError: boolean; items: unknown[] } }));

vi.mock('@/services/catalog/catalog-lists', () => ({
  useBusiness: () => ({ items: business.current.items, query: { isLoading: false, isError: business.current.isError } }),
}));
vi.mock('@/services/sales/sales-order-reads', () => ({
  useSalesOrders: () => ({ items: [], totalPages: 0, reset: () => undefined, query: { isLoading: false, isError: false } }),
}));
vi.mock('../orders/hooks/use-order-scope', () => ({ useOrderScope: () => undefined }));

function show() {
  render(
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter>
        <InvoicingPage />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe('the invoicing page before its orders', () => {
  it.each([
    { name: 'a failed business read', state: { isError: true, items: [] }, shown: 'Ocurrió un error al traer los datos del negocio. Por favor, intente más tarde.', hidden: 'Configuración de AFIP incompleta' },
    { name: 'a business without certificates', state: { isError: false, items: [{ id: 'b1' }] }, shown: 'Configuración de AFIP incompleta', hidden: 'Ocurrió un error al traer los datos del negocio. Por favor, intente más tarde.' },
  ])('$name', ({ state, shown, hidden }) => {
    business.current = state;
    show();
    expect(screen.getByText(shown)).toBeTruthy();
    expect(screen.queryByText(hidden)).toBeNull();
  });
});

describe('an invoiced order\'s card', () => {
  it('dates the invoice by the back office\'s UTC time, as the orders list does', () => {
    const order = { id: 'ord-1', total: '100', invoicePath: 'https://facturas.test/1.pdf', invoicedAt: '2025-03-14T14:00:00' } as unknown as SalesOrder;
    render(
      <MemoryRouter>
        <InvoiceCard order={order} data={initialInvoiceData(order, 'MONOTRIBUTO')} onData={() => undefined} complete ticked={false} onTick={() => undefined} businessCondition="MONOTRIBUTO" disabled={false} />
      </MemoryRouter>,
    );
    expect(screen.getByText(`Facturada: ${orderDateText('2025-03-14T14:00:00')}`)).toBeTruthy();
  });
});
