import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import type { BigSupplierProduct, BigSupplierVariant } from '@/services/big-suppliers/big-supplier-products';
import { coreApiClient } from '@/services/core-api-client';
import { toast } from '@/lib/toast/toast-queue';
import { B2BPricingDrawer } from './B2BPricingDrawer';

vi.mock('@/lib/toast/toast-queue', () => ({ toast: vi.fn(() => ({ id: 't' })) }));
vi.mock('@/services/core-api-client', async (original) => ({
  ...(await original<typeof import('@/services/core-api-client')>()),
  coreApiClient: { patch: vi.fn() },
}));

const variant = (fields: Partial<BigSupplierVariant>): BigSupplierVariant => ({
  id: 'v1', productId: 'bsp-1', baseCost: 1000, wholesalePrice: 1320, suggestedRetailPrice: 0, combinationString: 'Chocolate', sku: 'ALF-CH', isActive: true,
  currency: 'ARS', maxRetailPrice: null, minOrderQuantity: 1, minRetailPrice: null, optionIdsKey: null, packSize: null, ...fields,
});
const product = (variants: BigSupplierVariant[]) => ({ id: 'bsp-1', title: 'Alfajor triple', isActive: true, big_supplier_product_variants: variants }) as unknown as BigSupplierProduct;

function renderDrawer(variants: BigSupplierVariant[]) {
  const onClose = vi.fn();
  renderInShell(<B2BPricingDrawer product={product(variants)} onClose={onClose} />);
  return onClose;
}

describe('the B2B pricing drawer', () => {
  beforeEach(() => vi.clearAllMocks());

  it('opens on the current margin and price, and an untouched save sends the stored price once', async () => {
    vi.mocked(coreApiClient.patch).mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
    const onClose = renderDrawer([variant({}), variant({ id: 'v2', baseCost: 0, wholesalePrice: 0, combinationString: 'Blanco', isActive: true }), variant({ id: 'v3', isActive: false })]);
    expect(screen.getByRole('dialog', { name: 'Alfajor triple — Editar precios B2B' })).toBeInTheDocument();
    const first = within(screen.getByTestId('pricing-v1'));
    expect(first.getByLabelText('Margen %')).toHaveValue('32');
    expect(first.getByText('% → $ 1.320,00')).toBeInTheDocument();
    // Without a cost the margin starts empty and results in 0.
    expect(within(screen.getByTestId('pricing-v2')).getByLabelText('Margen %')).toHaveValue('');
    expect(screen.queryByTestId('pricing-v3')).toBeNull();
    fireEvent.click(first.getByRole('button', { name: 'Precio fijo' }));
    expect(first.getByLabelText('Precio fijo')).toHaveValue('1.320');
    const save = screen.getByRole('button', { name: 'Guardar precios' });
    fireEvent.click(save);
    fireEvent.click(save);
    await waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(coreApiClient.patch).toHaveBeenCalledExactlyOnceWith('/big-supplier/products/bsp-1/pricing', {
      variants: [
        { variantId: 'v1', baseCost: 1000, wholesalePrice: 1320 },
        { variantId: 'v2', baseCost: 0, wholesalePrice: 0 },
      ],
    });
    expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Precios actualizados' }));
  });

  it('shows the change, sends a typed price and a suggested one read as money', async () => {
    vi.mocked(coreApiClient.patch).mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
    renderDrawer([variant({})]);
    const row = within(screen.getByTestId('pricing-v1'));
    fireEvent.click(row.getByRole('button', { name: 'Precio fijo' }));
    fireEvent.change(row.getByLabelText('Precio fijo'), { target: { value: '26.400,50' } });
    expect(row.getByText('Cambió: $ 26.400,50')).toBeInTheDocument();
    fireEvent.change(row.getByLabelText('Precio sugerido al público'), { target: { value: '1.999,90' } });
    fireEvent.click(screen.getByRole('button', { name: 'Guardar precios' }));
    await waitFor(() =>
      expect(coreApiClient.patch).toHaveBeenCalledWith('/big-supplier/products/bsp-1/pricing', { variants: [{ variantId: 'v1', baseCost: 1000, wholesalePrice: 26400.5, suggestedRetailPrice: 1999.9 }] }),
    );
  });

  it('holds the save on a margin under −100 % and stays open when the save fails', async () => {
    vi.mocked(coreApiClient.patch).mockRejectedValue(new Error('caído'));
    const onClose = renderDrawer([variant({})]);
    const margin = screen.getByLabelText('Margen %');
    fireEvent.change(margin, { target: { value: '-150' } });
    expect(screen.getByRole('button', { name: 'Guardar precios' })).toBeDisabled();
    expect(screen.getByRole('alert')).toHaveTextContent('Los precios no pueden ser negativos');
    fireEvent.change(margin, { target: { value: '12,345' } });
    fireEvent.click(screen.getByRole('button', { name: 'Guardar precios' }));
    await waitFor(() => expect(toast).toHaveBeenCalledWith(expect.objectContaining({ title: 'Error', description: 'Ocurrió un error al actualizar los precios' })));
    expect(coreApiClient.patch).toHaveBeenCalledWith('/big-supplier/products/bsp-1/pricing', { variants: [{ variantId: 'v1', baseCost: 1000, wholesalePrice: 1123.45 }] });
    expect(onClose).not.toHaveBeenCalled();
  });
});
