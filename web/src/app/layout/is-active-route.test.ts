import { activeItemUrl, isActiveRoute } from './is-active-route';

describe('isActiveRoute', () => {
  it.each([
    ['/', '/', true],
    ['/ventas', '/', false],
    ['/ventas/', '/ventas', true],
    ['/ventas', '/ventas/', true],
    ['/ventas/crear', '/ventas', true],
    ['/ventas-b2b', '/ventas', false],
    ['/ventas', '/ventas/crear', false],
    ['/inventario/productos/123', '/inventario/productos', true],
    ['/inventario/productos/123', '/inventario', false],
    ['/inventario/stocks-minimos', '/inventario', true],
    ['/inventario/stocks-minimos', '/inventario/stocks-minimos', true],
    ['/inventario/productos/carga-masiva', '/inventario/productos/carga-masiva', true],
    ['/inventario/sueltos', '/inventario', false],
    ['/proveedores/marcas/7', '/proveedores', false],
    ['/proveedores/marcas/7', '/proveedores/marcas', true],
    ['/proveedores/agregar', '/proveedores', true],
  ])('path %s, entry %s: %s', (path, entry, active) => {
    expect(isActiveRoute(path, entry)).toBe(active);
  });
});

describe('activeItemUrl', () => {
  const inventory = [{ url: '/inventario' }, { url: '/inventario/transferencia-de-mercaderia' }, { url: '/inventario/stocks-minimos' }];
  const products = [{ url: '/inventario/productos' }, { url: '/inventario/productos/carga-masiva' }, { url: '/inventario/sueltos' }];
  it.each([
    ['/inventario/stocks-minimos', inventory, '/inventario/stocks-minimos'],
    ['/inventario', inventory, '/inventario'],
    ['/inventario/productos/123', products, '/inventario/productos'],
    ['/inventario/productos/carga-masiva', products, '/inventario/productos/carga-masiva'],
    ['/ventas', inventory, undefined],
  ])('on %s highlights %s', (path, items, url) => {
    expect(activeItemUrl(path, items)).toBe(url);
  });
});
