// The modules an owner grants rights on. A user's paths list is made of these
// (path = the permission key the guard compares with a route's key); a new
// user starts with every module and no right.

import type { UserPath } from '@/services/session/auth-store';

export type PermissionModule = { id: string; path: string; alias: string; permissions: string[] };

const modules: ReadonlyArray<readonly [id: string, path: string, alias: string]> = [
  ['auth/users', '/usuarios', 'Usuarios'],
  ['report/reports', '/reportes', 'Reportes'],
  ['catalog/categories', '/inventario/categorias', 'Categorias'],
  ['catalog/products', '/inventario/productos', 'Productos'],
  ['inventory/inventories', '/inventario/administrar', 'Inventarios'],
  ['inventory/warehouses', '/inventario/locales', 'Locales'],
  ['inventory/transfer', '/inventario/transferencia-de-mercaderia', 'Transferencia de Mercadería'],
  ['people/buyers', '/clientes/administrar', 'Clientes'],
  ['supplier/suppliers', '/proveedores', 'Proveedores'],
  ['supplier/brands', '/proveedores/marcas', 'Marcas'],
  ['pricing/modify-price', '/precios/administrar', 'Administrar Precios'],
  ['pricing/price-bulk', '/precios/masivo', 'Aumento masivo'],
  ['pricing/price-template', '/precios/templates', 'Templates de precios'],
  ['pricing/price-list', '/precios/listas', 'Listas de precios'],
  ['pricing/price-plan', '/precios/planes', 'Planes de precios'],
  ['pricing/price-wholesaler-plan', '/precios/planes-mayoristas', 'Planes de precios mayoristas'],
  ['pricing/checkout-fees', '/precios/recargos', 'Medios de pago y recargos'],
  ['order/orders', '/ventas/ordenes/administrar', 'Ordenes de venta'],
  ['collection/collections', '/cobranzas/asignar', 'Asignaciones de cobranzas'],
  ['collection/deposits', '/cobranzas/cobranzas', 'Cobranzas'],
  ['collection/initial-debt', '/clientes/deuda-inicial', 'Deuda inicial de clientes'],
  ['treasury/cashdesks', '/tesoreria/caja', 'Caja'],
  ['treasury/expenses', '/tesoreria/gastos', 'Gastos'],
  ['treasury/checks', '/tesoreria/cheques', 'Cheques'],
  ['purchase/purchases', '/compras/administrar', 'Compras'],
  ['disbursement/disbursements', '/compras/pagos', 'Pagos a proveedores'],
  ['disbursement/payables', '/compras/pagos/asignar', 'Asignar pagos a proveedores'],
  ['purchase/initial-debt', '/compras/compra-inicial', 'Crear compra'],
  ['purchase/stock-order', '/compras/solicitud-compra', 'Crear solicitud de compra'],
  ['reservation/reservations', '/reservas/administrar', 'Reservas'],
  ['reservation/reservables', '/reservas/unidad-reservable', 'Unidades reservables'],
  ['reservation/services', '/reservas/servicios', 'Servicios reservables'],
  ['coupon/coupons', '/cupones/administrar', 'Ofertas y Cupones'],
  ['big-supplier/seller', '/ventas-b2b', 'Ventas B2B'],
];

/** Every module without rights, in display order; a fresh copy each call, safe to edit. */
export function permissionModules(): PermissionModule[] {
  return modules.map(([id, path, alias]) => ({ id, path, alias, permissions: [] }));
}

/**
 * A user's module list for display and editing: the stored paths as they are,
 * then every module they do not mention, without rights.
 */
export function userModuleList(paths: ReadonlyArray<UserPath | PermissionModule> | null | undefined): PermissionModule[] {
  const stored = (paths ?? []).map((entry) => {
    const known = modules.find(([, path]) => path === entry.path);
    return {
      id: 'id' in entry ? entry.id : (known?.[0] ?? entry.path),
      path: entry.path,
      alias: 'alias' in entry ? entry.alias : (known?.[2] ?? entry.path),
      permissions: [...entry.permissions],
    };
  });
  const held = new Set(stored.map((entry) => entry.path));
  return [...stored, ...permissionModules().filter((module) => !held.has(module.path))];
}
