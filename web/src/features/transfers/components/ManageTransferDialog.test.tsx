import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { employee, owner, renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { toast } from '@/lib/toast/toast-queue';
import type { GoodsTransfer } from '../logic/transfer-records';
import { transferOf } from '../logic/transfer-fixtures.test-support';
import { ManageTransferDialog } from './ManageTransferDialog';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
const sharedToast = vi.hoisted(() => vi.fn());
vi.mock('@/lib/toast/toast-queue', () => ({ toast: sharedToast }));
vi.mock('@/ui/toast/use-toast', () => ({ useToast: () => ({ toast: sharedToast, toasts: [], dismiss: vi.fn() }) }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn(), put: vi.fn() },
}));

function showing(transfer: GoodsTransfer) {
  vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
    const table = (args as { params: { tableName: string } }).params.tableName;
    const rows = table === 'inventory_inventory_transfers' ? [transfer] : [{ id: 'biz-1', name: 'Almacén Don Pepe' }];
    return { data: { [table]: rows, [`${table}_aggregate`]: { aggregate: { count: rows.length } } } };
  });
}

const transfersRight = (letters: string[]) => [{ path: '/inventario/transferencia-de-mercaderia', permissions: letters }];
const open = (user = owner) => renderInShell(<ManageTransferDialog transferId="a1b2c3d4-0000-4000-8000-000000000001" onClose={() => undefined} />, { user, path: '/inventario/transferencia-de-mercaderia' });

beforeEach(() => vi.clearAllMocks());

describe('managing a transfer', () => {
  it('approves with the first supplier\'s units once, however often the button is pressed', async () => {
    showing(transferOf());
    let answer: (value: unknown) => void = () => undefined;
    vi.mocked(coreApiClient.put).mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    open();
    const approve = await screen.findByRole('button', { name: 'Aprobar transferencia' });
    expect(screen.getByText('Todas las unidades han sido asignadas')).toBeTruthy();
    fireEvent.click(approve);
    fireEvent.click(approve);
    answer({ data: { isFailure: false } });
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Transferencia aprobada!' })));
    expect(coreApiClient.put).toHaveBeenCalledTimes(1);
    const [path, body] = vi.mocked(coreApiClient.put).mock.calls[0];
    expect(path).toBe('/inventory/transfer/a1b2c3d4-0000-4000-8000-000000000001/approve');
    expect((body as { suppliers: { id: string; quantity: number }[] }).suppliers.map((entry) => [entry.id, entry.quantity])).toEqual([['norte', 10]]);
  });

  it('holds the approval while 6 and 3 are chosen, and lets it go at 6 and 4', async () => {
    showing(transferOf());
    open();
    const quantityOf = async (name: string) => within(await screen.findByTestId(`supplier-entry-${name}`)).getAllByRole('spinbutton')[0];
    fireEvent.change(await quantityOf('norte'), { target: { value: '6' } });
    fireEvent.click(within(screen.getByTestId('supplier-entry-sur')).getByRole('checkbox'));
    fireEvent.change(await quantityOf('sur'), { target: { value: '3' } });
    expect(screen.getByText('1 unidades restantes por asignar')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Aprobar transferencia' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.change(await quantityOf('sur'), { target: { value: '4' } });
    expect((screen.getByRole('button', { name: 'Aprobar transferencia' }) as HTMLButtonElement).disabled).toBe(false);
  });

  it('lets the requester cancel, and sends a rejection without a reason as "No hay razón especificada"', async () => {
    showing(transferOf({ status: 'approved' }));
    vi.mocked(coreApiClient.put).mockResolvedValue({ data: { isFailure: false } } as never);
    open();
    fireEvent.click(await screen.findByRole('button', { name: 'Cancelar transferencia' }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Transferencia cancelada' })));
    fireEvent.click(screen.getByRole('button', { name: 'Rechazar transferencia' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Rechazar' }));
    await waitFor(() => expect(coreApiClient.put).toHaveBeenCalledTimes(2));
    expect(vi.mocked(coreApiClient.put).mock.calls.map(([path, body]) => [String(path).split('/').at(-1), body])).toEqual([
      ['cancel', { id: 'usr-owner', name: 'laura giménez', avatar: null }],
      ['reject', { rejecter: { id: 'usr-owner', name: 'laura giménez', avatar: null }, reason: 'No hay razón especificada' }],
    ]);
  });

  it('says so when a step fails, and lets it be tried again', async () => {
    showing(transferOf({ status: 'inTransit' }));
    vi.mocked(coreApiClient.put).mockResolvedValueOnce({ data: { isFailure: true, error: 'no' } } as never);
    open();
    fireEvent.click(await screen.findByRole('button', { name: 'Marcar finalizado' }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Error!', description: 'Ocurrió un error al finalizar la transfer. Por favor, intente nuevamente.' })));
    await waitFor(() => expect((screen.getByRole('button', { name: 'Marcar finalizado' }) as HTMLButtonElement).disabled).toBe(false));
  });

  it.each([
    ['the requesting dispatcher of a request', employee(transfersRight(['r', 'w']), { id: 'usr-owner', assignedWarehouses: ['wh-centro'] }), transferOf()],
    ['a dispatcher without the write right', employee(transfersRight(['r']), { assignedWarehouses: ['wh-centro'] }), transferOf()],
  ])('offers %s no actions', async (_case, user, transfer) => {
    showing(transfer);
    open(user);
    expect(await screen.findByText('No hay acciones disponibles.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Aprobar transferencia' })).toBeNull();
  });

  it('shows a rejected transfer\'s reason and history, with "Cerrar" instead of actions', async () => {
    showing(transferOf({ status: 'rejected', reason: 'Sin stock para la promo', rejectedAt: '2026-12-16T12:00:00Z', rejectedBy: { id: 'usr-owner', name: 'Laura Giménez' } }));
    open();
    expect(await screen.findByText('Sin stock para la promo')).toBeTruthy();
    expect(screen.getByText('Motivo de rechazo')).toBeTruthy();
    expect(screen.getAllByText(/Rechazó la transferencia/)).toHaveLength(1);
    // The dialog's own "Cerrar" besides the corner cross named alike.
    expect(screen.getAllByRole('button', { name: 'Cerrar' })).toHaveLength(2);
    expect(screen.queryByText('Acciones a realizar')).toBeNull();
    expect(screen.queryByText('Cancelar transferencia')).toBeNull();
  });
});
