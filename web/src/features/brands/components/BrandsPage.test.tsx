import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { BrandsPage } from './BrandsPage';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const brands = { query: { isError: false, isLoading: false }, items: [{ id: 'br-1', name: 'la serenísima', imgUrl: null, deleted: false }], totalPages: 1, total: 1, currentPage: 1, itemsPerPage: 10, jump: () => undefined };
vi.mock('@/services/catalog/catalog-lists', async (original) => ({ ...(await original<object>()), useBrands: () => brands }));

const shown = (name: RegExp) => screen.queryByRole('button', { name }) !== null;

describe('an opened brand follows the user rights', () => {
  afterEach(cleanup);

  it.each([
    [['r'], { edit: false, remove: false }],
    [['r', 'w'], { edit: true, remove: false }],
    [['r', 'd'], { edit: false, remove: true }],
  ])('with %j', (permissions, expected) => {
    useAuthStore.setState({ user: { id: 'usr-1', businessId: 'biz-1', type: 'employee', paths: [{ path: '/proveedores/marcas', permissions }], assignedWarehouses: [] } as unknown as User });
    render(
      <MemoryRouter>
        <QueryClientProvider client={new QueryClient()}>
          <BrandsPage />
        </QueryClientProvider>
      </MemoryRouter>,
    );
    fireEvent.click(screen.getByText('La serenísima'));
    expect({ edit: shown(/Editar/), remove: shown(/Eliminar/) }).toEqual(expected);
  });
});
