import { act, fireEvent, screen, within } from '@testing-library/react';
import { SidebarLayout as AppLayout } from './SidebarLayout';
import { employee, renderInShell, resizableWindow } from '@/test/layout-test-support';

// The layout shows whatever the menu holds; which screens exist yet is the menu's own concern.
vi.mock('@/app/routes/route-match', async (importOriginal) => ({
  ...(await importOriginal<typeof import('@/app/routes/route-match')>()),
  leadsToScreen: () => true,
}));

const pressCtrlB = () => {
  const event = new KeyboardEvent('keydown', { key: 'b', ctrlKey: true, bubbles: true, cancelable: true });
  act(() => void window.dispatchEvent(event));
  return event;
};

describe('the sidebar layout', () => {
  it('starts collapsed, toggles with Ctrl+B and remembers the state in a cookie', () => {
    renderInShell(<AppLayout>página</AppLayout>);
    const sidebar = screen.getByRole('complementary');
    expect(sidebar).toHaveAttribute('data-state', 'collapsed');
    expect(screen.queryByText('Quor')).toBeNull();
    const press = pressCtrlB();
    expect(press.defaultPrevented).toBe(true);
    expect(sidebar).toHaveAttribute('data-state', 'expanded');
    expect(screen.getByText('Quor')).toBeInTheDocument();
    expect(document.cookie).toContain('sidebar_state=true');
    fireEvent.click(screen.getAllByRole('button', { name: 'Mostrar u ocultar el menú' })[0]);
    expect(sidebar).toHaveAttribute('data-state', 'collapsed');
    expect(document.cookie).toContain('sidebar_state=false');
  });

  it('opens the group of the active route and marks the entry in the brand colour', () => {
    renderInShell(<AppLayout>página</AppLayout>, { path: '/inventario/stocks-minimos' });
    pressCtrlB();
    const active = screen.getByRole('link', { name: 'Stocks mínimos' });
    expect(active).toHaveAttribute('data-active', 'true');
    expect(active.className).toContain('text-brand');
    // Only the most specific item lights, not "Inventario" above it.
    expect(screen.getByRole('link', { name: 'Inventario' })).not.toHaveAttribute('data-active');
    expect(screen.getByRole('link', { name: 'Transferencia de mercaderías' })).not.toHaveAttribute('data-active');
    expect(screen.queryByRole('link', { name: 'Administrar Clientes' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: /Clientes/ }));
    expect(screen.getByRole('link', { name: 'Deudores' })).toHaveAttribute('href', '/clientes/deudores');
  });

  it('goes to a group\'s first item from its icon while collapsed', () => {
    renderInShell(<AppLayout>página</AppLayout>);
    fireEvent.click(screen.getByRole('button', { name: 'Precios y costos' }));
    expect(screen.getByTestId('path')).toHaveTextContent('/precios');
    fireEvent.click(screen.getByRole('button', { name: 'Tesorería' }));
    expect(screen.getByTestId('path')).toHaveTextContent('/caja');
  });

  it('shows a collapsed group\'s items in a card once the pointer rests on its icon', () => {
    vi.useFakeTimers();
    try {
      renderInShell(<AppLayout>página</AppLayout>);
      const icon = screen.getByRole('button', { name: 'Tesorería' });
      fireEvent.pointerEnter(icon.parentElement!);
      act(() => vi.advanceTimersByTime(100));
      expect(screen.queryByRole('link', { name: 'Cajas cerradas' })).toBeNull();
      act(() => vi.advanceTimersByTime(50));
      expect(screen.getByRole('link', { name: 'Cajas cerradas' })).toHaveAttribute('href', '/caja/cajas-cerradas');
      fireEvent.pointerLeave(icon.parentElement!);
      act(() => vi.advanceTimersByTime(200));
      expect(screen.queryByRole('link', { name: 'Cajas cerradas' })).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });

  it('becomes a sheet on a narrow window, which a choice closes', () => {
    const setNarrow = resizableWindow();
    try {
      renderInShell(<AppLayout>página</AppLayout>);
      setNarrow(true);
      expect(screen.queryByRole('complementary')).toBeNull();
      pressCtrlB();
      const sheet = screen.getByRole('dialog');
      fireEvent.click(within(sheet).getByRole('link', { name: 'Usuarios' }));
      expect(screen.getByTestId('path')).toHaveTextContent('/usuarios');
      expect(screen.queryByRole('dialog')).toBeNull();
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('shows an employee only the entries and items the rights allow', () => {
    renderInShell(<AppLayout>página</AppLayout>, {
      user: employee([
        { path: '/proveedores', permissions: ['r'] },
        { path: '/tesoreria/gastos', permissions: ['r'] },
      ]),
    });
    pressCtrlB();
    const menu = within(screen.getByRole('complementary'));
    expect(menu.getByRole('link', { name: 'Proveedores' })).toBeInTheDocument();
    expect(menu.queryByRole('link', { name: 'Marcas' })).toBeNull();
    fireEvent.click(menu.getByRole('button', { name: /Tesorería/ }));
    expect(menu.getByRole('link', { name: 'Gastos' })).toBeInTheDocument();
    expect(menu.queryByRole('link', { name: 'Caja' })).toBeNull();
  });
});
