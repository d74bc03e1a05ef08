import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { employee, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import type { B2BOrder, StockOrder } from '@/domain/purchasing/purchase-records';
import { toast } from '@/lib/toast/toast-queue';
import { StockOrdersPage } from './StockOrdersPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn(() => ({ id: 't' })) }));
vi.mock('@/ui/toast/use-toast', () => ({ useToast: () => ({ toast: vi.fn() }) }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

const request: StockOrder = {
  id: 'so-1', supplierId: 'sup-1', warehouseId: 'wh-1', status: 'pending', total: 1500, createdAt: '2026-12-10T10:30:00', deliveryDate: null,
  rel_supplier: { id: 'sup-1', name: 'Distribuidora Norte', isBigSupplier: false }, rel_warehouse: { id: 'wh-1', name: 'Local Centro' },
  stock_orders_items: [{ id: 'i1', inventoryId: 'inv-1', productId: 'p1', stockOrderQuantity: 12, costWithDiscountsWithoutTaxes: 125, finalCost: 1500, rel_product: { id: 'p1', title: 'Leche entera 1 L' } }],
};
const damaged: StockOrder = { ...request, id: 'so-damaged', supplierId: 'sup-gone', rel_supplier: null };
const order = (status: string): B2BOrder => ({ id: `b2b-${status}`, bigSupplierId: 'bs-arcor', status, total: 17400, createdAt: '2026-12-10T10:30:00', big_supplier: { id: 'bs-arcor', name: 'Arcor Mayorista' }, big_supplier_b2b_order_items: [] });

// Each read answers by its table, and the damaged requests' read by its condition.
function answerReads({ requests = [request], b2b = [] as B2BOrder[] } = {}) {
  vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
    const params = (args as { params: { tableName: string; operators: { variableValue?: unknown }[] } }).params;
    const rows =
      params.tableName === 'big_suppliers_big_suppliers'
        ? [{ id: 'bs-arcor', name: 'Arcor Mayorista' }]
        : params.tableName === 'big_suppliers_big_supplier_b2b_orders'
          ? b2b
          : params.operators.some((entry) => String(entry.variableValue).startsWith('_not: {_or'))
            ? [damaged]
            : requests;
    return { data: { [params.tableName]: rows, [`${params.tableName}_aggregate`]: { aggregate: { count: rows.length } } } };
  });
}

beforeEach(() => {
  vi.clearAllMocks();
  answerReads();
});

const openRequest = async () => {
  const card = await screen.findByTestId('stock-order-so-1');
  fireEvent.click(within(card).getByRole('button', { name: 'Abrir' }));
  return card;
};

describe('purchase requests', () => {
  it.each([
    ['the owner', undefined, { 'Crear solicitud': true, Editar: true, 'Crear compra a partir de esta solicitud': true, 'Cambiar estado': true, 'Descargar PDF': true }],
    ['a writer of requests only', employee([{ path: '/compras/solicitud-compra', permissions: ['r', 'w'] }]), { 'Crear solicitud': true, Editar: true, 'Crear compra a partir de esta solicitud': false, 'Cambiar estado': true, 'Descargar PDF': true }],
    ['a reader', employee([{ path: '/compras/solicitud-compra', permissions: ['r'] }, { path: '/compras/administrar', permissions: ['r', 'w'] }]), { 'Crear solicitud': false, Editar: false, 'Crear compra a partir de esta solicitud': false, 'Cambiar estado': false, 'Descargar PDF': true }],
  ])('%s sees the buttons its rights allow', async (_who, user, shown) => {
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra', user });
    const card = await openRequest();
    for (const [name, expected] of Object.entries(shown)) {
      const scope = name === 'Crear solicitud' ? screen : within(card);
      expect([name, scope.queryAllByRole('button', { name }).length > 0]).toEqual([name, expected]);
    }
  });

  it('shows the damaged requests under "Inconsistencias" with what went missing', async () => {
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra?tab=inconsistencies' });
    const row = await screen.findByTestId('inconsistent-so-damaged');
    expect(within(row).getByText('Proveedor no encontrado')).toBeTruthy();
    expect(within(row).getByText('so-damag')).toBeTruthy();
    expect(within(screen.getByRole('tab', { name: /Inconsistencias/ })).getByText('1')).toBeTruthy();
  });

  it('a big supplier’s pending request is sent once, however often "Enviar al proveedor" is pressed', async () => {
    answerReads({ requests: [{ ...request, rel_supplier: { id: 'sup-1', name: 'Arcor Mayorista', isBigSupplier: true } }] });
    let answer: (value: unknown) => void = () => undefined;
    vi.mocked(coreApiClient.put).mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra' });
    const card = await openRequest();
    expect(within(card).queryByRole('button', { name: 'Crear compra a partir de esta solicitud' })).toBeNull();
    const send = within(card).getByRole('button', { name: 'Enviar al proveedor' });
    fireEvent.click(send);
    fireEvent.click(send);
    answer({ data: { id: 'so-1', isFailure: false } });
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Solicitud enviada', description: 'La solicitud fue marcada como enviada al proveedor' })));
    expect(vi.mocked(coreApiClient.put).mock.calls).toEqual([['/purchase/stock-order/so-1/send']]);
  });

  it.each([
    ['pending_approval', ['Cancelar Pedido']],
    ['approved', ['Cancelar Pedido']],
    ['shipped', ['Confirmar Entrega']],
    ['delivered', []],
    ['cancelled', []],
  ])('a B2B order %s offers %j', async (status, buttons) => {
    answerReads({ b2b: [order(status)] });
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra?tab=b2b-orders' });
    const card = await screen.findByTestId(`b2b-order-b2b-${status}`);
    fireEvent.click(within(card).getByRole('button', { name: 'Abrir' }));
    const offered = ['Cancelar Pedido', 'Confirmar Entrega'].filter((name) => within(card).queryByRole('button', { name }));
    expect(offered).toEqual(buttons);
  });

  it('confirms a delivery once and says so; a refused one says it failed', async () => {
    answerReads({ b2b: [order('shipped')] });
    vi.mocked(coreApiClient.post).mockResolvedValueOnce({ data: { isFailure: true, error: 'Only a shipped order can be confirmed' } } as never).mockResolvedValueOnce({ data: { id: 'b2b-shipped', isFailure: false } } as never);
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra?tab=b2b-orders' });
    const card = await screen.findByTestId('b2b-order-b2b-shipped');
    fireEvent.click(within(card).getByRole('button', { name: 'Abrir' }));
    for (const expected of ['Ocurrió un error al confirmar la entrega', 'Entrega confirmada correctamente']) {
      fireEvent.click(within(card).getByRole('button', { name: 'Confirmar Entrega' }));
      fireEvent.click(within(await screen.findByRole('dialog')).getByRole('button', { name: 'Confirmar Entrega' }));
      await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ description: expected })));
      if (screen.queryByRole('dialog')) fireEvent.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Cancelar' }));
    }
    expect(vi.mocked(coreApiClient.post).mock.calls.map(([path]) => path)).toEqual(['/big-supplier/orders/b2b-shipped/confirm-delivery', '/big-supplier/orders/b2b-shipped/confirm-delivery']);
  });

  it('confirms a request for the day chosen in "Elegir fecha de entrega", its stored day preselected; a refusal says so', async () => {
    answerReads({ requests: [{ ...request, status: 'sent', deliveryDate: '2026-12-28T12:00:00' }] });
    vi.mocked(coreApiClient.put).mockRejectedValueOnce(new Error('HTTP 500')).mockResolvedValueOnce({ data: { id: 'so-1', isFailure: false } } as never);
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra' });
    const card = await openRequest();
    for (const expected of ['Ocurrió un error al marcar como confirmada la solicitud', 'La solicitud fue marcada como confirmada por el proveedor']) {
      if (!screen.queryByRole('dialog')) {
        fireEvent.pointerDown(within(card).getByRole('button', { name: 'Cambiar estado' }), { button: 0, ctrlKey: false });
        expect(screen.queryByRole('menuitem', { name: 'Marcar como enviado al proveedor' })).toBeNull();
        fireEvent.click(await screen.findByRole('menuitem', { name: 'Marcar como confirmada por el proveedor' }));
      }
      const dialog = await screen.findByRole('dialog');
      expect((within(dialog).getByLabelText('Fecha de entrega...') as HTMLInputElement).value).toBe('28/12/2026');
      fireEvent.click(within(dialog).getByRole('button', { name: 'Terminar' }));
      await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ description: expected })));
    }
    expect(vi.mocked(coreApiClient.put).mock.calls[1]).toEqual(['/purchase/stock-order/so-1/confirm', { deliveryDate: '2026-12-28T12:00:00.000' }]);
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it('cancels a B2B order once with its trimmed reason, until the status event; a refused cancellation says so', async () => {
    answerReads({ b2b: [order('approved')] });
    let accept: (value: unknown) => void = () => undefined;
    vi.mocked(coreApiClient.post).mockRejectedValueOnce(new Error('HTTP 500')).mockReturnValueOnce(new Promise((resolve) => (accept = resolve)) as never);
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra?tab=b2b-orders' });
    const card = await screen.findByTestId('b2b-order-b2b-approved');
    fireEvent.click(within(card).getByRole('button', { name: 'Abrir' }));
    fireEvent.click(within(card).getByRole('button', { name: 'Cancelar Pedido' }));
    const dialog = await screen.findByRole('dialog');
    fireEvent.change(within(dialog).getByPlaceholderText('Ingresa el motivo de la cancelación...'), { target: { value: '  Pedido duplicado ' } });
    const confirm = within(dialog).getByRole('button', { name: 'Cancelar Pedido' });
    fireEvent.click(confirm);
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'No se pudo cancelar el pedido', description: 'Por favor, intentá nuevamente.' })));
    await waitFor(() => expect(confirm.hasAttribute('disabled')).toBe(false));
    fireEvent.click(confirm);
    fireEvent.click(confirm);
    accept({ data: { id: 'b2b-approved', correlationIds: ['b2b-approved'], isFailure: false } });
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Cancelando pedido', description: 'Te avisaremos cuando se confirme la cancelación.' })));
    expect(vi.mocked(coreApiClient.post).mock.calls).toEqual([
      ['/big-supplier/orders/b2b-approved/cancel', { reason: 'Pedido duplicado' }],
      ['/big-supplier/orders/b2b-approved/cancel', { reason: 'Pedido duplicado' }],
    ]);
    // Waiting for the socket: the order's button holds.
    await waitFor(() => expect(within(card).getByRole('button', { name: 'Cancelar Pedido' }).hasAttribute('disabled')).toBe(true));
  });

  it('filters the B2B orders by big suppliers chosen from the marketplace’s directory', async () => {
    answerReads({ b2b: [order('approved')] });
    renderInShell(<StockOrdersPage />, { path: '/compras/solicitud-compra?tab=b2b-orders' });
    await screen.findByTestId('b2b-order-b2b-approved');
    fireEvent.click(screen.getByRole('button', { name: /^Filtros/ }));
    fireEvent.click(await screen.findByRole('button', { name: 'Elegir proveedor/es' }));
    const chooser = await screen.findByRole('dialog', { name: 'Elegir proveedor/es' });
    fireEvent.click(await within(chooser).findByText('Arcor Mayorista'));
    fireEvent.click(within(chooser).getByRole('button', { name: 'Agregar proveedor' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Aplicar filtros' }));
    expect(await screen.findByText('Proveedor: Arcor Mayorista')).toBeTruthy();
    const reads = vi.mocked(invokeCommand).mock.calls.map(([, args]) => (args as { params: { tableName: string; variables: Record<string, unknown> } }).params);
    expect(reads.find((read) => read.tableName === 'big_suppliers_big_suppliers')?.variables).not.toHaveProperty('supplierIds');
    await waitFor(() => expect(vi.mocked(invokeCommand).mock.calls.some(([, args]) => String((args as { params: { variables: Record<string, unknown> } }).params.variables.supplierIds) === 'bs-arcor')).toBe(true));
  });
});
