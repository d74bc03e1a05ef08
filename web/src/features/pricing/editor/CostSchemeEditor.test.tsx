import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { CostScheme } from '@/domain/pricing/price';
import { before, extra, schemeOf, tax } from '@/domain/pricing/scheme-fixtures';
import { parseMoney } from '@/lib/format/money';
import { CostSchemeEditor } from './CostSchemeEditor';

/** The editor over its own scheme, as a screen mounts it; `seen` gets every change. */
function Editing({ initial, seen }: { initial: CostScheme; seen: (scheme: CostScheme) => void }) {
  const [scheme, setScheme] = useState(initial);
  return (
    <CostSchemeEditor
      value={scheme}
      onChange={(next) => {
        seen(next);
        setScheme(next);
      }}
    />
  );
}

function mount(initial: CostScheme) {
  const seen = vi.fn<(scheme: CostScheme) => void>();
  render(<Editing initial={initial} seen={seen} />);
  return { last: () => seen.mock.lastCall?.[0], seen };
}

// No pause between keystrokes: the suite runs many files at once on a busy machine.
const user = () => userEvent.setup({ delay: null });
const section = (name: string) => within(screen.getByRole('region', { name }));
const dialog = () => within(screen.getByRole('dialog'));

async function fillEntry(name: string, percentage: string) {
  const form = dialog();
  // The entry's own fields come first; the extra dialog has a tax's below them.
  await user().type(form.getAllByLabelText('Nombre')[0], name);
  if (percentage) await user().type(form.getAllByLabelText(/Porcentaje/)[0], percentage);
  await user().click(form.getByRole('button', { name: 'Agregar' }));
  // The form checks its fields before it adds: the dialog closes once it has.
  await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
}

