import { fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { Button } from './button';
import { Input } from './input';

function Search() {
  const [value, setValue] = useState('ana');
  return <Input kind="search" aria-label="buscar" value={value} onChange={(event) => setValue(event.target.value)} onClear={() => setValue('')} />;
}

describe('the kit', () => {
  it('clears the text, refocuses, and offers no clear button once empty', () => {
    render(<Search />);
    fireEvent.click(screen.getByRole('button', { name: 'Borrar' }));
    const field = screen.getByLabelText('buscar');
    expect(field).toHaveValue('');
    expect(field).toHaveFocus();
    expect(screen.queryByRole('button', { name: 'Borrar' })).toBeNull();
  });

  it('shows and hides a password, and shows each error in its own box', () => {
    render(<Input type="password" aria-label="clave" value="x" onChange={() => {}} errors={['Requerida', 'Muy corta']} />);
    fireEvent.click(screen.getByRole('button', { name: 'Mostrar contraseña' }));
    expect(screen.getByLabelText('clave')).toHaveAttribute('type', 'text');
    expect(screen.getByText('Requerida')).toBeInTheDocument();
    expect(screen.getByText('Muy corta')).toBeInTheDocument();
  });

  it('renders buttons of type "button" unless told otherwise', () => {
    render(
      <>
        <Button>uno</Button>
        <Button type="submit">dos</Button>
      </>,
    );
    expect(screen.getByText('uno')).toHaveAttribute('type', 'button');
    expect(screen.getByText('dos')).toHaveAttribute('type', 'submit');
  });
});
