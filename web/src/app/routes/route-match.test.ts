import type { User } from '@/services/session/auth-store';
import { accessFor, decideAccess } from '../access/access-rights';
import { leadsToScreen, matchRoute } from './route-match';
import { routeTable } from './route-table';

describe('matchRoute', () => {
  it.each([
    ['/inventario/categorias/agregar/subcategoria/7', '/inventario/categorias/agregar/subcategoria/:categoryId', '/inventario/categorias', 'write'],
    ['/inventario/categorias/agregar', '/inventario/categorias/agregar', '/inventario/categorias', 'write'],
    ['/inventario/productos/editar-masivo', '/inventario/productos/editar-masivo', '/inventario/productos', 'write'],
    ['/inventario/productos/editar/42', '/inventario/productos/editar/:productId', '/inventario/productos', 'write'],
    ['/reservas/recursos/editar/3', '/reservas/recursos/editar/:reservableId', '/reservas/recursos', 'write'],
    ['/reservas/recursos/3/horarios', '/reservas/recursos/:reservableId/horarios', '/reservas/unidad-reservable', 'write'],
    ['/caja/cajas-cerradas', '/caja/cajas-cerradas', '/cobranzas/cobranzas', 'write'],
    ['/mi-tienda-online/crear', '/mi-tienda-online/crear', 'owner', 'read'],
    ['/mi-tienda-online/tienda-9', '/mi-tienda-online/:storeId', 'owner', 'read'],
    ['/ventas/', '/ventas', '/ventas/ordenes/administrar', 'read'],
    ['/no-existe', '*', '/proveedores/marcas', 'write'],
    ['/usuarios/editar', '*', '/proveedores/marcas', 'write'],
  ])('%s is the row %s (%s, %s)', (pathname, path, key, right) => {
    expect(matchRoute(pathname)).toMatchObject({ path, key, right });
  });

  it('frames only the two quick-sale routes without the sidebar', () => {
    expect(matchRoute('/ventas/crear-rapida/12')).toMatchObject({ path: '/ventas/crear-rapida/:warehouseId', noSidebar: true });
    expect(routeTable.filter((row) => row.noSidebar).map((row) => row.path)).toEqual([
      '/ventas/crear-rapida',
      '/ventas/crear-rapida/:warehouseId',
    ]);
    expect(matchRoute('/ventas/crear').noSidebar).toBeUndefined();
  });

  it('puts the B2B seller rows, and only them, behind the big-supplier gate', () => {
    expect(routeTable.filter((row) => row.bigSupplierOnly).every((row) => row.path.startsWith('/ventas-b2b'))).toBe(true);
    expect(matchRoute('/ventas-b2b/ordenes').bigSupplierOnly).toBe(true);
  });

  it('leaves only the sign-in route outside the guard', () => {
    expect(routeTable.filter((row) => row.unguarded).map((row) => row.path)).toEqual(['/login']);
  });

  it('holds every path once', () => {
    expect(new Set(routeTable.map((row) => row.path)).size).toBe(routeTable.length);
  });
});

describe('the rules of the table', () => {
  const employee = (paths: User['paths']): User => ({ id: 'e1', businessId: 'b1', type: 'employee', paths, assignedWarehouses: [] });
  const allowed = (user: User, pathname: string) => {
    const row = matchRoute(pathname);
    return decideAccess(accessFor(user, row.key), row.right);
  };
  const resources = employee([{ path: '/reservas/unidad-reservable', permissions: ['r', 'w'] }]);
  const brands = employee([{ path: '/proveedores/marcas', permissions: ['r', 'w'] }]);
  const cashier = employee([{ path: '/tesoreria/caja', permissions: ['r', 'w'] }]);

  it.each([
    ['a resources writer creates a resource', resources, '/reservas/recursos/crear', true],
    ['but the edit route asks for "/reservas/recursos"', resources, '/reservas/recursos/editar/4', false],
    ['a brands writer sees "404" on an unknown path', brands, '/no-existe', true],
    ['anyone else is refused it', cashier, '/no-existe', false],
    ['closed cash desks ask for collections, not the cash desk', cashier, '/caja/cajas-cerradas', false],
    ['the cash desk itself', cashier, '/caja/local/wh-1', true],
    ['"owner" routes stay closed to employees', brands, '/ventas/productos-regalo', false],
    ['"/" routes are open to every employee', cashier, '/notificaciones', true],
  ])('%s', (_case, user, pathname, expected) => {
    expect(allowed(user, pathname)).toBe(expected);
  });
});

describe('leadsToScreen', () => {
  it.each([
    ['/notificaciones', true],
    ['/login', true],
    ['/notificaciones?page=2', true],
    ['/usuarios', true],
    ['/compras', true],
    ['/compras/pagos', true],
    ['/', true],
    ['/no-existe', false],
  ])('%s: %s', (url, expected) => {
    expect(leadsToScreen(url)).toBe(expected);
  });

  it('a row whose screen has not landed leads nowhere', () => {
    // Whichever row is still without a screen when this runs.
    const unbuilt = routeTable.find((row) => !row.screen && row.path !== '*' && !row.path.includes(':'));
    if (unbuilt) expect(leadsToScreen(unbuilt.path)).toBe(false);
  });
});
