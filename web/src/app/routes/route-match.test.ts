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

describe('leadsToScreen', () => {
  it.each([
    ['/notificaciones', true],
    ['/login', true],
    ['/notificaciones?page=2', true],
    ['/usuarios', false],
    ['/', false],
    ['/no-existe', false],
  ])('%s: %s', (url, expected) => {
    expect(leadsToScreen(url)).toBe(expected);
  });
});
