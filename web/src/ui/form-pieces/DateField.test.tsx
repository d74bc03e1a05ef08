import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { DateField, dayBoundary } from './DateField';

function Form({ initial = '', min, onValue }: { initial?: string; min?: string; onValue: (day: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <DateField label="Fecha del cobro" placeholder="Fecha del cobro" value={value} min={min} onChange={(day) => (setValue(day), onValue(day))} />
      <button type="button" onClick={() => setValue('')}>
        Vaciar
      </button>
      <button type="button" onClick={() => setValue('2027-01-15')}>
        Precargar
      </button>
    </>
  );
}

const field = () => screen.getByRole('textbox', { name: 'Fecha del cobro' });

describe('DateField', () => {
  it('takes dd/mm/aaaa day first and hands over the day as written', async () => {
    const values: string[] = [];
    render(<Form onValue={(day) => values.push(day)} />);
    expect(field()).toHaveAttribute('placeholder', 'dd/mm/aaaa');
    await userEvent.type(field(), '20/12/2026');
    expect(values.at(-1)).toBe('2026-12-20');
    expect(field()).toHaveValue('20/12/2026');
    expect(screen.queryByText(/no existe|dd\/mm\/aaaa/)).toBeNull();
  });

  it('refuses a day that does not exist with its reason, and hands over the text itself', async () => {
    const values: string[] = [];
    render(<Form onValue={(day) => values.push(day)} />);
    await userEvent.type(field(), '31/02/2026');
    expect(screen.getByText('La fecha 31/02/2026 no existe')).toBeInTheDocument();
    expect(values.at(-1)).toBe('31/02/2026');
    expect(field()).toHaveValue('31/02/2026');
  });

  it('tells a half-typed day only once the field is left', async () => {
    render(<Form onValue={() => {}} />);
    await userEvent.type(field(), '20/1');
    expect(screen.queryByText('Ingresá la fecha como dd/mm/aaaa')).toBeNull();
    await userEvent.tab();
    expect(screen.getByText('Ingresá la fecha como dd/mm/aaaa')).toBeInTheDocument();
  });

  it('tells a day before its lower bound', async () => {
    render(<Form min="2026-12-16" onValue={() => {}} />);
    await userEvent.type(field(), '15/12/2026');
    expect(screen.getByText('La fecha no puede ser anterior al 16/12/2026')).toBeInTheDocument();
  });

  it('shows a value set from outside and empties with a reset', async () => {
    render(<Form initial="2026-12-20" onValue={() => {}} />);
    expect(field()).toHaveValue('20/12/2026');
    await userEvent.click(screen.getByRole('button', { name: 'Precargar' }));
    expect(field()).toHaveValue('15/01/2027');
    await userEvent.click(screen.getByRole('button', { name: 'Vaciar' }));
    expect(field()).toHaveValue('');
  });
});

describe('dayBoundary', () => {
  test.each([
    ['2027-01-15', 'start', '2027-01-15T00:00:00.000'],
    ['2027-01-15', 'end', '2027-01-15T23:59:59.999'],
    ['2026-02-31', 'start', null],
    ['0002-12-17', 'start', null],
    ['20/12/2026', 'start', null],
  ] as const)('%s %s → %j', (day, edge, text) => {
    expect(dayBoundary(day, edge)).toBe(text);
  });
});
