import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { AddSubcategory } from './AddSubcategory';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const read = { items: [] as unknown[], query: { isSuccess: true, isFetching: false, isError: false, isLoading: false } };
vi.mock('@/services/catalog/catalog-lists', async (original) => ({ ...(await original<object>()), useCategories: () => read }));

afterEach(cleanup);

describe('adding a sub-category', () => {
  it('goes back to the tree when the parent category is not found', () => {
    render(
      <MemoryRouter initialEntries={['/inventario/categorias/agregar/subcategoria/cat-gone']}>
        <QueryClientProvider client={new QueryClient()}>
          <Routes>
            <Route path="/inventario/categorias/agregar/subcategoria/:categoryId" element={<AddSubcategory />} />
            <Route path="/inventario/categorias" element={<p>el árbol</p>} />
          </Routes>
        </QueryClientProvider>
      </MemoryRouter>,
    );
    expect(screen.getByText('el árbol')).toBeTruthy();
  });
});
