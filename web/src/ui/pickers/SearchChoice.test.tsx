import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { foldedForSearch } from '@/lib/format/text';
import { matchingOptions, SearchChoice, searchIndex, searchIndexOf, type SearchChoiceOption } from './SearchChoice';

const clients: SearchChoiceOption[] = [
  ...Array.from({ length: 50_000 }, (_, index) => ({ value: `buy-gen-${index + 1}`, label: `Cliente ${String(index + 1).padStart(5, '0')} Generado`, detail: 'Minorista' })),
  { value: 'buy-lucia', label: 'Lucía Martínez', detail: 'Minorista' },
  { value: 'buy-club', label: 'Club Social Villa Crespo', detail: 'Mayorista' },
];

describe('what the search matches', () => {
  const searched = searchIndex(clients).texts;
  it.each([
    ['accents and case aside', 'LUCIA', ['buy-lucia']],
    ['the detail too', 'mayorista', ['buy-club']],
    ['spaces around the text', '  49999 ', ['buy-gen-49999']],
    ['nothing typed: every option', '', clients.map((client) => client.value)],
  ])('%s', (_, text, values) => {
    expect(matchingOptions(clients, searched, text).map((option) => option.value)).toEqual(values);
  });

  it('folds the texts on the first search only, and keeps them for the next ones', () => {
    const index = vi.fn(searchIndex(clients).texts);
    expect(matchingOptions(clients, index, '  ')).toBe(clients);
    expect(index).not.toHaveBeenCalled();
    expect(matchingOptions(clients, index, 'club').map((option) => option.value)).toEqual(['buy-club']);
    expect(matchingOptions(clients, index, 'lucía').map((option) => option.value)).toEqual(['buy-lucia']);
    expect(index.mock.results[1].value).toBe(index.mock.results[0].value);
  });

  it('folds ahead in slices of their own until done, or until stopped; either way the same texts as at once', () => {
    vi.useFakeTimers();
    try {
      const whole = searchIndex(clients).texts();
      const ahead = searchIndex(clients);
      ahead.foldAhead(0);
      vi.advanceTimersToNextTimer();
      expect(vi.getTimerCount()).toBe(1);
      vi.runAllTimers();
      expect(ahead.texts()).toEqual(whole);

      const stopped = searchIndex(clients);
      stopped.foldAhead(0)();
      expect(vi.getTimerCount()).toBe(0);
      expect(stopped.texts()).toEqual(whole);
    } finally {
      vi.useRealTimers();
    }
  });

  it.each([
    ['Lucía Martínez', 'lucia martinez'],
    ['ÑANDÚ', 'nandu'],
    ['Club Social 7', 'club social 7'],
  ])('folds %s as %s', (text, folded) => {
    expect(foldedForSearch(text)).toBe(folded);
  });
});

describe('SearchChoice over 50,000 clients', { timeout: 30000 }, () => {
  const open = (onChange = vi.fn(), value?: string) => {
    render(<SearchChoice label="Seleccionar cliente" placeholder="Buscar cliente..." emptyText="No se encontraron clientes..." options={clients} value={value} onChange={onChange} />);
    fireEvent.click(screen.getByRole('combobox', { name: 'Seleccionar cliente' }));
    return within(screen.getByRole('listbox', { name: 'Seleccionar cliente' }));
  };

  it('opens with a window of options, each telling its place in the whole list', () => {
    const list = open();
    const options = list.getAllByRole('option');
    expect(options.length).toBeLessThan(100);
    expect(options[0].textContent).toBe('Cliente 00001 GeneradoMinorista');
    expect([options[0].getAttribute('aria-posinset'), options[0].getAttribute('aria-setsize')]).toEqual(['1', String(clients.length)]);
  });

  it('a search finds the client at the end of the list; choosing it hands its id over', () => {
    const onChange = vi.fn();
    const list = open(onChange);
    fireEvent.change(screen.getByPlaceholderText('Buscar cliente...'), { target: { value: 'villa crespo' } });
    expect(list.getAllByRole('option').map((option) => option.textContent)).toEqual(['Club Social Villa CrespoMayorista']);
    fireEvent.click(list.getByText('Club Social Villa Crespo'));
    expect(onChange).toHaveBeenLastCalledWith('buy-club');
  });

  it('the chosen client shows on the button; choosing it again clears the choice', () => {
    const onChange = vi.fn();
    const list = open(onChange, 'buy-club');
    expect(screen.getByRole('combobox', { name: 'Seleccionar cliente' }).textContent).toBe('Club Social Villa Crespo');
    fireEvent.change(screen.getByPlaceholderText('Buscar cliente...'), { target: { value: 'club' } });
    fireEvent.click(list.getByText('Club Social Villa Crespo'));
    expect(onChange).toHaveBeenLastCalledWith(undefined);
  });

  it('no match says so', () => {
    open();
    fireEvent.change(screen.getByPlaceholderText('Buscar cliente...'), { target: { value: 'zzz' } });
    expect(within(screen.getByRole('listbox', { name: 'Seleccionar cliente' })).getByText('No se encontraron clientes...')).toBeTruthy();
  });
});

describe('SearchChoice folds a large list before it is opened', () => {
  const shown = (options: SearchChoiceOption[]) => render(<SearchChoice label="Seleccionar cliente" placeholder="Buscar cliente..." emptyText="No se encontraron clientes..." options={options} value={undefined} onChange={vi.fn()} />);

  it.each([
    ['50,000 clients: folded from the moment they arrive, the list still closed', clients.slice(), true],
    ['a short list: folded on its first search only', clients.slice(-2), false],
  ])('%s', (_, options, folded) => {
    vi.useFakeTimers();
    try {
      shown(options);
      vi.runAllTimers();
      expect(searchIndexOf(options).ready()).toBe(folded);
    } finally {
      vi.useRealTimers();
    }
  });

  it('keeps one index per options array: the same options shown again are not folded again', () => {
    const options = clients.slice();
    expect(searchIndexOf(options)).toBe(searchIndexOf(options));
    expect(searchIndexOf(options.slice())).not.toBe(searchIndexOf(options));
  });
});

describe('SearchChoice while its options are read', () => {
  it('says they are loading, never that nothing matched, and its button is busy', () => {
    render(<SearchChoice label="Seleccionar cliente" placeholder="Buscar cliente..." emptyText="No se encontraron clientes..." options={[]} value={undefined} onChange={vi.fn()} loading />);
    const trigger = screen.getByRole('combobox', { name: 'Seleccionar cliente' });
    expect(trigger.getAttribute('aria-busy')).toBe('true');
    fireEvent.click(trigger);
    const list = screen.getByRole('listbox', { name: 'Seleccionar cliente' });
    expect(list.textContent).toBe('Cargando...');
    expect(screen.queryByText('No se encontraron clientes...')).toBeNull();
  });
});
