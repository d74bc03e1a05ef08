import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { coreApiClient } from '@/services/core-api-client';
import { BigSupplierSearch } from './BigSupplierSearch';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const list = (items: unknown[]) => ({ query: { isError: false, isLoading: false }, items, totalPages: 1, total: items.length, currentPage: 1, itemsPerPage: 10, jump: () => undefined });
const directory = list([{ id: 'bs-arcor', name: 'Arcor Mayorista', legalName: 'Arcor SA', taxId: '30-1', email: null }]);
const links = list([]);

vi.mock('@/services/graphql/use-graphql-list', async (original) => ({ ...(await original<object>()), useGraphqlList: () => directory }));
vi.mock('@/services/catalog/catalog-lists', async (original) => ({ ...(await original<object>()), useSuppliers: () => links }));

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('"Conectar" with a large supplier', () => {
  it('a refused request keeps the dialog and the typed message', async () => {
    const post = vi.spyOn(coreApiClient, 'post').mockRejectedValue(new Error('offline'));
    render(
      <QueryClientProvider client={new QueryClient()}>
        <BigSupplierSearch canModify />
      </QueryClientProvider>,
    );
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: 'Conectar' }));
    await user.type(screen.getByLabelText('Mensaje para el proveedor (opcional)'), 'Somos del barrio');
    await user.click(screen.getByRole('button', { name: 'Enviar solicitud' }));
    await waitFor(() => expect(post).toHaveBeenCalledTimes(1));
    // The row goes back to "Conectar" and the message is there to send again.
    await waitFor(() => expect(screen.getByTestId('directory-bs-arcor')).toHaveTextContent('Conectar'));
    expect(screen.getByLabelText('Mensaje para el proveedor (opcional)')).toHaveValue('Somos del barrio');
    expect(screen.getByRole('button', { name: 'Enviar solicitud' })).toBeEnabled();
  });
});
