import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { Route, Routes } from 'react-router';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { PendingPriceUpdatePage } from './PendingPriceUpdatePage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn() },
}));

const row = {
  id: 'ppu-2',
  status: 'pending',
  bigSupplierPriceUpdateId: 'bspu-2',
  big_supplier: { id: 'bs-arcor', name: 'Arcor Mayorista', big_supplier_buyer_businesses: [{ priceUpdateMode: 'manual' }] },
  big_supplier_price_update: { id: 'bspu-2', name: 'Golosinas abril', big_supplier_price_update_items: [] },
};

describe('a price update of a manual connection', () => {
  it('offers both answers and ignores without a reason when none is typed', async () => {
    vi.mocked(invokeCommand).mockResolvedValue({ data: { big_suppliers_buyer_pending_price_updates: [row] } });
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
    renderInShell(
      <Routes>
        <Route path="/big-supplier/pending-price-update/:id" element={<PendingPriceUpdatePage />} />
        <Route path="/proveedores" element={<p>lista</p>} />
      </Routes>,
      { path: '/big-supplier/pending-price-update/ppu-2' },
    );
    expect(await screen.findByRole('button', { name: /Aplicar actualización/ })).toBeInTheDocument();
    expect(screen.getByText('No hay items en esta actualización')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: 'Ignorar actualización' }));
    const dialog = await screen.findByRole('dialog');
    fireEvent.change(within(dialog).getByRole('textbox'), { target: { value: '  ' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Ignorar actualización' }));
    await waitFor(() => expect(screen.getByTestId('path')).toHaveTextContent('/proveedores'));
    expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/price-updates/bspu-2/ignore', {});
  });
});
