import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { ProfitMarginFields, type Margins } from './ProfitMarginFields';

function Fields({ finalCost, seen }: { finalCost: number; seen: (margins: Margins) => void }) {
  const [margins, setMargins] = useState<Margins>({ profitMargin: 0, wholesalerProfitMargin: 0 });
  return (
    <ProfitMarginFields
      {...margins}
      finalCost={finalCost}
      onChange={(patch) => {
        const next = { ...margins, ...patch };
        seen(next);
        setMargins(next);
      }}
    />
  );
}

function mount(finalCost: number) {
  const seen = vi.fn<(margins: Margins) => void>();
  render(<Fields finalCost={finalCost} seen={seen} />);
  return { last: () => seen.mock.lastCall?.[0] };
}

describe('ProfitMarginFields', { timeout: 20000 }, () => {
  it('works the margin out of a final price of 1.200,00 on 1.000,00', async () => {
    const user = userEvent.setup({ delay: null });
    const { last } = mount(1000);
    await user.click(screen.getAllByRole('checkbox', { name: 'Elegir precio final (calcular porcentaje automáticamente)' })[0]);
    const price = screen.getByLabelText('Precio final minorista');
    await user.clear(price);
    await user.type(price, '1200');
    expect(last()?.profitMargin).toBeCloseTo(20, 9);
    expect(screen.getByLabelText('Porcentaje de ganancia (%)')).toHaveValue('20');
    expect(screen.getByLabelText('Porcentaje de ganancia (%)')).toBeDisabled();
  });

  it('shows the price a typed margin gives, marks a negative one, and clears to 0', async () => {
    const user = userEvent.setup({ delay: null });
    const { last } = mount(944.55);
    const margin = screen.getByLabelText('Porcentaje de ganancia mayorista (%)');
    await user.type(margin, '20');
    expect(last()).toEqual({ profitMargin: 0, wholesalerProfitMargin: 20 });
    expect(screen.getByLabelText('Precio final mayorista')).toHaveValue('1.133,46');
    await user.clear(margin);
    await user.type(margin, '-5');
    expect(screen.getByText('El porcentaje de ganancia mayorista no puede ser menor a 0')).toBeInTheDocument();
    await user.click(screen.getAllByRole('button', { name: 'Borrar' })[1]);
    expect(last()?.wholesalerProfitMargin).toBe(0);
    expect(screen.queryByText('El porcentaje de ganancia mayorista no puede ser menor a 0')).toBeNull();
  });

  it('offers no final price while the final cost is 0', () => {
    mount(0);
    for (const choice of screen.getAllByRole('checkbox', { name: 'Elegir precio final (calcular porcentaje automáticamente)' })) expect(choice).toBeDisabled();
  });
});
