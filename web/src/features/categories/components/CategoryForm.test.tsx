import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { coreApiClient } from '@/services/core-api-client';
import { useCategoryStore } from '../logic/category-store';
import { TooltipProvider } from '@/ui/tooltip';
import { CategoryForm } from './CategoryForm';

// jsdom has no ResizeObserver; the switch measures itself with one.
beforeAll(() => {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  useCategoryStore.getState().clean();
});

describe('the category form', () => {
  it('posts once however fast the button is pressed, with the name upper-cased', async () => {
    let answer: (value: { data: unknown; status: number; headers: Headers }) => void = () => {};
    const post = vi.spyOn(coreApiClient, 'post').mockReturnValue(new Promise((resolve) => (answer = resolve)));
    render(
      <MemoryRouter>
        <QueryClientProvider client={new QueryClient()}>
          <TooltipProvider>
            <CategoryForm mode={{ kind: 'root' }} />
          </TooltipProvider>
        </QueryClientProvider>
      </MemoryRouter>,
    );
    fireEvent.change(screen.getByPlaceholderText('Nombre de la categoría'), { target: { value: 'herramientas' } });
    const button = screen.getByRole('button', { name: 'Agregar categoría' });
    fireEvent.click(button);
    fireEvent.click(button);
    answer({ data: { id: 'cat-1' }, status: 201, headers: new Headers() });
    expect(await screen.findByText('La categoría se agregó correctamente.')).toBeInTheDocument();
    expect(post).toHaveBeenCalledOnce();
    expect(post.mock.calls[0][1]).toMatchObject({ name: 'Herramientas', parentId: null, rootId: null });
  });
});
