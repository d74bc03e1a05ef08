import { act, fireEvent, render, screen } from '@testing-library/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { MemoryRouter } from 'react-router';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { AddCollectionPage } from './AddCollectionPage';

// What renders on each key is counted on three parts: the method cards' icons
// (the payment lines), the shop field (the rest of the form) and the amount.
const renders = vi.hoisted(() => ({ icons: 0, shop: 0 }));

vi.mock('@/ui/payments/CheckoutFeeIcon', () => ({
  CheckoutFeeIcon: () => {
    renders.icons++;
    return null;
  },
}));
vi.mock('@/ui/pickers/warehouse-pickers', () => ({
  WarehouseChoiceField: () => {
    renders.shop++;
    return <span>Local</span>;
  },
}));
vi.mock('@/ui/pickers/BuyerPicker', () => ({
  BuyerSelectDialog: ({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) =>
    open ? (
      <button type="button" onClick={() => onOpenChange(false)}>
        Cerrar selector
      </button>
    ) : null,
}));
vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn(async () => ({ data: {} })) }));
vi.mock('@/services/pricing/pricing-reads', () => {
  const items = [
    { id: 'cf-efectivo', name: 'Efectivo', rate: 0, checkoutFeeMdId: 'mdcf-efectivo', icon: 'LiaMoneyBillSolid' },
    { id: 'cf-transferencia', name: 'Transferencia', rate: 0, checkoutFeeMdId: 'mdcf-transferencia', icon: 'BsBank' },
  ];
  const list = { items, query: { isLoading: false, isError: false } };
  return { useCheckoutFees: () => list };
});
vi.mock('@/services/treasury/banks', () => {
  const list = { items: [], query: { isLoading: false, isError: false } };
  return { useBanks: () => list };
});

function openForm() {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter initialEntries={['/cobros/agregar']}>
        <AddCollectionPage />
      </MemoryRouter>
    </QueryClientProvider>,
  );
  return screen.getByLabelText(/Monto del cobro/) as HTMLInputElement;
}

/** Types the text one key at a time, as the field receives it. */
async function type(field: HTMLInputElement, text: string) {
  for (const key of text) {
    await act(async () => {
      fireEvent.change(field, { target: { value: field.value + key } });
    });
  }
}

describe('the collection form: a key in the amount renders only what shows the amount', () => {
  beforeEach(() => {
    renders.icons = 0;
    renders.shop = 0;
  });

  it('renders neither the payment lines nor the rest of the form again on each key', async () => {
    const amount = openForm();
    await type(amount, '1');
    expect(screen.getByRole('checkbox', { name: 'Efectivo' })).toBeInTheDocument();
    const before = { ...renders };

    await type(amount, '2345');

    expect(amount.value).toBe('12.345');
    expect(renders).toEqual(before);
  });

  it('still works the lines from the amount as typed last', async () => {
    const amount = openForm();
    await type(amount, '100');
    await type(amount, '0');
    await act(async () => {
      fireEvent.click(screen.getByRole('checkbox', { name: 'Efectivo' }));
    });
    // The line takes the whole amount typed so far, not the one its card was drawn with.
    expect((screen.getByLabelText('Monto a pagar con Efectivo') as HTMLInputElement).value).toBe('1.000,00');

    const iconsWithLine = renders.icons;
    await type(amount, '5');
    expect(renders.icons).toBe(iconsWithLine);
    // A method ticked after more keys takes what is left of the latest amount.
    await act(async () => {
      fireEvent.click(screen.getByRole('checkbox', { name: 'Transferencia' }));
    });
    expect((screen.getByLabelText('Monto a pagar con Efectivo') as HTMLInputElement).value).toBe('1.000,00');
    expect((screen.getByLabelText('Monto a pagar con Transferencia') as HTMLInputElement).value).toBe('9.005,00');
    expect(screen.getByRole('button', { name: 'Crear cobro' })).toBeDisabled();
  });
});

describe('the collection form tells a field it is missing only once the user was there', () => {
  const required = () => screen.queryAllByText('Este campo es requerido');

  it('shows no field error at first, and the client\'s once its picker is closed without a choice', async () => {
    openForm();
    await act(async () => {});
    expect(required()).toEqual([]);
    expect(screen.getByRole('button', { name: 'Crear cobro' })).toBeDisabled();

    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Seleccionar cliente' }));
    });
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Cerrar selector' }));
    });
    expect(required()).toHaveLength(1);
  });
});
