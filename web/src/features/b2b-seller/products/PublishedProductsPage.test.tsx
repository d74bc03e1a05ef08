import { fireEvent, screen, waitFor } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { coreApiClient } from '@/services/core-api-client';
import { toast } from '@/lib/toast/toast-queue';
import { PublishedProductsPage } from './PublishedProductsPage';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));
vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn(() => ({ id: 't' })) }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { get: vi.fn(), post: vi.fn() },
}));

const table = 'big_suppliers_big_supplier_products';
const variant = { id: 'v1', productId: 'p', baseCost: 600, wholesalePrice: 800, suggestedRetailPrice: 1200, combinationString: 'NONE', sku: 'CAR-1', isActive: true, minOrderQuantity: 1 };
const row = (id: string, title: string, isActive: boolean) => ({ id, title, isActive, bigSupplierId: 'bs-arcor', sku: null, createdAt: '2025-03-02T10:00:00Z', big_supplier_product_variants: [variant], big_supplier_product_images: [] });

function serve(rows: unknown[]) {
  vi.mocked(coreApiClient.get).mockResolvedValue({ data: { isAlreadyBigSupplier: true, bigSupplierId: 'bs-arcor' }, status: 200, headers: new Headers() });
  vi.mocked(invokeCommand).mockResolvedValue({ data: { [table]: rows, [`${table}_aggregate`]: { aggregate: { count: rows.length } } } });
}

describe('the published products', () => {
  beforeEach(() => vi.clearAllMocks());

  it('lists active and inactive products of the seller and switches one off once, reading the list again', async () => {
    serve([row('bsp-caramelos', 'Caramelos surtidos', true), row('bsp-bombones', 'Bombones surtidos', false)]);
    vi.mocked(coreApiClient.post).mockResolvedValue({ data: { data: { id: 'bsp-caramelos' } }, status: 200, headers: new Headers() });
    renderInShell(<PublishedProductsPage />);
    expect(await screen.findByText('2 productos')).toBeInTheDocument();
    expect(screen.getByText('Publicado')).toBeInTheDocument();
    expect(screen.getByText('Inactivo')).toBeInTheDocument();
    // Read without the business filter, so always by the seller's id; inactive products included.
    const read = vi.mocked(invokeCommand).mock.calls.at(-1)?.[1] as { params: { hasBusiness: boolean; variables: Record<string, unknown> } };
    expect(read.params).toMatchObject({ hasBusiness: false, variables: { bigSupplierId: 'bs-arcor' } });
    expect(read.params.variables).not.toHaveProperty('isActive');

    fireEvent.click(screen.getByRole('button', { name: /Caramelos surtidos/ }));
    const off = await screen.findByRole('button', { name: 'Desactivar' });
    const reads = vi.mocked(invokeCommand).mock.calls.length;
    fireEvent.click(off);
    fireEvent.click(off);
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Producto despublicado' })));
    expect(coreApiClient.post).toHaveBeenCalledExactlyOnceWith('/big-supplier/products/bsp-caramelos/unpublish');
    await waitFor(() => expect(vi.mocked(invokeCommand).mock.calls.length).toBeGreaterThan(reads));
    fireEvent.click(screen.getByRole('button', { name: /Bombones surtidos/ }));
    expect(screen.getByRole('button', { name: 'Activar' })).toBeInTheDocument();
  });

  it('says so when nothing is published', async () => {
    serve([]);
    renderInShell(<PublishedProductsPage />);
    expect(await screen.findByText('No tienes productos publicados en el catálogo B2B')).toBeInTheDocument();
    expect(screen.getByText('Publica productos de tu catálogo para que otros negocios los vean')).toBeInTheDocument();
  });

  it('gives the error toast when republishing fails', async () => {
    serve([row('bsp-bombones', 'Bombones surtidos', false)]);
    vi.mocked(coreApiClient.post).mockRejectedValue(new Error('caído'));
    renderInShell(<PublishedProductsPage />);
    fireEvent.click(await screen.findByRole('button', { name: /Bombones surtidos/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Activar' }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Error', description: 'Ocurrió un error al activar el producto' })));
    expect(screen.getByRole('button', { name: 'Activar' })).toBeEnabled();
  });
});
