import type { User } from '@/services/session/auth-store';
import { sidebarMenu, type MenuEntry } from '../destinations/sidebar-menu';
import { mayOpen } from '../access/use-may-open';
import { menuFor, visibleMenu, withScreensOnly } from './visible-menu';

const employee = (paths: User['paths']): User => ({ id: 'e1', businessId: 'b1', type: 'employee', paths, assignedWarehouses: [] });
const owner: User = { id: 'o1', businessId: 'b1', type: 'owner', paths: [], assignedWarehouses: [] };

const titles = (menu: MenuEntry[]) => menu.map((entry) => entry.title);
const items = (menu: MenuEntry[], title: string) => menu.find((entry) => entry.title === title)?.items?.map((item) => item.title);

describe('visibleMenu', () => {
  it('shows an owner with no paths every entry and item', () => {
    expect(visibleMenu(owner, sidebarMenu)).toEqual(sidebarMenu);
  });

  it('shows a reader of "/proveedores" the free entries and "Proveedores", not "Marcas" nor owner-only ones', () => {
    expect(titles(visibleMenu(employee([{ path: '/proveedores', permissions: ['r'] }]), sidebarMenu))).toEqual([
      'Home',
      'Chat',
      'Proveedores',
      'Configuración',
    ]);
  });

  it('needs the read letter: write alone does not show an entry', () => {
    expect(titles(visibleMenu(employee([{ path: '/proveedores', permissions: ['w'] }]), sidebarMenu))).not.toContain('Proveedores');
  });

  it.each([
    '/reservas/administrar',
    '/reservas/unidad-reservable',
    '/reservas/servicios',
    '/reservas/booking',
  ])('opens "Reservas" through %s, with the items that have no key', (key) => {
    const shown = items(visibleMenu(employee([{ path: key, permissions: ['r'] }]), sidebarMenu), 'Reservas');
    expect(shown).toContain('Crear Reserva');
    expect(shown).toContain('Políticas de cancelación');
    expect(shown).toHaveLength(3);
  });

  it('keeps of a group the items whose own key reads', () => {
    const menu = visibleMenu(employee([{ path: '/tesoreria/gastos', permissions: ['r', 'w'] }]), sidebarMenu);
    expect(items(menu, 'Tesorería')).toEqual(['Gastos', 'Adelanto de comisiones']);
    const prices = visibleMenu(employee([{ path: '/precios/templates', permissions: ['r'] }]), sidebarMenu);
    expect(items(prices, 'Precios y costos')).toEqual(['Plantillas']);
  });

  it('shows "Mi Tienda Online" by its keys only to an employee holding a path named "owner" (menuFor then drops it)', () => {
    expect(titles(visibleMenu(employee([{ path: 'owner', permissions: ['r'] }]), sidebarMenu))).toContain('Mi Tienda Online');
    expect(titles(visibleMenu(employee([]), sidebarMenu))).not.toContain('Mi Tienda Online');
  });

  it('fixes the two ids other code looks for', () => {
    expect(sidebarMenu.find((entry) => entry.title === 'Ventas B2B')?.id).toBe('big-supplier-seller');
    expect(sidebarMenu.find((entry) => entry.title === 'Mi Tienda Online')?.id).toBe('mi-tienda-online');
    expect(new Set(sidebarMenu.map((entry) => entry.id)).size).toBe(sidebarMenu.length);
  });
});

describe('withScreensOnly', () => {
  const built = new Set(['/clientes/deudores', '/chat']);
  const leads = (url: string) => built.has(url);

  it('keeps an entry whose url or any item leads to a screen, with only those items', () => {
    const menu = withScreensOnly(sidebarMenu, leads);
    expect(titles(menu)).toEqual(['Chat', 'Clientes']);
    expect(items(menu, 'Clientes')).toEqual(['Deudores']);
  });

  it('drops everything while no screen is built', () => {
    expect(withScreensOnly(sidebarMenu, () => false)).toEqual([]);
  });
});

describe('menuFor', () => {
  // The demo employee's rights, and every url the menu holds.
  const cashier = employee([
    { path: '/inventario/productos', permissions: ['r'] },
    { path: '/tesoreria/caja', permissions: ['r'] },
    { path: '/clientes/administrar', permissions: ['r', 'w'] },
    { path: '/ventas/ordenes/administrar', permissions: ['r', 'w'] },
  ]);
  const urls = (menu: MenuEntry[]) => menu.flatMap((entry) => (entry.items?.length ? entry.items.map((item) => item.url) : [entry.url]));
  const always = () => true;

  it('leaves out of the employee\'s menu what the guard would refuse him', () => {
    const menu = menuFor(cashier, sidebarMenu, always);
    expect(urls(menu).filter((url) => !mayOpen(cashier, url))).toEqual([]);
    const shown = menu.flatMap((entry) => [entry.title, ...(entry.items ?? []).map((item) => item.title)]);
    for (const refused of ['Carga masiva', 'Productos de regalo', 'Cajas cerradas']) expect(shown).not.toContain(refused);
    expect(shown).toEqual(expect.arrayContaining(['Home', 'Administrar Clientes']));
  });

  it('keeps every entry of an owner, and still drops what has no screen', () => {
    expect(menuFor(owner, sidebarMenu, always)).toEqual(sidebarMenu);
    expect(titles(menuFor(owner, sidebarMenu, (url) => url === '/chat'))).toEqual(['Chat']);
  });
});
