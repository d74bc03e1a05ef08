import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { ConnectionRequestsPage } from './ConnectionRequestsPage';
import { buyerName } from './ConnectionTabs';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { get: vi.fn(), post: vi.fn() },
}));

const table = 'big_suppliers_big_supplier_buyer_businesses';
const pending = { id: 'bsb-1', bigSupplierId: 'bs-arcor', buyerBusinessId: 'biz-kiosco-123', status: 'pending', notes: null, requestedAt: '2025-03-14T10:00:00', createdAt: '2025-03-14T10:00:00', buyer_business: { id: 'biz-kiosco-123', name: 'Kiosco La Esquina' } };

describe('connection requests', () => {
  it('names a buyer without a name by its id', () => {
    expect(buyerName({ buyerBusinessId: 'biz-kiosco-123', buyer_business: null })).toBe('Cliente biz-kios...');
  });

  it('rejects with an empty body when no reason is typed', async () => {
    vi.mocked(coreApiClient.get).mockResolvedValue({ data: { isAlreadyBigSupplier: true, bigSupplierId: 'bs-arcor' }, status: 200, headers: new Headers() });
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
    vi.mocked(invokeCommand).mockImplementation(async (_command, args) => {
      const status = ((args as { params: { variables: { status?: string } } }).params.variables.status);
      const rows = status === 'pending' ? [pending] : [];
      return { data: { [table]: rows, [`${table}_aggregate`]: { aggregate: { count: rows.length } } } };
    });
    renderInShell(<ConnectionRequestsPage />);
    fireEvent.click(await screen.findByRole('button', { name: /Kiosco La Esquina/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Rechazar' }));
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('¿Estás seguro de rechazar la conexión con Kiosco La Esquina?')).toBeInTheDocument();
    fireEvent.change(within(dialog).getByRole('textbox'), { target: { value: '   ' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Rechazar' }));
    await waitFor(() => expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/my-connections/bsb-1/reject', {}));
  });
});
