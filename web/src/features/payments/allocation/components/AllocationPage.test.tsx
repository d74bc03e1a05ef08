import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { Route, Routes } from 'react-router';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { allocationPath, paymentToAllocate } from '../hooks/use-start-allocation';
import { allocationStore } from '../logic/allocation-store';
import { AllocateCollectionPage, AllocateSupplierPaymentPage } from './AllocationPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn() },
}));

/** Answers each GraphQL read by its table. */
function withTables(rows: Record<string, unknown[]>) {
  vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
    const table = Object.keys(rows).find((name) => JSON.stringify(args).includes(`"${name}"`));
    const found = table ? rows[table] : [];
    return { data: { [table ?? 'none']: found, [`${table}_aggregate`]: { aggregate: { count: found.length } } } };
  });
}

function renderAt(path: string) {
  return renderInShell(
    <Routes>
      <Route path="/cobros/asignar/:id" element={<AllocateCollectionPage />} />
      <Route path="/compras/pagos/asignar/:id" element={<AllocateSupplierPaymentPage />} />
      <Route path="*" element={<p>lista</p>} />
    </Routes>,
    { path },
  );
}

const typeInto = (card: HTMLElement, text: string) => {
  const input = within(card).getByPlaceholderText('Ingrese el monto...') as HTMLInputElement;
  fireEvent.change(input, { target: { value: text } });
  return input;
};
const openCard = async (id: string) => {
  const card = await screen.findByTestId(`target-${id}`);
  fireEvent.click(within(card).getAllByRole('button')[0]);
  return card;
};

beforeEach(() => {
  vi.clearAllMocks();
  allocationStore.getState().reset();
});

