import type { ReactNode } from 'react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { render, renderHook, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { coreApiClient } from '@/services/core-api-client';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { createQueryClient } from '../App';
import { useVisibleMenu } from '../menu/use-visible-menu';
import { BigSupplierGate } from './BigSupplierGate';

vi.mock('@/services/core-api-client', () => ({
  coreApiClient: { get: vi.fn() },
  unlessFailure: <T,>(data: T) => data,
}));
// Pretend every screen is built, so only the rights and the big-supplier rule decide.
vi.mock('../routes/route-match', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../routes/route-match')>()),
  leadsToScreen: () => true,
}));

const owner: User = { id: 'o1', businessId: 'b1', type: 'owner', paths: [], assignedWarehouses: [] };

function answers(isAlreadyBigSupplier: boolean) {
  vi.mocked(coreApiClient.get).mockResolvedValue({ data: { isAlreadyBigSupplier }, status: 200, headers: new Headers() });
}

function withCache({ children }: { children: ReactNode }) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  return <QueryClientProvider client={client}>{children}</QueryClientProvider>;
}

describe('the big-supplier rule', () => {
  beforeEach(() => {
    vi.mocked(coreApiClient.get).mockReset();
    useAuthStore.setState({ user: owner });
  });

  it.each([
    [true, true, true],
    [false, true, false],
    [false, false, true],
  ])('big supplier %s, filter %s: "Ventas B2B" shown %s', async (bigSupplier, bigSupplierFilter, shown) => {
    answers(bigSupplier);
    const { result } = renderHook(() => useVisibleMenu({ bigSupplierFilter }), { wrapper: withCache });
    await waitFor(() => expect(coreApiClient.get).toHaveBeenCalledWith('/big-supplier/whitelist-status'));
    await waitFor(() => expect(result.current.some((entry) => entry.id === 'big-supplier-seller')).toBe(shown));
    expect(result.current.some((entry) => entry.id === 'mi-tienda-online')).toBe(true);
  });

  it("asks once for the sidebar, the header and later mounts, despite the page's refetch-on-mount default", async () => {
    answers(false);
    const client = createQueryClient();
    const shared = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    renderHook(() => useVisibleMenu({ bigSupplierFilter: true }), { wrapper: shared });
    await waitFor(() => expect(coreApiClient.get).toHaveBeenCalledTimes(1));
    const later = renderHook(() => useVisibleMenu({ bigSupplierFilter: false }), { wrapper: shared });
    await waitFor(() => expect(later.result.current.some((entry) => entry.id === 'big-supplier-seller')).toBe(true));
    expect(coreApiClient.get).toHaveBeenCalledTimes(1);
  });

  it('does not ask without a business id', () => {
    useAuthStore.setState({ user: { ...owner, businessId: '' } });
    renderHook(() => useVisibleMenu({ bigSupplierFilter: true }), { wrapper: withCache });
    expect(coreApiClient.get).not.toHaveBeenCalled();
  });

  it.each([
    ['a big supplier', () => answers(true), 'pedidos B2B'],
    ['another business', () => answers(false), 'Acceso no disponible'],
    ['a failed answer', () => vi.mocked(coreApiClient.get).mockRejectedValue(new Error('HTTP 500')), 'Acceso no disponible'],
  ])('opens the B2B seller area only to %s', async (_case, arrange, text) => {
    arrange();
    render(
      <MemoryRouter initialEntries={['/ventas-b2b/ordenes']}>
        <Routes>
          <Route element={<BigSupplierGate />}>
            <Route path="/ventas-b2b/ordenes" element={<p>pedidos B2B</p>} />
          </Route>
        </Routes>
      </MemoryRouter>,
      { wrapper: withCache },
    );
    expect(screen.getByRole('status')).toBeInTheDocument();
    expect(await screen.findByText(text)).toBeInTheDocument();
  });
});
