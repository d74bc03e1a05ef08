import { fireEvent, screen, waitFor } from '@testing-library/react';
import { Route, Routes } from 'react-router';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import type { StockOrder } from '@/domain/purchasing/purchase-records';
import { CreateStockOrderPage, EditStockOrderPage } from './StockOrderFormPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn(() => ({ id: 't' })) }));
vi.mock('@/ui/toast/use-toast', () => ({ useToast: () => ({ toast: vi.fn() }) }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

const request: StockOrder = {
  id: 'so-1', supplierId: 'sup-1', warehouseId: 'wh-1', status: 'pending', total: 1000, createdAt: '2026-12-10T10:30:00', deliveryDate: null,
  rel_supplier: { id: 'sup-1', name: 'Distribuidora Norte' }, rel_warehouse: { id: 'wh-1', name: 'Local Centro' },
  stock_orders_items: [{ id: 'i1', inventoryId: 'inv-1', productId: 'p1', supplierId: 'sup-1', warehouseId: 'wh-1', combinationString: 'NONE', stockOrderQuantity: 4, baseCost: 250, costWithDiscountsWithoutTaxes: 250, finalCost: 1000, rel_product: { id: 'p1', title: 'Leche entera 1 L' } }],
};

function answering(rows: StockOrder[]) {
  vi.mocked(invokeCommand).mockResolvedValue({ data: { purchase_stock_orders: rows, purchase_stock_orders_aggregate: { aggregate: { count: rows.length } } } });
}

const editing = () =>
  renderInShell(
    <Routes>
      <Route path="/compras/solicitud-compra/editar/:id" element={<EditStockOrderPage />} />
      <Route path="*" element={null} />
    </Routes>,
    { path: '/compras/solicitud-compra/editar/so-1' },
  );

beforeEach(() => vi.clearAllMocks());

describe('editing a purchase request', () => {
  it.each([
    ['missing', []],
    ['already sent', [{ ...request, status: 'sent' }]],
  ])('goes back to the list when the request is %s', async (_why, rows) => {
    answering(rows);
    editing();
    await waitFor(() => expect(screen.getByTestId('path').textContent).toBe('/compras/solicitud-compra'));
    expect(screen.queryByRole('button', { name: 'Guardar cambios' })).toBeNull();
  });

  it('reads the request by its id, and a failed save keeps the form for "Volver a intentar"', async () => {
    answering([request]);
    vi.mocked(coreApiClient.put).mockRejectedValueOnce(Object.assign(new Error('Only a pending request can be edited'), {})).mockResolvedValueOnce({ data: { id: 'so-1', isFailure: false } } as never);
    editing();
    expect(await screen.findByText('Leche entera 1 L - Variante única')).toBeTruthy();
    const read = vi.mocked(invokeCommand).mock.calls[0][1] as { params: { variables: Record<string, unknown> } };
    expect(read.params.variables.stockOrderId).toBe('so-1');
    fireEvent.click(screen.getByRole('button', { name: 'Guardar cambios' }));
    expect(await screen.findByText('Hubo un error al editar la solicitud: Only a pending request can be edited. Por favor, intente nuevamente')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Volver a intentar' }));
    expect(screen.getByTestId('request-total').textContent).toBe('$ 1.000,00');
    fireEvent.click(screen.getByRole('button', { name: 'Guardar cambios' }));
    expect(await screen.findByText('La solicitud de compra se editó correctamente.')).toBeTruthy();
    const [path, body] = vi.mocked(coreApiClient.put).mock.calls[1] as [string, { total: string; supplierId: string }];
    expect([path, body.total, body.supplierId]).toEqual(['/purchase/stock-order/so-1', '1.000,00', 'sup-1']);
  });
});

describe('a new purchase request', () => {
  it('names what is missing and sends nothing', async () => {
    renderInShell(<CreateStockOrderPage />, { path: '/compras/solicitud-compra/crear' });
    expect(screen.getByText('Para agregar productos a la compra, primero debes seleccionar un proveedor y un local.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Crear solicitud' }));
    for (const text of ['Debes seleccionar un proveedor', 'Debes seleccionar un local', 'Debes agregar al menos un producto']) expect(await screen.findByText(text)).toBeTruthy();
    expect(coreApiClient.post).not.toHaveBeenCalled();
  });
});