describe('allocating a payment', () => {
  it('goes back to its list when nothing was handed over (a reload)', async () => {
    renderAt('/cobros/asignar/dep-1');
    await waitFor(() => expect(screen.getByTestId('path').textContent).toBe('/cobros'));
  });

  it('spreads a client\'s 2.000,00 over her order and initial debt and sends the round once', async () => {
    withTables({
      orders_orders: [{ id: 'ord-2001', createdAt: '2026-12-14T11:00:00', subtotal: '1591.25', currentRemainingAmount: '1591.25', status: 'pending' }],
      collections_initial_debts: [{ id: 'idb-ana-1', createdAt: '2026-12-03T11:00:00', amount: 99.25, remainingAmount: 99.25, status: 'pending' }],
    });
    let answer: (value: unknown) => void = () => undefined;
    vi.mocked(coreApiClient.post).mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    allocationStore.getState().begin('client', { id: 'dep-ana', originalAmount: 2000, remainingAmount: 2000, counterpartId: 'buy-ana', counterpartName: 'Ana Pérez' });
    renderAt('/cobros/asignar/dep-ana');

    const order = await openCard('ord-2001');
    expect(typeInto(order, '2.000,00').value).toBe('1.591,25');
    fireEvent.click(within(order).getByRole('button', { name: 'Asignar' }));
    expect(within(order).getAllByText('Monto asignado a esta orden:')).toHaveLength(2); // the header too, for an order
    const debt = await openCard('idb-ana-1');
    expect(typeInto(debt, '500').value).toBe('408,75'); // first what the payment has left
    expect(typeInto(debt, '100').value).toBe('99,25'); // then what the debt owes
    fireEvent.click(within(debt).getByRole('button', { name: 'Asignar' }));
    expect(screen.getByText('(84,53%)', { exact: false })).toBeTruthy();
    expect(screen.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('84');

    const finish = screen.getByRole('button', { name: 'Terminar asignación' });
    fireEvent.click(finish);
    fireEvent.click(finish);
    answer({ data: { id: 'round-1', isFailure: false } });
    expect(await screen.findByText('Se asignó el cobro correctamente.')).toBeTruthy();
    expect(coreApiClient.post).toHaveBeenCalledTimes(1);
    const [path, body] = vi.mocked(coreApiClient.post).mock.calls[0];
    expect(path).toBe('/collection/collections');
    expect(body).toMatchObject({
      depositId: 'dep-ana', buyerId: 'buy-ana', amount: '1.690,50',
      allocations: [{ amount: '1.591,25', origin: 'order', originId: 'ord-2001' }, { amount: '99,25', origin: 'debt', originId: 'idb-ana-1' }],
    });
    // A collection's round stays until the user leaves it.
    expect(allocationStore.getState().allocations).toHaveLength(2);
    fireEvent.click(screen.getByRole('button', { name: 'Volver a cobranzas' }));
    expect(screen.getByTestId('path').textContent).toBe('/cobros');
    expect(allocationStore.getState().payment).toBeNull();
  });

  it('keeps a second card from passing what the payment has left, and shows the failure with a retry', async () => {
    withTables({
      purchase_purchases: [
        { id: 'pur-a', createdAt: '2026-12-01T12:00:00', subtotal: 600, totalAmountWithTaxes: 600, currentRemainingAmount: 600 },
        { id: 'pur-b', createdAt: '2026-12-02T12:00:00', subtotal: 600, totalAmountWithTaxes: 600, currentRemainingAmount: 600 },
      ],
      purchase_purchases_initial_debt: [],
    });
    vi.mocked(coreApiClient.post).mockRejectedValue(Object.assign(new Error('refused'), { response: { data: { isFailure: true, errorCode: 'NOT_FOUND' } } }));
    allocationStore.getState().begin('supplier', { id: 'dsb-1', originalAmount: 1000, remainingAmount: 700, counterpartId: 'sup-distrinorte', counterpartName: 'Distribuidora Norte' });
    renderAt('/compras/pagos/asignar/dsb-1');
    expect(await screen.findByText('No hay deudas iniciales pendientes con el proveedor...')).toBeTruthy();
    const first = await openCard('pur-a');
    const second = await openCard('pur-b');
    typeInto(first, '500,00');
    typeInto(second, '500,00');
    fireEvent.click(within(first).getByRole('button', { name: 'Asignar' }));
    expect(within(second).getByText('$ 200,00')).toBeTruthy();
    expect((within(second).getByRole('button', { name: 'Asignar' }) as HTMLButtonElement).disabled).toBe(true);
    typeInto(second, '');
    expect(typeInto(second, '500,00').value).toBe('200,00');
    fireEvent.click(within(second).getByRole('button', { name: 'Asignar' }));
    fireEvent.change(screen.getByPlaceholderText('Buscar compra...'), { target: { value: 'zz' } });
    expect(screen.getByText('No se encontraron compras con el ID: zz')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Terminar asignación' }));
    expect(await screen.findByText(/^Hubo un error al asignar el pago: .+\. Por favor, intente nuevamente$/)).toBeTruthy();
    expect(vi.mocked(coreApiClient.post).mock.calls[0][1]).toEqual({ supplierId: 'sup-distrinorte', disbursementId: 'dsb-1', allocations: [{ amount: '500,00', origin: 'purchase', originId: 'pur-a' }, { amount: '200,00', origin: 'purchase', originId: 'pur-b' }] });
    fireEvent.click(screen.getByRole('button', { name: 'Volver a intentar' }));
    expect(await screen.findByRole('button', { name: 'Terminar asignación' })).toBeTruthy();
  });
});

describe('handing a payment over', () => {
  it('reads the list\'s record into the round and names its screen', () => {
    expect(paymentToAllocate('client', { id: 'dep/1', amount: '2000.00', remainingAmount: '2000.00', buyerId: 'buy-ana', rel_buyer: { name: 'Ana', lastName: 'Pérez' } })).toEqual({
      id: 'dep/1', originalAmount: 2000, remainingAmount: 2000, counterpartId: 'buy-ana', counterpartName: 'Ana Pérez',
    });
    expect(paymentToAllocate('supplier', { id: 'dsb-1', amount: 1000, remainingAmount: '700.00', supplierId: 'sup-1', rel_supplier: { name: 'Distribuidora Norte' } }).remainingAmount).toBe(700);
    expect(allocationPath('client', 'dep/1')).toBe('/cobros/asignar/dep%2F1');
  });
});
