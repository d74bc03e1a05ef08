import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { employee, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { SellerOrdersPage } from './SellerOrdersPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { get: vi.fn(), post: vi.fn() },
}));

const table = 'big_suppliers_big_supplier_b2b_orders';
const statuses = ['pending_approval', 'approved', 'shipped', 'delivered', 'completed', 'cancelled', 'rejected', 'on_hold'];
const orders = statuses.map((status, index) => ({
  id: `b2b-order-000${index}-${status}`,
  bigSupplierId: 'bs-arcor',
  buyerBusinessId: 'biz-almacen',
  status,
  total: 17400,
  createdAt: `2026-03-0${index + 1}T10:00:00`,
  big_supplier_b2b_order_items: [{ id: `item-${index}`, combinationString: 'Blanco', quantity: 30, unitPrice: 580, subtotal: 17400 }],
}));

function answerOrders() {
  vi.mocked(coreApiClient.get).mockResolvedValue({ data: { isAlreadyBigSupplier: true, bigSupplierId: 'bs-arcor' }, status: 200, headers: new Headers() });
  vi.mocked(coreApiClient.post).mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
  vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
    const { params } = args as { params: { variables: { bigSupplierId?: string; statuses?: string[] } } };
    expect(params.variables.bigSupplierId).toBe('bs-arcor');
    const rows = orders.filter((order) => !params.variables.statuses || params.variables.statuses.includes(order.status));
    return { data: { [table]: rows, [`${table}_aggregate`]: { aggregate: { count: rows.length } } } };
  });
}

const tab = (name: string) => screen.findByRole('tab', { name: new RegExp(`^${name}`) });

describe('the seller\'s B2B orders', () => {
  beforeEach(() => {
    vi.mocked(coreApiClient.post).mockReset();
    answerOrders();
  });

  it('counts one order per status in the first tab listing it, an unknown status nowhere', async () => {
    renderInShell(<SellerOrdersPage />);
    await waitFor(async () => expect((await tab('Pendientes')).textContent).toBe('Pendientes 1'));
    expect((await tab('En proceso')).textContent).toBe('En proceso 2');
    expect((await tab('Completadas')).textContent).toBe('Completadas 2');
    expect((await tab('Canceladas')).textContent).toBe('Canceladas 2');
  });

  it('offers a shipped order "Cancelar" and "Confirmar entrega" in "En proceso", and a delivered one nothing', async () => {
    renderInShell(<SellerOrdersPage />);
    fireEvent.click(await tab('En proceso'));
    fireEvent.click(await screen.findByRole('button', { name: /#-shipped/ }));
    const shipped = screen.getByTestId('b2b-order-b2b-order-0002-shipped');
    expect(within(shipped).getAllByRole('button').map((button) => button.textContent).filter((text) => text === 'Cancelar' || text === 'Confirmar entrega')).toEqual(['Cancelar', 'Confirmar entrega']);
    fireEvent.click(await tab('Completadas'));
    fireEvent.click(await screen.findByRole('button', { name: /#elivered/ }));
    expect(within(screen.getByTestId('b2b-order-b2b-order-0003-delivered')).queryByRole('button', { name: /Aprobar|Cancelar|Marcar enviado|Confirmar entrega/ })).toBeNull();
  });

  it('approves once for a double click, and rejects without a typed reason with an empty body', async () => {
    let answer: (value: never) => void = () => undefined;
    vi.mocked(coreApiClient.post).mockReturnValueOnce(new Promise((resolve) => (answer = resolve)));
    renderInShell(<SellerOrdersPage />);
    fireEvent.click(await screen.findByRole('button', { name: /approval/ }));
    const approve = screen.getByRole('button', { name: 'Aprobar' });
    fireEvent.click(approve);
    fireEvent.click(approve);
    answer({ data: {}, status: 200, headers: new Headers() } as never);
    await waitFor(() => expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/my-orders/b2b-order-0000-pending_approval/approve', undefined));

    await waitFor(() => expect(screen.getByRole('button', { name: 'Rechazar' })).toBeEnabled());
    fireEvent.click(screen.getByRole('button', { name: 'Rechazar' }));
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('El comprador será notificado del rechazo.')).toBeInTheDocument();
    fireEvent.change(within(dialog).getByRole('textbox'), { target: { value: '  ' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Rechazar' }));
    await waitFor(() => expect(coreApiClient.post).toHaveBeenLastCalledWith('/big-supplier/my-orders/b2b-order-0000-pending_approval/reject', {}));
  });

  it('opens "Completadas" filtered by the id a link carries', async () => {
    renderInShell(<SellerOrdersPage />, { path: '/ventas-b2b/ordenes?search=0004-COMPL' });
    expect(await screen.findByRole('button', { name: /#ompleted/ })).toBeInTheDocument();
    expect((await tab('Completadas')).getAttribute('aria-selected')).toBe('true');
    expect(screen.getByPlaceholderText('Buscar por ID de orden...')).toHaveValue('0004-COMPL');
    expect(screen.queryByRole('button', { name: /#elivered/ })).toBeNull();
  });

  it('shows no moves to someone who may only read', async () => {
    renderInShell(<SellerOrdersPage />, { user: employee([{ path: '/ventas-b2b', permissions: ['r'] }]) });
    fireEvent.click(await screen.findByRole('button', { name: /approval/ }));
    expect(screen.queryByRole('button', { name: 'Aprobar' })).toBeNull();
  });
});
