import { fireEvent, screen, waitFor } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import type { StockOrder } from '@/domain/purchasing/purchase-records';
import { CreatePurchasePage } from './CreatePurchasePage';
import { startPurchaseFromStockOrder } from './start-purchase';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

const request: StockOrder = {
  id: 'so-7', status: 'confirmed', createdAt: '2026-12-01T10:00:00', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro',
  rel_supplier: { id: 'sup-distrinorte', name: 'Distribuidora Norte' }, rel_warehouse: { id: 'wh-centro', name: 'Local Centro' },
  stock_orders_items: [{ id: 'i1', inventoryId: 'inv-2', productId: 'prd-leche', priceId: 'pr-1', combinationString: 'NONE', baseCost: 500, costWithDiscountsWithoutTaxes: 450, stockOrderQuantity: 4, rel_product: { id: 'prd-leche', title: 'Leche entera 1 L' } }],
};

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(invokeCommand).mockResolvedValue({ data: {} });
});

describe('the create screen from a purchase request', () => {
  it('comes filled from the request, names it, and a second press while the first runs sends nothing', async () => {
    let answer: (value: unknown) => void = () => undefined;
    vi.mocked(coreApiClient.post).mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    startPurchaseFromStockOrder(request);
    renderInShell(<CreatePurchasePage />, { path: '/compras/crear' });
    expect(await screen.findByText(/Estás creando una compra a partir de la siguiente solicitud de compra:/)).toBeTruthy();
    expect(screen.getByRole('link', { name: 'so-7' }).getAttribute('href')).toBe('/compras/solicitud-compra?stockOrderId=so-7');
    expect(screen.getByText('Leche entera 1 L - Variante única')).toBeTruthy();
    const create = screen.getByRole('button', { name: 'Crear compra' });
    fireEvent.click(create);
    fireEvent.click(create);
    answer({ data: { id: 'pur-new', isFailure: false } });
    expect(await screen.findByText('La compra se creó correctamente.')).toBeTruthy();
    expect(coreApiClient.post).toHaveBeenCalledTimes(1);
    const [path, body] = vi.mocked(coreApiClient.post).mock.calls[0] as [string, Record<string, unknown>];
    expect([path, body.stockOrderId, body.supplierId, body.warehouseId, body.totalAmountWithTaxes]).toEqual(['/purchase/purchases', 'so-7', 'sup-distrinorte', 'wh-centro', '1.800,00']);
  });

  it('starts empty, with the footer refusals holding "Crear compra"', async () => {
    renderInShell(<CreatePurchasePage />, { path: '/compras/crear' });
    for (const refusal of ['Debes seleccionar un proveedor', 'Debes seleccionar un local', 'Debes agregar al menos un producto']) expect(await screen.findByText(refusal)).toBeTruthy();
    expect(screen.getByText('Para agregar productos a la compra, primero debes seleccionar un proveedor y un local.')).toBeTruthy();
    await waitFor(() => expect((screen.getByRole('button', { name: 'Crear compra' }) as HTMLButtonElement).disabled).toBe(true));
  });
});
