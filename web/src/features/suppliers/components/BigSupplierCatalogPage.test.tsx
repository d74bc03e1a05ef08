import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { Route, Routes } from 'react-router';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { BigSupplierCatalogPage } from './BigSupplierCatalogPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn(() => ({ id: 't' })), dismissToast: vi.fn() }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { post: vi.fn() },
}));

const product = { id: 'bsp-turron', title: 'Turrón de maní', sku: 'ARC-TUR', isActive: true, big_supplier_product_variants: [], big_supplier_product_images: [] };
const answer = (data: unknown) => ({ data, status: 200, headers: new Headers() });

function renderCatalog() {
  vi.mocked(invokeCommand).mockResolvedValue({ data: { big_suppliers_big_supplier_products: [product], big_suppliers_big_supplier_products_aggregate: { aggregate: { count: 1 } } } });
  renderInShell(
    <Routes>
      <Route path="/big-supplier/:supplierId/catalogo" element={<BigSupplierCatalogPage />} />
    </Routes>,
    { path: '/big-supplier/bs-arcor/catalogo' },
  );
}

const importCalls = () => vi.mocked(coreApiClient.post).mock.calls.filter(([path]) => String(path).endsWith('/import-products'));

describe('the big-supplier catalogue', () => {
  beforeEach(() => vi.clearAllMocks());

  it.each([
    ['the check fails', () => Promise.reject(new Error('caído'))],
    ['no chosen product has a local twin', () => Promise.resolve(answer({ conflicts: [{ supplierProductId: 'bsp-turron', supplierTitle: 'Turrón de maní', supplierVariants: ['NONE'], localProduct: null }] }))],
  ])('asks the plain confirmation when %s and imports without mergeMap', async (_, check) => {
    vi.mocked(coreApiClient.post).mockImplementation((path: string) => (path.endsWith('/check-import-conflicts') ? check() : Promise.resolve(answer({ data: { importId: 'imp-1', workflowId: 'wf-1' } }))) as never);
    renderCatalog();
    fireEvent.click(await screen.findByRole('checkbox', { name: 'Seleccionar Turrón de maní' }));
    fireEvent.click(screen.getByRole('button', { name: 'Importar seleccionados (1)' }));
    const dialog = await screen.findByRole('alertdialog');
    expect(within(dialog).getByText(/Vas a importar 1 producto de este proveedor/)).toBeInTheDocument();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirmar importación' }));
    await waitFor(() => expect(screen.queryByRole('alertdialog')).toBeNull());
    expect(importCalls()).toEqual([['/big-supplier/bs-arcor/import-products', { productIds: ['bsp-turron'] }]]);
    expect(screen.getByRole('button', { name: 'Importar seleccionados (0)' })).toBeDisabled();
  });

  it('keeps the selection when the import is refused', async () => {
    vi.mocked(coreApiClient.post).mockImplementation((path: string) => (path.endsWith('/check-import-conflicts') ? Promise.resolve(answer({ conflicts: [] })) : Promise.reject(new Error('no'))) as never);
    renderCatalog();
    fireEvent.click(await screen.findByRole('checkbox', { name: 'Seleccionar Turrón de maní' }));
    fireEvent.click(screen.getByRole('button', { name: 'Importar seleccionados (1)' }));
    fireEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Confirmar importación' }));
    await waitFor(() => expect(importCalls()).toHaveLength(1));
    // The confirmation stays open over the page, whose selection is still there.
    expect(screen.getByRole('alertdialog')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Importar seleccionados (1)', hidden: true })).toBeInTheDocument();
  });
});
