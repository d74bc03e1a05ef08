import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { useEffect } from 'react';
import { AppHeader } from './AppHeader';
import { employee, owner, renderInShell, resizableWindow } from '@/test/layout-test-support';

vi.mock('@/platform/settings-store', () => fakeSettingsModule);

const bellMounts = vi.hoisted(() => ({ count: 0 }));

vi.mock('@/features/notifications/components/NotificationBell', () => ({
  NotificationBell: function Bell() {
    useEffect(() => {
      bellMounts.count += 1;
    }, []);
    return <span data-testid="bell" />;
  },
}));

describe('the header', () => {
  it.each([
    ['an owner', true, owner],
    ['an employee who may read the cash desks', true, employee([{ path: '/tesoreria/caja', permissions: ['r'] }])],
    ['an employee who may only write them', false, employee([{ path: '/tesoreria/caja', permissions: ['w'] }])],
    ['an employee without them', false, employee([{ path: '/ventas/ordenes/administrar', permissions: ['r', 'w'] }])],
  ])('shows the cash-desk button to %s: %s', (_, shown, user) => {
    renderInShell(<AppHeader />, { user });
    expect(screen.queryByRole('button', { name: 'Cajas' }) !== null).toBe(shown);
  });

  it('names the business, greets the user and holds one bell', () => {
    renderInShell(<AppHeader />);
    expect(screen.getByText('Almacén Don Pepe')).toBeInTheDocument();
    expect(screen.getByText('Panel de Control')).toBeInTheDocument();
    expect(screen.getByText('Hola, laura')).toBeInTheDocument();
    expect(screen.getByText('LG')).toBeInTheDocument();
    expect(screen.getAllByTestId('bell')).toHaveLength(1);
    expect(screen.queryByRole('link', { name: 'Ir al inicio' })).toBeNull();
  });

  it('says "Tienda" without a business name and offers the way home without a sidebar', () => {
    renderInShell(<AppHeader noSidebar />, { user: { ...owner, businessName: undefined } });
    expect(screen.getByText('Tienda')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'Ir al inicio' })).toHaveAttribute('href', '/');
  });

  it('keeps the same bell when the window turns narrow and back', () => {
    const setNarrow = resizableWindow();
    try {
      bellMounts.count = 0;
      renderInShell(<AppHeader />);
      expect(screen.getByRole('button', { name: 'Cajas' })).toBeInTheDocument();
      setNarrow(true);
      expect(screen.queryByRole('button', { name: 'Cajas' })).toBeNull();
      expect(screen.getByRole('button', { name: 'Menú' })).toBeInTheDocument();
      setNarrow(false);
      expect(screen.getAllByTestId('bell')).toHaveLength(1);
      expect(bellMounts.count).toBe(1);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('signs out from the narrow menu: the session keys go, then "/login"', async () => {
    const setNarrow = resizableWindow();
    try {
      for (const [key, value] of [['token', 't'], ['refreshToken', 'r'], ['businessId', 'biz-1'], ['printerConfig', {}]] as const) settings.set(key, value);
      renderInShell(<AppHeader />, { path: '/ventas' });
      setNarrow(true);
      fireEvent.click(screen.getByRole('button', { name: 'Menú' }));
      fireEvent.click(await screen.findByRole('button', { name: 'Salir' }));
      await waitFor(() => expect(screen.getByTestId('path')).toHaveTextContent('/login'));
      expect([...settings.keys()]).toEqual(['printerConfig']);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('keeps an open palette through a re-measure of the bar, so the pick still navigates', async () => {
    // The bar's width as a ResizeObserver reports it, set by the test.
    const observers: ((entries: { contentRect: { width: number } }[]) => void)[] = [];
    vi.stubGlobal('ResizeObserver', class {
      constructor(callback: (entries: { contentRect: { width: number } }[]) => void) {
        observers.push(callback);
      }
      observe() {}
      disconnect() {}
    });
    const measure = (width: number) => act(() => observers.forEach((report) => report([{ contentRect: { width } }])));
    try {
      renderInShell(<AppHeader />, { path: '/ventas' });
      measure(1000);
      fireEvent.click(screen.getByRole('button', { name: 'Buscar' }));
      const box = await screen.findByPlaceholderText('¿Qué deseas hacer?');
      // A screen loading under it narrows the bar for a moment.
      measure(780);
      fireEvent.change(box, { target: { value: 'cajas cerradas' } });
      fireEvent.click(await screen.findByRole('option', { name: /Cajas cerradas/ }, { timeout: 2000 }));
      expect(screen.getByTestId('path')).toHaveTextContent('/caja/cajas-cerradas');
      expect(screen.queryByRole('dialog')).toBeNull();
      expect(document.body.style.pointerEvents).toBe('');
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('flips the amounts switch and the theme switch', () => {
    renderInShell(<AppHeader />);
    const amounts = screen.getByRole('button', { name: /valores$/ });
    const before = amounts.getAttribute('aria-label');
    fireEvent.click(amounts);
    expect(amounts).toHaveAttribute('aria-label', before === 'Mostrar valores' ? 'Ocultar valores' : 'Mostrar valores');
    fireEvent.click(screen.getByRole('button', { name: 'Modo oscuro' }));
    expect(screen.getByRole('button', { name: 'Modo claro' })).toBeInTheDocument();
    expect(document.documentElement).toHaveClass('dark');
    expect(localStorage.getItem('theme')).toBe('dark');
    fireEvent.click(screen.getByRole('button', { name: 'Modo claro' }));
    expect(document.documentElement).not.toHaveClass('dark');
  });
});
