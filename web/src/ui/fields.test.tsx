import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { parseMoney } from '@/lib/format/money';
import { CurrencyInput } from './fields';

afterEach(cleanup);

// A caller as the payment and price fields are: it keeps the text and reads it with the money reader.
function TypedAmount({ disableAbbreviations }: { disableAbbreviations?: boolean }) {
  const [text, setText] = useState('');
  return (
    <>
      <CurrencyInput aria-label="Monto" value={text} disableAbbreviations={disableAbbreviations} onValueChange={setText} />
      <output>{parseMoney(text)}</output>
    </>
  );
}

describe('a money field', () => {
  it.each([
    ['2,5k', 2500, '2.500'],
    ['1m', 1_000_000, '1.000.000'],
    ['1.234,5', 1234.5, '1.234,5'],
    ['10,', 10, '10,'],
    // The caller keeps "8000" as typed; the field shows it grouped, as every money field does.
    ['8000', 8000, '8.000'],
    ['2350,75', 2350.75, '2.350,75'],
  ])('typed %s is read as %d', (typed, amount, shown) => {
    render(<TypedAmount />);
    const field = screen.getByLabelText('Monto') as HTMLInputElement;
    fireEvent.change(field, { target: { value: typed } });
    expect(screen.getByRole('status').textContent).toBe(String(amount));
    expect(field.value).toBe(shown);
  });

  it('keeps an abbreviation letter as typed when abbreviations are off', () => {
    render(<TypedAmount disableAbbreviations />);
    const field = screen.getByLabelText('Monto') as HTMLInputElement;
    fireEvent.change(field, { target: { value: '2k' } });
    expect(field.value).toBe('2k');
  });
});
