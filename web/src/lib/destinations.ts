// Every destination of the application, written once: its path, the
// permission key and right under which the route guard shows it, and a typed
// `href` that fills the path's parameters. The route table, the sidebar menu
// and the command palette are built from these rows, and screens navigate with
// `destinations.….href(…)`, so renaming a path or a key is one edit here and a
// compile error wherever a destination that no longer exists is named.
//
// A destination's name is its path's fixed segments in camelCase
// ("/inventario/productos/editar/:productId" is `inventarioProductosEditar`);
// where two paths share them, the longer one adds its parameters
// (`tablerosById`). This module imports no screen: the rights check reads these
// rules without loading what they guard (the screens are in
// app/routes/route-screens.ts). It sits in lib/ so that every layer names a
// destination through it, the back-office clients included (where a lost
// session sends the user, which key the cash desk's writes check).

/** A right on a permission key, as the route guard asks for it. */
export type Right = 'read' | 'write' | 'delete';

/** The rules the route guard applies to one path. */
export type RouteRule = {
  path: string;
  /** Permission key: a key of the user's paths, "/" (every signed-in user) or "owner". */
  key: string;
  right: Right;
  /** The quick-sale counter fills the window without the sidebar. */
  noSidebar?: boolean;
  /** Shown behind the big-supplier gate. */
  bigSupplierOnly?: boolean;
  /** Shown without the guard (the sign-in screen); its key and right mean nothing. */
  unguarded?: boolean;
};

type Flags = Pick<RouteRule, 'noSidebar' | 'bigSupplierOnly' | 'unguarded'>;

/** The names of a path's parameters: "/a/:id/b/:other" gives "id" | "other". */
type ParamNames<P extends string> = P extends `${string}:${infer Name}/${infer Rest}`
  ? Name | ParamNames<`/${Rest}`>
  : P extends `${string}:${infer Name}`
    ? Name
    : never;

/** `href()` for a path without parameters, `href({ id })` for one with them. */
type Href<P extends string> = [ParamNames<P>] extends [never] ? () => string : (params: Record<ParamNames<P>, string>) => string;

export type Destination<P extends string = string> = RouteRule & { path: P; href: Href<P> };

/** The path with each ":name" replaced by its value, encoded as one path segment. */
export function fillPath(path: string, params: Record<string, string> = {}): string {
  return path.replace(/:([A-Za-z]+)/g, (_, name: string) => encodeURIComponent(params[name] ?? ''));
}

function destination<const P extends string>(path: P, key: string, right: Right, flags: Flags = {}): Destination<P> {
  const href = ((params?: Record<string, string>) => fillPath(path, params)) as Href<P>;
  return { path, key, right, ...flags, href };
}

const r = 'read' as const;
const w = 'write' as const;

