import { fireEvent, screen, waitFor } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { CommandPalette } from './CommandPalette';

async function search(text: string) {
  fireEvent.click(screen.getByRole('button', { name: 'Buscar' }));
  const box = await screen.findByPlaceholderText('¿Qué deseas hacer?');
  fireEvent.change(box, { target: { value: text } });
  return box;
}

const options = () => screen.queryAllByRole('option').map((option) => option.firstChild?.textContent);

describe('the command palette', () => {
  it('settles the search, walks it with the arrows and goes with Enter', async () => {
    renderInShell(<CommandPalette />, { path: '/ventas' });
    const box = await search('caja');
    expect(screen.getByLabelText('Buscando')).toBeInTheDocument();
    // Nothing is offered until the text settles: the list would change under a pick.
    expect(options()).toEqual([]);
    await waitFor(() => expect(options()).toEqual(['Ordenes de venta', 'Caja', 'Cajas cerradas']), { timeout: 2000 });
    expect(screen.queryByLabelText('Buscando')).toBeNull();
    fireEvent.keyDown(box, { key: 'ArrowDown' });
    fireEvent.keyDown(box, { key: 'ArrowDown' });
    expect(screen.getByRole('option', { selected: true })).toHaveTextContent('Caja/caja');
    // More keys: the selection made in the results before them is no longer offered.
    fireEvent.change(box, { target: { value: 'caja cerradas' } });
    fireEvent.keyDown(box, { key: 'Enter' });
    expect(screen.getByTestId('path')).toHaveTextContent('/ventas');
    await waitFor(() => expect(options()).toEqual(['Cajas cerradas']), { timeout: 2000 });
    fireEvent.keyDown(box, { key: 'ArrowDown' });
    fireEvent.keyDown(box, { key: 'Enter' });
    expect(screen.getByTestId('path')).toHaveTextContent('/caja/cajas-cerradas');
    expect(screen.queryByRole('dialog')).toBeNull();
    // Nothing of the palette holds the window once it is gone.
    expect(screen.queryByTestId('palette-backdrop')).toBeNull();
    expect(document.body.style.pointerEvents).toBe('');
    // The search starts empty the next time.
    fireEvent.click(screen.getByRole('button', { name: 'Buscar' }));
    expect(await screen.findByPlaceholderText('¿Qué deseas hacer?')).toHaveValue('');
  });

  it('goes to a clicked entry and says when nothing matches', async () => {
    renderInShell(<CommandPalette />);
    await search('zzz');
    expect(await screen.findByText('No se encontraron elementos relacionados...', undefined, { timeout: 2000 })).toBeInTheDocument();
    fireEvent.change(screen.getByPlaceholderText('¿Qué deseas hacer?'), { target: { value: 'compras' } });
    await waitFor(() => expect(options()).toHaveLength(5), { timeout: 2000 });
    fireEvent.click(screen.getByRole('option', { name: /Vencimientos/ }));
    expect(screen.getByTestId('path')).toHaveTextContent('/compras/vencimientos');
  });

  it('closes on a click on its backdrop and on Escape', async () => {
    renderInShell(<CommandPalette />);
    await search('caja');
    fireEvent.pointerDown(screen.getByTestId('palette-backdrop'));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await search('caja');
    fireEvent.keyDown(screen.getByPlaceholderText('¿Qué deseas hacer?'), { key: 'Escape' });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(document.body.style.pointerEvents).toBe('');
  });
});
