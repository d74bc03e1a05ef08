import { fireEvent, screen, within } from '@testing-library/react';
import { employee, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import type { SupplierInitialDebt } from '@/services/purchasing/supplier-initial-debts';
import { PaymentFormPage } from '../../components/PaymentFormPage';
import { AddSupplierInitialDebtPage } from './AddInitialDebtPage';
import { SupplierInitialDebtsPage } from './InitialDebtsPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));

const debt: SupplierInitialDebt = {
  id: 'pid-dn-1', businessId: 'biz', supplierId: 'sup-1', warehouseId: null, totalAmount: 500, currentRemainingAmount: 99.25, effectivePayables: 400.75, status: 'pending', createdAt: '2026-11-01T10:00:00',
  purchases_payables: [
    { id: 'p1', amount: 400.75, status: 'paid', transactionInfo: { disbursementId: 'dsb 1' } },
    { id: 'p2', amount: 50, status: 'canceled', transactionInfo: { disbursementId: 'dsb-2' } },
  ],
  rel_supplier: { id: 'sup-1', name: 'Distribuidora Norte' }, rel_warehouse: null,
};
const answer = (rows: SupplierInitialDebt[]) => vi.mocked(invokeCommand).mockResolvedValue({ data: { purchase_purchases_initial_debt: rows, purchase_purchases_initial_debt_aggregate: { aggregate: { count: rows.length } } } });

beforeEach(() => vi.clearAllMocks());

describe('the supplier initial debts', () => {
  it('opens a debt on what it owes and the payments allocated to it', async () => {
    answer([debt, { ...debt, id: 'pid-2', currentRemainingAmount: null, status: 'completed', purchases_payables: [] }]);
    renderInShell(<SupplierInitialDebtsPage />, { path: '/compras/deuda-inicial' });
    const card = await screen.findByTestId('supplier-debt-pid-dn-1');
    expect(within(screen.getByTestId('supplier-debt-pid-2')).getByText('---')).toBeTruthy();
    expect(within(screen.getByTestId('supplier-debt-pid-2')).getByText('Paga')).toBeTruthy();
    fireEvent.click(within(card).getByRole('button', { expanded: false }));
    expect(within(card).getByText('Error.')).toBeTruthy(); // no shop name
    const links = within(card).getAllByRole('link', { name: /Asignado desde Pagos a proveedores:/ });
    expect(links.map((link) => link.getAttribute('href'))).toEqual(['/compras/pagos?disbursementId=dsb%201']);
    expect(within(card).getByRole('button', { name: 'Asignar pago a esta deuda' })).toBeTruthy();
  });

  it.each([
    ['empty', () => answer([]), 'No hay deuda inicial con proveedores'],
    ['failed', () => vi.mocked(invokeCommand).mockRejectedValue(new Error('caído')), 'Ocurrió un error al traer las deudas iniciales con los proveedores. Por favor, intente más tarde.'],
  ])('shows the %s list, without adding for a reader', async (_name, arrange, text) => {
    arrange();
    renderInShell(<SupplierInitialDebtsPage />, { path: '/compras/deuda-inicial', user: employee([{ path: '/compras/compra-inicial', permissions: ['r'] }]) });
    expect(await screen.findByText(text)).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Agregar deuda inicial' })).toBeNull();
  });
});

describe('the supplier picker of the forms', () => {
  it.each([
    ['the initial debt', () => <AddSupplierInitialDebtPage />, '/compras/deuda-inicial/agregar'],
    ['the supplier payment', () => <PaymentFormPage flow="supplier" />, '/compras/pagos/agregar'],
  ])('%s opens "Seleccionar proveedores"', async (_name, page, path) => {
    answer([]);
    renderInShell(page(), { path });
    fireEvent.click(await screen.findByRole('button', { name: 'Agregar proveedor' }));
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getAllByText('Seleccionar proveedores').length).toBeGreaterThan(0);
    expect(within(dialog).getByPlaceholderText('Buscar por nombre de proveedor...')).toBeTruthy();
  });
});
