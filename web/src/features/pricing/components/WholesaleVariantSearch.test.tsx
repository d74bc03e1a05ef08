import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { MemoryRouter } from 'react-router';
import { emptyWholesalePlanForm, type WholesalePlanFormValues } from '../logic/wholesale-plan-form';
import { WholesaleVariantSearch } from './WholesaleVariantSearch';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const variant = {
  id: 'v-1',
  combination: 'Variante única',
  isActive: true,
  product: { id: 'p-1', title: 'Leche entera' },
  rel_prices: [{ id: 'pr-1', supplierId: 's-1', isActive: true, finalCost: 100, rel_supplier: { id: 's-1', name: 'Lácteos SA', isActive: true, deleted: false } }],
};

vi.mock('@/services/catalog/catalog-lists', async (original) => ({
  ...(await original<object>()),
  useVariants: () => ({ query: { isError: false, isLoading: false }, items: [variant], totalPages: 1, total: 1, currentPage: 1, itemsPerPage: 10 }),
}));

// The products tab lives inside the plan's form: a stored plan's form is
// complete, so any submit of it saves the plan at once.
function PlanForm({ onSubmit }: { onSubmit: () => void }) {
  const [values, setValues] = useState<WholesalePlanFormValues>({ ...emptyWholesalePlanForm, name: 'Mayoristas', rate: '10' });
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      <WholesaleVariantSearch values={values} onChange={setValues} />
      <output data-testid="held">{values.variants.map((group) => group.suppliers.map((supplier) => `${group.variantId}:${supplier.rate}`).join()).join()}</output>
      <button type="submit">Editar plan mayorista</button>
    </form>
  );
}

describe('Enter in the products tab of a wholesale plan', () => {
  afterEach(cleanup);

  it('neither in the search nor in a rate it posts the plan', async () => {
    const submitted = vi.fn();
    render(
      <MemoryRouter>
        <QueryClientProvider client={new QueryClient()}>
          <PlanForm onSubmit={submitted} />
        </QueryClientProvider>
      </MemoryRouter>,
    );
    const user = userEvent.setup();
    await user.type(screen.getByLabelText('Buscar un producto'), 'Leche{Enter}');
    await user.click(await screen.findByText(/Leche entera/, {}, { timeout: 3000 }));
    await user.type(screen.getByRole('textbox', { name: 'Porcentaje de Lácteos SA' }), '15{Enter}');
    expect(submitted).not.toHaveBeenCalled();
    // The typed rate is still there for "Agregar".
    await user.click(screen.getByRole('button', { name: 'Agregar' }));
    expect(screen.getByTestId('held')).toHaveTextContent('v-1:15');
  });
});
