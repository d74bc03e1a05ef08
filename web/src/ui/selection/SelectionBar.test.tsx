import { fireEvent, render, screen } from '@testing-library/react';
import { SelectionBar } from './SelectionBar';

const props = { page: 2, onSelectPage: vi.fn(), allPagesSelected: false, onToggleAllPages: vi.fn(), count: 0, onClearAll: vi.fn() };

describe('SelectionBar', () => {
  it('names the page, and shows the count and "Deseleccionar todo" only with something chosen', () => {
    const { rerender } = render(<SelectionBar {...props} />);
    fireEvent.click(screen.getByRole('button', { name: 'Seleccionar página 2' }));
    expect(props.onSelectPage).toHaveBeenCalled();
    expect(screen.queryByText('Deseleccionar todo')).toBeNull();
    rerender(<SelectionBar {...props} count={1} />);
    expect(screen.getByTestId('selection-count')).toHaveTextContent('1 producto seleccionado');
    rerender(<SelectionBar {...props} count={3} allPagesSelected countOne="precio seleccionado" countMany="precios seleccionados" />);
    expect(screen.getByTestId('selection-count')).toHaveTextContent('3 precios seleccionados');
    expect(screen.getByRole('button', { name: 'Deseleccionar todas las páginas' })).toBeEnabled();
  });

  it('holds both page buttons while every page is read', () => {
    render(<SelectionBar {...props} loadingAllPages />);
    expect(screen.getByRole('button', { name: 'Cargando... por favor, espere' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Seleccionar página 2' })).toBeDisabled();
  });
});