describe('CostSchemeEditor dialogs', { timeout: 20000 }, () => {
  it.each([
    ['2,5', 2.5],
    ['2.5', 2.5],
    ['', 0],
  ])('a discount typed as "%s" is %s per cent of its group base', async (typed, percentage) => {
    const { last } = mount(schemeOf('1.000,00'));
    await user().click(section('Descuentos sin impuestos').getByRole('button', { name: 'Agregar descuento sobre el costo base' }));
    expect(screen.getByText('Agregar descuento sobre el costo base: $ 1.000,00')).toBeInTheDocument();
    await fillEntry('Proveedor', typed);
    expect(last()?.appliedDiscounts).toEqual([expect.objectContaining({ name: 'Proveedor', percentage, group: 1, withTaxes: false })]);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('refuses a percentage it cannot read or outside 0..100, and "Cerrar" adds nothing', async () => {
    const { seen } = mount(schemeOf(1000));
    await user().click(section('Impuestos').getByRole('button', { name: 'Agregar impuesto sobre el costo base' }));
    await user().type(dialog().getByLabelText('Porcentaje del impuesto (%)'), '121');
    await user().click(dialog().getByRole('button', { name: 'Agregar' }));
    expect(await dialog().findByText('Ingrese un porcentaje entre 0 y 100')).toBeInTheDocument();
    await user().clear(dialog().getByLabelText('Porcentaje del impuesto (%)'));
    await user().type(dialog().getByLabelText('Porcentaje del impuesto (%)'), 'diez');
    await user().click(dialog().getByRole('button', { name: 'Agregar' }));
    expect(dialog().getByText('Ingrese un porcentaje entre 0 y 100')).toBeInTheDocument();
    // The dialog's own "Cerrar", not the corner cross named alike (which comes last).
    await user().click(dialog().getAllByRole('button', { name: 'Cerrar' })[0]);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(seen).not.toHaveBeenCalled();
  });

  it('numbers a first tax under the last group, and a discount on the tax subtotal above it', async () => {
    const { last } = mount(schemeOf(1000, before(10, 1)));
    await user().click(section('Descuentos sin impuestos').getByRole('button', { name: 'Agregar impuesto sobre el subtotal 1' }));
    expect(screen.getByText('Agregar impuesto sobre el costo base: $ 900,00')).toBeInTheDocument();
    await fillEntry('IVA', '21');
    expect(last()?.appliedTaxes).toEqual([expect.objectContaining({ group: 2, percentage: 21 })]);
    await user().click(section('Impuestos').getByRole('button', { name: 'Agregar descuento sobre el subtotal' }));
    expect(screen.getByText('Agregar descuento sobre el costo base: $ 1.089,00')).toBeInTheDocument();
    await fillEntry('Pronto pago', '5');
    expect(last()?.appliedDiscounts.at(-1)).toEqual(expect.objectContaining({ group: 3, withTaxes: true }));
    expect(section('Descuentos con impuestos').getByText('$ 1.034,55')).toBeInTheDocument();
  });

  it('adds an extra on the chosen stage with a checked price tax and one typed in the dialog', async () => {
    const { last } = mount(schemeOf(1000, before(10, 1), tax(21, 2, 'IVA')));
    await user().click(screen.getByRole('button', { name: 'Agregar descuento extra' }));
    const form = dialog();
    expect(form.getByLabelText('Elige el costo base')).toHaveValue('0');
    await user().selectOptions(form.getByLabelText('Elige el costo base'), 'Subtotal 1 ($ 900,00)');
    await user().type(form.getByLabelText('Porcentaje de descuento extra (%)'), '10');
    expect(form.getByRole('checkbox', { name: 'IVA (21%)' })).not.toBeChecked();
    await user().click(form.getByRole('checkbox', { name: 'IVA (21%)' }));
    await user().type(form.getByLabelText('Nombre', { selector: '[id$="-tax-name"]' }), 'IIBB');
    await user().type(form.getByLabelText('Porcentaje del impuesto (%)'), '3,5');
    await user().click(form.getByRole('button', { name: 'Agregar otro impuesto' }));
    expect(form.getByRole('checkbox', { name: 'IIBB (3,5%)' })).toBeChecked();
    await user().click(form.getByRole('button', { name: 'Agregar' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());

    const [added] = last()?.appliedExtraDiscounts ?? [];
    expect(added).toMatchObject({ group: 3, baseGroup: 1, baseCost: '900,00', percentage: 10, isExtra: true });
    expect(added.taxes.map((entry) => [entry.name, entry.percentage])).toEqual([['IVA', 21], ['IIBB', 3.5]]);
    // 900 × (10 + 10 × 24,5 / 100) / 100 = 112,05.
    const group = within(screen.getByRole('group', { name: 'Grupo 3 de descuentos extra' }));
    expect(group.getByText('El Costo Base de este grupo, depende del Subtotal 1')).toBeInTheDocument();
    expect(group.getByText('(- $ 112,05)')).toBeInTheDocument();
  });

  it('adds to an existing extra group on that group\'s base, with no stage to choose', async () => {
    const { last } = mount(schemeOf(1000, before(10, 1), extra(10, 2, 1, '900,00')));
    const group = within(screen.getByRole('group', { name: 'Grupo 2 de descuentos extra' }));
    await user().click(group.getByRole('button', { name: 'Agregar otro descuento sobre el costo base' }));
    expect(dialog().queryByLabelText('Elige el costo base')).toBeNull();
    expect(dialog().getByLabelText('Valor')).toHaveAttribute('placeholder', 'Ingrese el valor del impuesto...');
    await fillEntry('Volumen', '5');
    expect(last()?.appliedExtraDiscounts.at(-1)).toMatchObject({ group: 2, baseGroup: 1, baseCost: '900,00', percentage: 5 });
  });
});

describe('CostSchemeEditor extras stored with a number as their base', { timeout: 20000 }, () => {
  // The back office may hand the stage's amount back as a number (900.5), not as the text the editor writes.
  it('shows the group on that amount and adds to it on the same amount', async () => {
    const { last } = mount(schemeOf(1000, before(9.95, 1), extra(10, 2, 1, 900.5)));
    const group = within(screen.getByRole('group', { name: 'Grupo 2 de descuentos extra' }));
    expect(group.getByText('Costo Base: $ 900,50')).toBeInTheDocument();
    expect(group.getByText('$ 810,45')).toBeInTheDocument();
    await user().click(group.getByRole('button', { name: 'Agregar otro descuento sobre el costo base' }));
    await fillEntry('Volumen', '5');
    const added = last()?.appliedExtraDiscounts.at(-1);
    expect(added).toMatchObject({ group: 2, baseGroup: 1, percentage: 5 });
    expect(parseMoney(added?.baseCost)).toBe(900.5);
  });
});

describe('CostSchemeEditor changes', { timeout: 20000 }, () => {
  it('renumbers on remove: the only discount of group 1 goes, the tax becomes stage 1', async () => {
    const { last } = mount(schemeOf(1000, before(10, 1, 'Proveedor'), tax(21, 2)));
    await user().click(screen.getByRole('button', { name: 'Eliminar Proveedor' }));
    expect(last()?.appliedTaxes.map((entry) => entry.group)).toEqual([1]);
    expect(section('Descuentos sin impuestos').getByText('No se aplicaron descuentos...')).toBeInTheDocument();
    expect(section('Impuestos').getByText('$ 1.210,00')).toBeInTheDocument();
  });

  it('takes a stored record without lists or own taxes, and percentages stored as text', async () => {
    const stored = { baseCost: 1000, appliedDiscounts: [{ ...before('10.5', 1), name: 'Viejo' }], appliedTaxes: null, appliedExtraDiscounts: [{ ...extra(5, 2, 1, '895,00'), taxes: null }] };
    const { last } = mount(stored as unknown as CostScheme);
    expect(screen.getByText('10,5%')).toBeInTheDocument();
    expect(section('Impuestos').getByText('No se aplicaron impuestos...')).toBeInTheDocument();
    await user().click(section('Impuestos').getByRole('button', { name: 'Agregar impuesto sobre el costo base' }));
    await fillEntry('IVA', '21');
    expect(last()?.appliedTaxes).toEqual([expect.objectContaining({ group: 3, percentage: 21 })]);
  });

  it('keeps the extras on the stage they name when the base cost changes outside it', () => {
    const onChange = vi.fn();
    const scheme = schemeOf(1000, before(10, 1), extra(10, 2, 1, '900,00'));
    const { rerender } = render(<CostSchemeEditor value={scheme} onChange={onChange} />);
    expect(onChange).not.toHaveBeenCalled();
    rerender(<CostSchemeEditor value={{ ...scheme, baseCost: '2.000,00' }} onChange={onChange} />);
    expect(onChange).toHaveBeenCalledTimes(1);
    expect(onChange.mock.lastCall?.[0].appliedExtraDiscounts[0].baseCost).toBe('1800,00');
  });
});
