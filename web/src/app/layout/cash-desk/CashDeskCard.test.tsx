import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { HttpError } from '@/services/http-client';
import { toast } from '@/lib/toast/toast-queue';
import { employee, renderInShell } from '@/test/layout-test-support';
import { CashDeskCard } from './CashDeskCard';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

const shop = { id: 'wh-1', name: 'Local Centro' };
const openDesk = {
  id: 'cd-1',
  warehouseId: 'wh-1',
  status: 'open',
  openedAt: '2025-03-14T09:00:00.000Z',
  rel_user_open: { name: 'Laura', lastName: 'Giménez' },
  treasury_cash_desk_records: [],
};

function withDesks(rows: unknown[]) {
  vi.mocked(invokeCommand).mockResolvedValue({ data: { treasury_treasury_cash_desk: rows } });
}

const failure = (code?: string) =>
  Object.assign(new HttpError('Request failed with status code 409', { method: 'POST', url: '/x', headers: {} }), {
    response: { data: code ? { errorCode: code } : {}, status: 409, headers: new Headers() },
  });

async function typeAndOpen(amount: string) {
  const field = await screen.findByLabelText(/Monto de apertura/);
  if (amount) fireEvent.change(field, { target: { value: amount } });
  fireEvent.click(screen.getByRole('button', { name: 'Abrir caja' }));
}

