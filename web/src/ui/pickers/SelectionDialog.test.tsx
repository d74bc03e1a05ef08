import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { SelectionDialog } from './SelectionDialog';
import { toggleSelection } from './selection';

type Item = { id: string; name: string };
const items: Item[] = [
  { id: 'a', name: 'Arcor' },
  { id: 'b', name: 'Bagley' },
];

function renderDialog(onApply: (selection: unknown) => unknown, onOpenChange = vi.fn()) {
  render(
    <SelectionDialog<Item>
      open
      onOpenChange={onOpenChange}
      title="Seleccionar Marcas"
      placeholder="Buscar una marca..."
      emptyText="No se encontraron marcas..."
      failureText="x"
      items={items}
      idOf={(item) => item.id}
      labelOf={(item) => item.name}
      loading={false}
      failed={false}
      search={{ inputValue: '', isSearching: false, handleInputChange: () => {} }}
      held={[items[0]]}
      onApply={onApply as never}
    />,
  );
  return onOpenChange;
}

describe('selection dialogs', () => {
  it('marks what the caller holds as not new, and ticked items as new', () => {
    expect(toggleSelection([{ item: items[0], isNew: false }], items[1], (item) => item.id)).toEqual([
      { item: items[0], isNew: false },
      { item: items[1], isNew: true },
    ]);
    expect(toggleSelection([{ item: items[0], isNew: false }], items[0], (item) => item.id)).toEqual([]);
  });

  it('hands the selection over on "Aplicar" and closes', async () => {
    const onApply = vi.fn(async () => true);
    const onOpenChange = renderDialog(onApply);
    fireEvent.click(screen.getAllByRole('checkbox')[1]);
    fireEvent.click(screen.getByRole('button', { name: 'Aplicar' }));
    await waitFor(() => expect(onOpenChange).toHaveBeenCalledWith(false));
    expect(onApply).toHaveBeenCalledWith([
      { item: items[0], isNew: false },
      { item: items[1], isNew: true },
    ]);
  });

  it.each([
    ['answers false', () => false],
    ['throws', () => Promise.reject(new Error('no'))],
  ])('stays open with the ticks kept when the caller %s', async (_, outcome) => {
    const onApply = vi.fn(outcome);
    const onOpenChange = renderDialog(onApply);
    fireEvent.click(screen.getAllByRole('checkbox')[1]);
    fireEvent.click(screen.getByRole('button', { name: 'Aplicar' }));
    await waitFor(() => expect(screen.getByRole('button', { name: 'Aplicar' })).toBeEnabled());
    expect(onApply).toHaveBeenCalledTimes(1);
    expect(onOpenChange).not.toHaveBeenCalledWith(false);
    expect(screen.getAllByRole('checkbox')[1]).toBeChecked();
  });
});