export const destinations = {
  login: destination('/login', '', r, { unguarded: true }),
  // Home, assistant, configuration, notifications, boards
  home: destination('/', '/', r),
  chat: destination('/chat', '/', r),
  configuracion: destination('/configuracion', '/', r),
  configuracionIntegracionesMercadoPago: destination('/configuracion/integraciones/mercado-pago', 'owner', r),
  configuracionIntegracionesMercadoLibre: destination('/configuracion/integraciones/mercado-libre', 'owner', r),
  notificaciones: destination('/notificaciones', '/', r),
  tableros: destination('/tableros', '/tableros', r),
  tablerosById: destination('/tableros/:id', '/tableros', r),
  // Users, clients, suppliers and brands
  usuarios: destination('/usuarios', '/usuarios', r),
  usuariosAgregar: destination('/usuarios/agregar', '/usuarios', w),
  usuariosEditar: destination('/usuarios/editar/:id', '/usuarios', w),
  clientes: destination('/clientes', '/clientes/administrar', r),
  clientesAgregar: destination('/clientes/agregar', '/clientes/administrar', w),
  clientesEditar: destination('/clientes/editar/:id', '/clientes/administrar', w),
  clientesDeudaInicial: destination('/clientes/deuda-inicial', '/clientes/deuda-inicial', r),
  clientesDeudaInicialAgregar: destination('/clientes/deuda-inicial/agregar', '/clientes/deuda-inicial', w),
  clientesDeudores: destination('/clientes/deudores', '/clientes/administrar', r),
  proveedores: destination('/proveedores', '/proveedores', r),
  proveedoresAgregar: destination('/proveedores/agregar', '/proveedores', w),
  proveedoresEditar: destination('/proveedores/editar/:id', '/proveedores', w),
  proveedoresMarcas: destination('/proveedores/marcas', '/proveedores/marcas', r),
  proveedoresMarcasAgregar: destination('/proveedores/marcas/agregar', '/proveedores/marcas', w),
  proveedoresMarcasEditar: destination('/proveedores/marcas/editar/:id', '/proveedores/marcas', w),
  bigSupplierCatalogo: destination('/big-supplier/:supplierId/catalogo', '/proveedores', r),
  bigSupplierPendingPriceUpdate: destination('/big-supplier/pending-price-update/:id', '/proveedores', r),
  // Inventory, categories, warehouses and products
  inventario: destination('/inventario', '/inventario/administrar', r),
  inventarioLocal: destination('/inventario/local/:warehouseId', '/inventario/administrar', r),
  inventarioLocalByWarehouseIdAndBulkId: destination('/inventario/local/:warehouseId/:bulkId', '/inventario/administrar', r),
  inventarioCategorias: destination('/inventario/categorias', '/inventario/categorias', r),
  inventarioCategoriasAgregar: destination('/inventario/categorias/agregar', '/inventario/categorias', w),
  inventarioCategoriasAgregarSubcategoria: destination('/inventario/categorias/agregar/subcategoria/:categoryId', '/inventario/categorias', w),
  inventarioCategoriasEditar: destination('/inventario/categorias/editar/:categoryId', '/inventario/categorias', w),
  inventarioLocales: destination('/inventario/locales', '/inventario/locales', r),
  inventarioLocalesAgregar: destination('/inventario/locales/agregar', '/inventario/locales', w),
  inventarioLocalesEditar: destination('/inventario/locales/editar/:warehouseId', '/inventario/locales', w),
  inventarioProductos: destination('/inventario/productos', '/inventario/productos', r),
  inventarioProductosAgregar: destination('/inventario/productos/agregar', '/inventario/productos', w),
  inventarioProductosEditar: destination('/inventario/productos/editar/:productId', '/inventario/productos', w),
  inventarioProductosEditarMasivo: destination('/inventario/productos/editar-masivo', '/inventario/productos', w),
  inventarioProductosCargaMasiva: destination('/inventario/productos/carga-masiva', '/inventario/productos', w),
  inventarioProductosCargaMasivaByBulkId: destination('/inventario/productos/carga-masiva/:bulkId', '/inventario/productos', w),
  inventarioSueltos: destination('/inventario/sueltos', '/inventario/productos', r),
  inventarioSueltosByWarehouseId: destination('/inventario/sueltos/:warehouseId', '/inventario/productos', r),
  inventarioSueltosAgregar: destination('/inventario/sueltos/:warehouseId/agregar', '/inventario/productos', w),
  inventarioTransferenciaDeMercaderia: destination('/inventario/transferencia-de-mercaderia', '/inventario/transferencia-de-mercaderia', r),
  inventarioTransferenciaDeMercaderiaAgregar: destination('/inventario/transferencia-de-mercaderia/agregar', '/inventario/transferencia-de-mercaderia', w),
  inventarioStocksMinimos: destination('/inventario/stocks-minimos', '/inventario/administrar', r),
  inventarioStocksMinimosLocal: destination('/inventario/stocks-minimos/local/:warehouseId', '/inventario/administrar', r),
  inventarioValuacion: destination('/inventario/valuacion', '/inventario/administrar', r),
  inventarioValuacionByWarehouseId: destination('/inventario/valuacion/:warehouseId', '/inventario/administrar', r),
  // Prices
  precios: destination('/precios', '/precios/administrar', w),
  preciosPlantillas: destination('/precios/plantillas', '/precios/administrar', w),
  preciosPlantillasCrear: destination('/precios/plantillas/crear', '/precios/administrar', w),
  preciosAumentoMasivo: destination('/precios/aumento-masivo', '/precios/administrar', w),
  preciosAumentoMasivoModificarSeleccionados: destination('/precios/aumento-masivo/modificar-seleccionados', '/precios/administrar', w),
  preciosAumentoMasivoModificarSeleccionadosVistaPrevia: destination('/precios/aumento-masivo/modificar-seleccionados/vista-previa', '/precios/administrar', w),
  preciosListasMinoristas: destination('/precios/listas-minoristas', '/precios/administrar', r),
  preciosListasMinoristasCrear: destination('/precios/listas-minoristas/crear', '/precios/administrar', w),
  preciosListasMinoristasEditar: destination('/precios/listas-minoristas/editar/:id', '/precios/administrar', w),
  preciosPlanesMinoristas: destination('/precios/planes-minoristas', '/precios/planes', r),
  preciosPlanesMinoristasCrear: destination('/precios/planes-minoristas/crear', '/precios/planes', w),
  preciosPlanesMinoristasEditar: destination('/precios/planes-minoristas/editar/:id', '/precios/planes', w),
  preciosPlanesMayoristas: destination('/precios/planes-mayoristas', '/precios/planes-mayoristas', r),
  preciosPlanesMayoristasCrear: destination('/precios/planes-mayoristas/crear', '/precios/planes-mayoristas', w),
  preciosPlanesMayoristasEditar: destination('/precios/planes-mayoristas/editar/:id', '/precios/planes-mayoristas', w),
  preciosRecargos: destination('/precios/recargos', '/precios/recargos', r),
  preciosRecargosAgregar: destination('/precios/recargos/agregar', '/precios/recargos', w),
  preciosRecargosEditar: destination('/precios/recargos/editar/:id', '/precios/recargos', w),
  preciosListasDePrecios: destination('/precios/listas-de-precios', '/precios/administrar', r),
  // Purchases and payments to suppliers
  compras: destination('/compras', '/compras/administrar', r),
  comprasCrear: destination('/compras/crear', '/compras/administrar', w),
  comprasSolicitudCompra: destination('/compras/solicitud-compra', '/compras/solicitud-compra', r),
  comprasSolicitudCompraCrear: destination('/compras/solicitud-compra/crear', '/compras/solicitud-compra', w),
  comprasSolicitudCompraEditar: destination('/compras/solicitud-compra/editar/:id', '/compras/solicitud-compra', w),
  comprasVencimientos: destination('/compras/vencimientos', '/compras/administrar', r),
  comprasPagos: destination('/compras/pagos', '/compras/pagos', r),
  comprasPagosAgregar: destination('/compras/pagos/agregar', '/compras/pagos', w),
  comprasPagosAsignar: destination('/compras/pagos/asignar/:id', '/compras/pagos', w),
  comprasDeudaInicial: destination('/compras/deuda-inicial', '/compras/compra-inicial', r),
  comprasDeudaInicialAgregar: destination('/compras/deuda-inicial/agregar', '/compras/compra-inicial', w),
  // Sales, collections and coupons
  ventas: destination('/ventas', '/ventas/ordenes/administrar', r),
  ventasCrear: destination('/ventas/crear', '/ventas/ordenes/administrar', w),
  ventasCrearRapida: destination('/ventas/crear-rapida', '/ventas/ordenes/administrar', w, { noSidebar: true }),
  ventasCrearRapidaByWarehouseId: destination('/ventas/crear-rapida/:warehouseId', '/ventas/ordenes/administrar', w, { noSidebar: true }),
  ventasEditar: destination('/ventas/editar/:id', '/ventas/ordenes/administrar', w),
  ventasDevolucion: destination('/ventas/devolucion/:orderId', '/ventas/ordenes/administrar', w),
  ventasFacturacion: destination('/ventas/facturacion', '/ventas/ordenes/administrar', w),
  ventasProductosRegalo: destination('/ventas/productos-regalo', 'owner', r),
  cobros: destination('/cobros', '/cobranzas/cobranzas', r),
  cobrosAgregar: destination('/cobros/agregar', '/cobranzas/cobranzas', w),
  cobrosAsignar: destination('/cobros/asignar/:id', '/cobranzas/asignar', w),
  cupones: destination('/cupones', '/cupones/administrar', r),
  cuponesCrear: destination('/cupones/crear', '/cupones/administrar', w),
  cuponesEditar: destination('/cupones/editar/:id', '/cupones/administrar', w),
  cuponesOfertas: destination('/cupones/ofertas', '/ofertas/administrar', r),
  cuponesOfertasCrear: destination('/cupones/ofertas/crear', '/ofertas/administrar', w),
  cuponesOfertasEditar: destination('/cupones/ofertas/editar/:id', '/ofertas/administrar', w),
  // Treasury
  caja: destination('/caja', '/tesoreria/caja', r),
  cajaLocal: destination('/caja/local/:warehouseId', '/tesoreria/caja', r),
  cajaCajasCerradas: destination('/caja/cajas-cerradas', '/cobranzas/cobranzas', w),
  cajaGastos: destination('/caja/gastos', '/tesoreria/gastos', r),
  cajaGastosAgregar: destination('/caja/gastos/agregar', '/tesoreria/gastos', w),
  cajaGastosEditar: destination('/caja/gastos/editar/:id', '/tesoreria/gastos', w),
  cajaAdelantoDeComisiones: destination('/caja/adelanto-de-comisiones', '/tesoreria/gastos', r),
  cajaCheques: destination('/caja/cheques', '/tesoreria/cheques', r),
  // Reservations (the resource edit route asks for "/reservas/recursos", unlike its siblings)
  reservas: destination('/reservas', '/reservas/administrar', r),
  reservasCrear: destination('/reservas/crear', '/reservas/administrar', w),
  reservasRecursos: destination('/reservas/recursos', '/reservas/unidad-reservable', r),
  reservasRecursosCrear: destination('/reservas/recursos/crear', '/reservas/unidad-reservable', w),
  reservasRecursosEditar: destination('/reservas/recursos/editar/:reservableId', '/reservas/recursos', w),
  reservasRecursosHorarios: destination('/reservas/recursos/:reservableId/horarios', '/reservas/unidad-reservable', w),
  reservasRecursosExcepciones: destination('/reservas/recursos/:reservableId/excepciones', '/reservas/unidad-reservable', w),
  reservasServicios: destination('/reservas/servicios', '/reservas/servicios', r),
  reservasServiciosCrear: destination('/reservas/servicios/crear', '/reservas/servicios', w),
  reservasServiciosEditar: destination('/reservas/servicios/editar/:serviceId', '/reservas/servicios', w),
  reservasBooking: destination('/reservas/booking', '/reservas/booking', r),
  reservasBookingCrear: destination('/reservas/booking/crear', '/reservas/booking', w),
  reservasPoliticasCancelacion: destination('/reservas/politicas-cancelacion', '/reservas/administrar', r),
  reservasPoliticasCancelacionCrear: destination('/reservas/politicas-cancelacion/crear', '/reservas/administrar', w),
  // B2B seller area (behind the big-supplier gate) and online store
  ventasB2b: destination('/ventas-b2b', '/ventas-b2b', r, { bigSupplierOnly: true }),
  ventasB2bProductos: destination('/ventas-b2b/productos', '/ventas-b2b', r, { bigSupplierOnly: true }),
  ventasB2bSolicitudes: destination('/ventas-b2b/solicitudes', '/ventas-b2b', r, { bigSupplierOnly: true }),
  ventasB2bOrdenes: destination('/ventas-b2b/ordenes', '/ventas-b2b', r, { bigSupplierOnly: true }),
  ventasB2bClientes: destination('/ventas-b2b/clientes', '/ventas-b2b', r, { bigSupplierOnly: true }),
  ventasB2bAumentos: destination('/ventas-b2b/aumentos', '/ventas-b2b', r, { bigSupplierOnly: true }),
  miTiendaOnline: destination('/mi-tienda-online', 'owner', r),
  miTiendaOnlineCrear: destination('/mi-tienda-online/crear', 'owner', r),
  miTiendaOnlineByStoreId: destination('/mi-tienda-online/:storeId', 'owner', r),
  miTiendaOnlineApariencia: destination('/mi-tienda-online/:storeId/apariencia', 'owner', r),
  miTiendaOnlineInformacion: destination('/mi-tienda-online/:storeId/informacion', 'owner', r),
  miTiendaOnlineEnvios: destination('/mi-tienda-online/:storeId/envios', 'owner', r),
  miTiendaOnlinePagos: destination('/mi-tienda-online/:storeId/pagos', 'owner', r),
} as const;

export type DestinationName = keyof typeof destinations;

/** Where the guard sends a user without a session. */
export const loginPath = destinations.login.path;

/** Any other path: the not-found screen, for those who may write brands (and owners). */
export const unknownPathRule: RouteRule = { path: '*', key: '/proveedores/marcas', right: w };

/** A destination's rules, without its `href`. */
export function ruleOf({ path, key, right, noSidebar, bigSupplierOnly, unguarded }: RouteRule): RouteRule {
  return { path, key, right, ...(noSidebar && { noSidebar }), ...(bigSupplierOnly && { bigSupplierOnly }), ...(unguarded && { unguarded }) };
}

/** The route rules in the router's order, the unknown path last. */
export const routeRules: readonly RouteRule[] = [...Object.values(destinations).map(ruleOf), unknownPathRule];
