import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { employee, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import type { Purchase } from '@/domain/purchasing/purchase-records';
import { toast } from '@/lib/toast/toast-queue';
import { PurchasesPage } from './PurchasesPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

const pending: Purchase = {
  id: 'pur-1', supplierId: 'sup-1', warehouseId: 'wh-1', externalPurchaseId: '0001-00000001', status: 'pending', deliveryStatus: 'pending', createdAt: '2026-12-10T10:30:00',
  totalAmountWithTaxes: 516.68, currentRemainingAmount: 516.68, effectivePayables: 0, stockOrderId: 'so-1',
  dueDates: [{ dueDate: '2026-12-01T12:00:00', discountName: 'Pronto pago', discountRate: 5, discountValue: 25.83, totalAmount: 490.85 }],
  purchases_items: [{ id: 'i1', inventoryId: 'inv', productId: 'p', purchaseQuantity: 3, receivedQuantity: 0, pendingQuantity: 3, costWithDiscountsWithoutTaxes: 100, finalCost: 255, appliedDiscounts: [{ name: 'Bonificación', rate: 10 }, { name: 'Contado', rate: 5 }], rel_product: { id: 'p', title: 'Leche entera 1 L' } }],
  rel_supplier: { id: 'sup-1', name: 'Distribuidora Norte' }, rel_warehouse: { id: 'wh-1', name: 'Local Centro' },
};
const paid: Purchase = { ...pending, id: 'pur-2', externalPurchaseId: null, status: 'completed', deliveryStatus: 'received', currentRemainingAmount: 0, stockOrderId: null, dueDates: [] };

function withPurchases(rows: Purchase[]) {
  vi.mocked(invokeCommand).mockResolvedValue({ data: { purchase_purchases: rows, purchase_purchases_aggregate: { aggregate: { count: rows.length } } } });
}

beforeEach(() => {
  vi.clearAllMocks();
  withPurchases([pending, paid]);
});

describe('the purchase list', () => {
  it('shows each purchase with its pending amount, and inside its request, due dates and products', async () => {
    renderInShell(<PurchasesPage />, { path: '/compras' });
    const card = await screen.findByTestId('purchase-pur-1');
    expect(within(screen.getByTestId('purchase-pur-2')).getByText('---')).toBeTruthy();
    fireEvent.click(within(card).getByRole('button', { name: 'Abrir' }));
    expect(within(card).getByRole('link', { name: 'so-1' }).getAttribute('href')).toBe('/compras/solicitud-compra?stockOrderId=so-1');
    expect(within(card).getByText('Vencida')).toBeTruthy();
    expect(within(card).getByText('15%')).toBeTruthy();
    expect(within(card).getByText('Nombre: Bonificación - Porcentaje: 10%')).toBeTruthy();
  });

  it('marks the goods received once, however often the button is pressed', async () => {
    let answer: (value: unknown) => void = () => undefined;
    vi.mocked(coreApiClient.put).mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    renderInShell(<PurchasesPage />, { path: '/compras' });
    fireEvent.click(within(await screen.findByTestId('purchase-pur-1')).getByRole('button', { name: 'Abrir' }));
    fireEvent.click(screen.getByRole('button', { name: 'Marcar como recibida' }));
    fireEvent.change(screen.getByPlaceholderText('Agregar algún comentario...'), { target: { value: 'Faltó una caja' } });
    const confirm = within(screen.getByRole('dialog')).getByRole('button', { name: 'Marcar como recibida' });
    fireEvent.click(confirm);
    fireEvent.click(confirm);
    answer({ data: { id: 'pur-1', isFailure: false } });
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ description: 'La compra fue marcada como recibida correctamente.' })));
    expect(coreApiClient.put).toHaveBeenCalledTimes(1);
    const [path, body] = vi.mocked(coreApiClient.put).mock.calls[0];
    expect(path).toBe('/purchase/purchases/pur-1/receive');
    expect((body as { observations: { message: string; createdByName: string }[] }).observations[0]).toMatchObject({ message: 'Faltó una caja', createdByName: 'laura giménez' });
  });

  it('a reader sees neither "Crear compra" nor "Marcar como recibida"', async () => {
    renderInShell(<PurchasesPage />, { path: '/compras', user: employee([{ path: '/compras/administrar', permissions: ['read'] }]) });
    fireEvent.click(within(await screen.findByTestId('purchase-pur-1')).getByRole('button', { name: 'Abrir' }));
    expect(screen.queryByRole('button', { name: 'Crear compra' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Marcar como recibida' })).toBeNull();
    expect(screen.getByRole('button', { name: 'Pagar compra' })).toBeTruthy();
  });

  it.each([
    ['empty', () => withPurchases([]), 'No hay compras registradas'],
    ['failed', () => vi.mocked(invokeCommand).mockRejectedValue(new Error('caído')), 'Ocurrió un error al traer las compras. Por favor, intente más tarde.'],
  ])('says when the list is %s', async (_, arrange, text) => {
    arrange();
    renderInShell(<PurchasesPage />, { path: '/compras' });
    expect(await screen.findByText(text)).toBeTruthy();
  });

  it('"?purchaseId=" opens the list filtered on that purchase', async () => {
    renderInShell(<PurchasesPage />, { path: '/compras?purchaseId=pur-1' });
    await screen.findByText('ID de compra: pur-1');
    const variables = (vi.mocked(invokeCommand).mock.calls[0][1] as { params: { variables: Record<string, unknown> } }).params.variables;
    expect(variables.purchaseId).toBe('%pur-1%');
  });
});
