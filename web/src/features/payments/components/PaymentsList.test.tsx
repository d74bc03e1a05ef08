import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { employee, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import type { Deposit, Disbursement } from '@/services/treasury/treasury-payments';
import { toast } from '@/lib/toast/toast-queue';
import { CollectionsPage } from './CollectionsPage';
import { SupplierPaymentsPage } from './SupplierPaymentsPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

const line = (checkoutFeeName: string, amount: string, checkInfo: unknown[] = []) => ({ checkoutFeeName, checkoutFeeId: checkoutFeeName, checkoutFeeMdId: null, checkoutFeePercentage: 0, amount, checkoutFee: '0.00', taxesOverCheckoutFee: '0.00', totalAmount: amount, checkInfo });

const disbursement: Disbursement = {
  id: 'dsb-1', businessId: 'biz', supplierId: 'sup-dn', warehouseId: 'wh-1', amount: '1000.00', remainingAmount: '700.00', status: 'allocated', disbursementDate: null,
  observations: { message: 'Pago a cuenta', createdAt: '', createdByName: '', createdBy: '' }, proofOfPayment: null, createdAt: '2026-03-05T13:07:00.000Z', createdBy: 'usr',
  paymentMethods: [line('Efectivo', '600.00') as never, line('Cheque', '400.00', [{ checkNumber: '40012345', amount: '350.00' }, { checkNumber: '777', amount: '50.00' }]) as never],
  rel_supplier: { id: 'sup-dn', name: 'Distribuidora Norte' }, rel_warehouse: { id: 'wh-1', name: 'Local Centro' },
  disbursement_payables: [
    { id: 'dpy-1', allocatedAmount: '300.00', status: 'allocated', createdAt: '2026-03-05T14:00:00.000Z', payable_allocations: [{ id: 'a1', amount: '300.00', origin: 'PURCHASE', originId: 'pur-dn-1' }] },
    { id: 'dpy-2', allocatedAmount: '100.00', status: 'canceled', createdAt: '2026-03-04T14:00:00.000Z', payable_allocations: [{ id: 'a2', amount: '100.00', origin: 'DEBT', originId: 'pid-dn-1' }] },
  ],
  rel_purchases: [{ id: 'pur-dn-1', currentRemainingAmount: 1500.5 }, { id: 'pur-dn-2', currentRemainingAmount: '200.25' }],
  rel_purchases_initial_debts: [{ id: 'pid-dn-1', currentRemainingAmount: '99.25' }],
};

const deposit: Deposit = {
  id: 'dep-1', businessId: 'biz', buyerId: 'buy-ana', buyerType: 'retail', warehouseId: 'wh-1', amount: 2000, remainingAmount: 309.5, status: 'allocated', depositDate: null, observations: null,
  proofOfPayment: null, createdAt: '2026-03-05T13:07:00.000Z', createdBy: 'usr', paymentMethods: [line('Efectivo', '2000.00') as never], rel_buyer: { id: 'buy-ana', name: 'Ana', lastName: 'Pérez' },
  collections: [
    { id: 'col-1', allocatedAmount: '1690.50', status: 'completed', createdAt: '2026-03-05T14:00:00.000Z', collection_allocations: [{ id: 'c1', amount: '1591.25', origin: 'ORDER', originId: 'ord-2001' }, { id: 'c2', amount: '99.25', origin: 'DEBT', originId: 'idb-ana-1' }] },
    { id: 'col-0', allocatedAmount: '50.00', status: 'cancelled', createdAt: '2026-03-04T14:00:00.000Z', collection_allocations: [{ id: 'c0', amount: '50.00', origin: 'ORDER', originId: 'ord-old' }] },
  ],
  rel_buyer_orders: [{ id: 'ord-2007', status: 'pending', currentRemainingAmount: '3000.00' }, { id: 'ord-2004', status: 'cancelled', currentRemainingAmount: '800.00' }],
  rel_buyer_debts: [],
};

function answering(table: string, rows: unknown[]) {
  vi.mocked(invokeCommand).mockResolvedValue({ data: { [table]: rows, [`${table}_aggregate`]: { aggregate: { count: rows.length } } } });
}

beforeEach(() => vi.clearAllMocks());

describe('the supplier payments list', () => {
  it('opens a payment with its debt, progress, cheques, rounds and their links', async () => {
    answering('disbursements_disbursements', [disbursement]);
    renderInShell(<SupplierPaymentsPage />, { path: '/compras/pagos' });
    fireEvent.click(await screen.findByText('dsb-1'));
    const detail = await screen.findByTestId('payment-detail');
    expect(within(detail).getByText('$ 1.800,00')).toBeTruthy();
    expect(within(detail).getByRole('progressbar').getAttribute('aria-valuenow')).toBe('30');
    expect(within(detail).getByRole('link', { name: 'Cheque Nº: 40012345' }).getAttribute('href')).toBe('/caja/cheques?checkNumber=40012345');
    expect(within(detail).getByRole('link', { name: 'pur-dn-1' }).getAttribute('href')).toBe('/compras?purchaseId=pur-dn-1');
    expect(within(detail).getByText('Esta asignación ha sido cancelada. No es posible editarla.')).toBeTruthy();
    expect(within(detail).getAllByRole('button', { name: 'Cancelar asignaciones' })).toHaveLength(1);
    fireEvent.click(within(detail).getByRole('button', { name: 'Asignar' }));
    expect(screen.getByTestId('path').textContent).toBe('/compras/pagos/asignar/dsb-1');
  });

  it('offers neither allocating nor cancelling to a reader, and nothing to allocate when the supplier owes nothing', async () => {
    answering('disbursements_disbursements', [{ ...disbursement, rel_purchases: [], rel_purchases_initial_debts: [] }]);
    const { unmount } = renderInShell(<SupplierPaymentsPage />, { path: '/compras/pagos' });
    fireEvent.click(await screen.findByText('dsb-1'));
    expect(((await screen.findByRole('button', { name: 'Asignar' })) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.getByText('No hay deuda con el proveedor.')).toBeTruthy();
    unmount();
    renderInShell(<SupplierPaymentsPage />, { path: '/compras/pagos', user: employee([{ path: '/compras/pagos', permissions: ['r'] }]) });
    fireEvent.click(await screen.findByText('dsb-1'));
    await screen.findByTestId('payment-detail');
    expect(screen.queryByRole('button', { name: 'Asignar' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Cancelar pago' })).toBeNull();
    expect(screen.queryByRole('button', { name: 'Agregar pago' })).toBeNull();
  });

  it('a cancelled payment says so, counts nothing allocated and offers neither allocating nor cancelling', async () => {
    answering('disbursements_disbursements', [{ ...disbursement, status: 'canceled', remainingAmount: '1000.00', disbursement_payables: disbursement.disbursement_payables!.map((round) => ({ ...round, status: 'canceled' })) }]);
    renderInShell(<SupplierPaymentsPage />, { path: '/compras/pagos' });
    fireEvent.click(await screen.findByText('dsb-1'));
    const detail = await screen.findByTestId('payment-detail');
    expect(within(detail).getByText('Este pago a proveedores ha sido cancelado. No es posible asignar montos o editar el mismo.')).toBeTruthy();
    expect(within(detail).getByText('Estas asignaciones han sido canceladas')).toBeTruthy();
    expect(within(detail).getByRole('progressbar').getAttribute('aria-valuenow')).toBe('0');
    expect(((within(detail).getByRole('button', { name: 'Asignar' })) as HTMLButtonElement).disabled).toBe(true);
    expect(within(detail).queryByRole('button', { name: 'Cancelar pago' })).toBeNull();
    expect(within(detail).queryByRole('button', { name: 'Cancelar asignaciones' })).toBeNull();
    expect(within(screen.getByTestId('payment-dsb-1')).getAllByText('Cancelado').length).toBeGreaterThan(0);
  });

  it('cancels a payment once, however often the confirmation is pressed', async () => {
    answering('disbursements_disbursements', [disbursement]);
    let answer: (value: unknown) => void = () => undefined;
    vi.mocked(coreApiClient.put).mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    renderInShell(<SupplierPaymentsPage />, { path: '/compras/pagos' });
    fireEvent.click(await screen.findByText('dsb-1'));
    fireEvent.click(await screen.findByRole('button', { name: 'Cancelar pago' }));
    const dialog = await screen.findByRole('alertdialog');
    const confirm = within(dialog).getByRole('button', { name: 'Cancelar pago' });
    fireEvent.click(confirm);
    fireEvent.click(confirm);
    answer({ data: { id: 'dsb-1', isFailure: false } });
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Pago cancelado' })));
    expect(coreApiClient.put).toHaveBeenCalledTimes(1);
    expect(coreApiClient.put).toHaveBeenCalledWith('/disbursement/disbursements/dsb-1/cancel');
  });
});

describe('the collections list', () => {
  it("shows a client's 2.000,00 with 309,50 left at 84 %, her debt without the cancelled order, and only standing rounds", async () => {
    answering('collections_deposits', [deposit]);
    renderInShell(<CollectionsPage />, { path: '/cobros' });
    fireEvent.click(await screen.findByText('dep-1'));
    const detail = await screen.findByTestId('payment-detail');
    expect(within(detail).getByText('Monto orignal cobrado:')).toBeTruthy();
    expect(within(detail).getByRole('progressbar').getAttribute('aria-valuenow')).toBe('84');
    expect(within(detail).getAllByText('$ 1.690,50')).toHaveLength(2);
    expect(within(detail).getByText('$ 3.000,00')).toBeTruthy();
    expect(within(detail).getByRole('link', { name: 'idb-ana-1' }).getAttribute('href')).toBe('/clientes/deuda-inicial?initialDebtId=idb-ana-1');
    expect(within(detail).queryByRole('link', { name: 'ord-old' })).toBeNull();
    fireEvent.click(within(detail).getByRole('button', { name: 'Asignar' }));
    expect(screen.getByTestId('path').textContent).toBe('/cobros/asignar/dep-1');
  });
});