describe('a shop\'s card in the quick panel', () => {
  beforeEach(() => vi.clearAllMocks());

  it('asks for the shop\'s open desk alone', async () => {
    withDesks([]);
    renderInShell(<CashDeskCard shop={shop} />);
    expect(await screen.findByText('Cerrada')).toBeInTheDocument();
    const [, args] = vi.mocked(invokeCommand).mock.calls[0] as [string, { params: { operators: { operator: string; fieldName?: string; variableValue?: unknown }[]; hasPagination: boolean } }];
    const where = args.params.operators.filter((entry) => entry.operator === 'where').map((entry) => [entry.fieldName, entry.variableValue]);
    expect(where).toEqual([['warehouseId', 'wh-1'], ['status', 'open']]);
    expect(args.params.hasPagination).toBe(false);
  });

  it('sends nothing while the amount is empty', async () => {
    withDesks([]);
    renderInShell(<CashDeskCard shop={shop} />);
    await typeAndOpen('');
    expect(await screen.findByText('Debe ingresar un monto')).toBeInTheDocument();
    expect(coreApiClient.post).not.toHaveBeenCalled();
    fireEvent.change(screen.getByLabelText(/Monto de apertura/), { target: { value: '5' } });
    expect(screen.queryByText('Debe ingresar un monto')).toBeNull();
  });

  it.each([
    ['1234,5', '1.234,50'],
    ['1234,567', '1.234,57'],
    ['2,5k', '2.500,00'],
    ['0', '0,00'],
  ])('opens with %s typed as openedAmount "%s"', async (typed, sent) => {
    withDesks([]);
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: { id: 'cd-2' }, status: 201, headers: new Headers() });
    renderInShell(<CashDeskCard shop={shop} />);
    await typeAndOpen(typed);
    await waitFor(() => expect(toast).toHaveBeenCalledWith({ title: 'Caja abierta', description: 'La caja se abrió con éxito.', variant: 'success', duration: 3000 }));
    expect(coreApiClient.post).toHaveBeenCalledWith('/treasury/cashdesks/open', { warehouseId: 'wh-1', openedAmount: sent });
  });

  it.each([
    ['with a code', failure('INVALID_CASH_OPERATION'), 'Hubo un error al abrir la caja. Por favor, intente nuevamente. La operación de caja no es válida'],
    ['without one', failure(), 'Hubo un error al abrir la caja. Por favor, intente nuevamente.'],
  ])('tells a failed opening %s', async (_, error, description) => {
    withDesks([]);
    vi.mocked(coreApiClient.post).mockRejectedValue(error);
    renderInShell(<CashDeskCard shop={shop} />);
    await typeAndOpen('100');
    await waitFor(() => expect(toast).toHaveBeenCalledWith({ title: 'Error', description, variant: 'destructive', duration: 3000 }));
  });

  it('counts a 2xx answer that says isFailure as a failure and names its code', async () => {
    withDesks([]);
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: { isFailure: true, errorCode: 'INVALID_CASH_OPERATION' }, status: 200, headers: new Headers() });
    renderInShell(<CashDeskCard shop={shop} />);
    await typeAndOpen('100');
    const description = 'Hubo un error al abrir la caja. Por favor, intente nuevamente. La operación de caja no es válida';
    await waitFor(() => expect(toast).toHaveBeenCalledWith({ title: 'Error', description, variant: 'destructive', duration: 3000 }));
  });

  it('shows the open desk and closes it after asking', async () => {
    withDesks([openDesk]);
    vi.mocked(coreApiClient.put).mockResolvedValue({ data: { id: 'cd-1', status: 'closed' }, status: 200, headers: new Headers() });
    renderInShell(<CashDeskCard shop={shop} />);
    expect(await screen.findByText('Abierta')).toBeInTheDocument();
    expect(screen.getByText(/^Abierta el \d{2}\/marzo\/2025 \d{2}:00hs$/)).toBeInTheDocument();
    expect(screen.getByText('Laura Giménez')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'Cerrar caja' }));
    const question = await screen.findByRole('alertdialog');
    expect(within(question).getByText('¿Estás seguro que deseas cerrar la caja de Local Centro?')).toBeInTheDocument();
    fireEvent.click(within(question).getByRole('button', { name: 'Cerrar caja' }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith({ title: 'Caja cerrada', description: 'La caja se cerró con éxito.', variant: 'success', duration: 3000 }));
    expect(coreApiClient.put).toHaveBeenCalledWith('/treasury/cashdesks/cd-1/close');
  });

  it('opens once for a double click, and closes once for a double confirmation', async () => {
    withDesks([]);
    let answer!: (value: unknown) => void;
    vi.mocked(coreApiClient.post).mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    const { unmount } = renderInShell(<CashDeskCard shop={shop} />);
    fireEvent.change(await screen.findByLabelText(/Monto de apertura/), { target: { value: '100' } });
    const open = screen.getByRole('button', { name: 'Abrir caja' });
    fireEvent.click(open);
    fireEvent.click(open);
    await waitFor(() => expect(open).toBeDisabled());
    expect(coreApiClient.post).toHaveBeenCalledTimes(1);
    answer({ data: { id: 'cd-2' }, status: 201, headers: new Headers() });
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Caja abierta' })));
    unmount();

    withDesks([openDesk]);
    let closed!: (value: unknown) => void;
    vi.mocked(coreApiClient.put).mockReturnValue(new Promise((resolve) => (closed = resolve)) as never);
    renderInShell(<CashDeskCard shop={shop} />);
    fireEvent.click(await screen.findByRole('button', { name: 'Cerrar caja' }));
    const confirm = within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Cerrar caja' });
    fireEvent.click(confirm);
    fireEvent.click(confirm);
    await waitFor(() => expect(confirm).toBeDisabled());
    expect(coreApiClient.put).toHaveBeenCalledTimes(1);
    closed({ data: { id: 'cd-1', status: 'closed' }, status: 200, headers: new Headers() });
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Caja cerrada' })));
  });

  it('can open again after a failed opening', async () => {
    withDesks([]);
    vi.mocked(coreApiClient.post).mockRejectedValueOnce(failure()).mockResolvedValueOnce({ data: { id: 'cd-2' }, status: 201, headers: new Headers() });
    renderInShell(<CashDeskCard shop={shop} />);
    await typeAndOpen('100');
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Error' })));
    await waitFor(() => expect(screen.getByRole('button', { name: 'Abrir caja' })).toBeEnabled());
    fireEvent.click(screen.getByRole('button', { name: 'Abrir caja' }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Caja abierta' })));
    expect(coreApiClient.post).toHaveBeenCalledTimes(2);
  });

  it('says when the desk cannot be read, and who opened it when nobody is known', async () => {
    vi.mocked(invokeCommand).mockRejectedValueOnce(new Error('HTTP 500'));
    const { unmount } = renderInShell(<CashDeskCard shop={shop} />);
    expect(await screen.findByText('No se pudo traer la información sobre la caja')).toBeInTheDocument();
    unmount();
    withDesks([{ ...openDesk, rel_user_open: null }]);
    renderInShell(<CashDeskCard shop={shop} />);
    expect(await screen.findByText('Sin datos del usuario')).toBeInTheDocument();
  });
  it.each([
    ['kept to its id', { id: 'cd-1' }],
    ['with its movements nested the wrong way', { ...openDesk, treasury_cash_desk_records: [[{ id: 'r1', amount: '100.00', type: 'in', origin: 'order' }]] }],
    ['with a movement cut short of its amount', { ...openDesk, treasury_cash_desk_records: [{ id: 'r1', type: 'in', origin: 'order' }] }],
  ])('counts an open desk %s as left out, and offers no second opening', async (_, desk) => {
    withDesks([desk]);
    renderInShell(<CashDeskCard shop={shop} />);
    expect(await screen.findByText('No se muestra 1 caja abierta: llegó incompleta del servidor.')).toBeInTheDocument();
    expect(screen.getByText('Abierta')).toBeInTheDocument();
    expect(screen.queryByLabelText(/Monto de apertura/)).toBeNull();
  });

  it.each([
    ['an open desk', [openDesk], 'Cerrar caja'],
    ['no open desk', [], 'Abrir caja'],
  ])('offers a reader of "/tesoreria/caja" no way to change %s', async (_, desks, button) => {
    withDesks(desks);
    renderInShell(<CashDeskCard shop={shop} />, { user: employee([{ path: '/tesoreria/caja', permissions: ['r'] }]) });
    expect(await screen.findByText('No tenés permisos para abrir o cerrar la caja.')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: button })).toBeNull();
    expect(screen.queryByLabelText(/Monto de apertura/)).toBeNull();
  });
});
