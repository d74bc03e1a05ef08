import { screen } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { useBigSupplierProducts } from '@/services/big-suppliers/big-supplier-products';
import type { BigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { BigSupplierPanel } from './BigSupplierPanel';

vi.mock('@/services/big-suppliers/big-supplier-products', () => ({ useBigSupplierProducts: vi.fn() }));
vi.mock('@/services/big-suppliers/use-big-supplier-status', () => ({ useBigSupplierStatus: () => ({ refetch: vi.fn() }) }));

const status = (active: boolean): BigSupplierStatus => ({ isWhitelisted: true, isAlreadyBigSupplier: true, bigSupplierId: 'bs-arcor', bigSupplierIsActive: active, bigSupplierType: 'wholesaler' });

describe('the big-supplier stage of the configuration', () => {
  it.each([
    [true, 3, '3 productos publicados en el catálogo B2B', 'Publicar más productos'],
    [true, 0, 'Selecciona productos de tu catálogo para publicar en B2B', 'Seleccionar productos para publicar'],
    [false, 3, 'Reactivá Gran proveedor para publicar productos', null],
  ])('active %s with %d published says "%s" and offers %s', (active, published, text, button) => {
    vi.mocked(useBigSupplierProducts).mockReturnValue({ total: published } as ReturnType<typeof useBigSupplierProducts>);
    renderInShell(<BigSupplierPanel status={status(active)} publishProducts={(label) => <button type="button">{label}</button>} />);
    expect(screen.getByText(text)).toBeInTheDocument();
    if (button) expect(screen.getByRole('button', { name: button })).toBeInTheDocument();
    else expect(screen.queryByRole('button', { name: /publicar/i })).toBeNull();
  });
});
