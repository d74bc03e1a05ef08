// The list beside a form's submit follows the form's errors, also while it is kept between keys.

import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { RequiredFieldsPopover } from './RequiredFieldsPopover';

const required = (message: string) => ({ message, type: 'custom' });

describe('"campos requeridos"', () => {
  it('shows the fields as they fail now: the same fields kept, a changed message or a field less shown', () => {
    const { rerender } = render(<RequiredFieldsPopover errors={{ name: required('Ingrese un nombre'), amount: required('Ingrese un monto') }} />);
    fireEvent.click(screen.getByRole('button', { name: '2 campos requeridos' }));
    expect(screen.getByText('Ingrese un monto')).toBeTruthy();

    // A new errors object with the same fields (as every key hands over).
    rerender(<RequiredFieldsPopover errors={{ name: required('Ingrese un nombre'), amount: required('Ingrese un monto') }} />);
    expect(screen.getByText('Ingrese un monto')).toBeTruthy();

    rerender(<RequiredFieldsPopover errors={{ name: required('Ingrese un nombre'), amount: required('El monto debe ser mayor a 0') }} />);
    expect(screen.getByText('El monto debe ser mayor a 0')).toBeTruthy();
    expect(screen.queryByText('Ingrese un monto')).toBeNull();

    rerender(<RequiredFieldsPopover errors={{ amount: required('El monto debe ser mayor a 0') }} />);
    expect(screen.getByRole('button', { name: '1 campo requerido' })).toBeTruthy();
    expect(screen.queryByText('Ingrese un nombre')).toBeNull();

    rerender(<RequiredFieldsPopover errors={{}} />);
    expect(screen.queryByRole('button', { name: /campo/ })).toBeNull();
  });
});
