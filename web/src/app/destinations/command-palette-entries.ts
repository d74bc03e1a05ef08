// The destinations the command palette offers, whatever the user's rights:
// the route guard decides on arrival. Each path is a destination's.

import { destinations } from '@/lib/destinations';

export type PaletteEntry = { title: string; path: string; relatedWords: string[] };
export type PaletteGroup = { title: string; entries: PaletteEntry[] };

export const commandPaletteEntries: PaletteGroup[] = [
  {
    title: 'Home',
    entries: [{ title: 'Home', path: destinations.home.path, relatedWords: ['home', 'inicio', 'ir a inicio', 'principal', 'dashboard', 'panel', 'menú principal'] }],
  },
  {
    title: 'Usuarios',
    entries: [
      {
        title: 'Administrar Usuarios',
        path: destinations.usuarios.path,
        relatedWords: ['usuarios', 'administrar usuarios', 'ver usuarios', 'gestión de usuarios', 'empleados', 'personal', 'permisos', 'accesos'],
      },
    ],
  },
  {
    title: 'Clientes',
    entries: [
      {
        title: 'Administrar Clientes',
        path: destinations.clientes.path,
        relatedWords: ['administrar clientes', 'ver clientes', 'gestión de clientes', 'listado de clientes', 'buscar cliente', 'cartera de clientes', 'clientes activos', 'datos de clientes'],
      },
      {
        title: 'Deuda inicial',
        path: destinations.clientesDeudaInicial.path,
        relatedWords: ['deuda', 'deuda inicial', 'ver deuda', 'ver deuda inicial', 'saldo inicial', 'balance inicial', 'deuda histórica', 'cargar deuda'],
      },
      {
        title: 'Deudores',
        path: destinations.clientesDeudores.path,
        relatedWords: ['deudores', 'ver deudores', 'clientes deudores', 'morosos', 'deudas pendientes', 'cuentas por cobrar', 'clientes con deuda', 'gestión de deudores'],
      },
    ],
  },
  {
    title: 'Proveedores',
    entries: [
      { title: 'Administrar Proveedores', path: destinations.proveedores.path, relatedWords: ['administrar proveedores', 'ver proveedores'] },
      { title: 'Marcas', path: destinations.proveedoresMarcas.path, relatedWords: ['marcas', 'ver marcas', 'administrar marcas'] },
    ],
  },
  {
    title: 'Inventario',
    entries: [
      {
        title: 'Inventario',
        path: destinations.inventario.path,
        relatedWords: ['inventario', 'ver inventario', 'stock', 'existencias', 'mercadería', 'productos en stock', 'gestión de inventario', 'control de stock', 'almacén'],
      },
      {
        title: 'Categorías',
        path: destinations.inventarioCategorias.path,
        relatedWords: ['categorías', 'ver categorías', 'rubros', 'clasificación', 'tipos de productos', 'grupos', 'familias de productos'],
      },
      { title: 'Locales', path: destinations.inventarioLocales.path, relatedWords: ['locales', 'sucursales', 'ver locales'] },
      { title: 'Productos', path: destinations.inventarioProductos.path, relatedWords: ['productos', 'ver productos', 'administrar productos'] },
      { title: 'Sueltos', path: destinations.inventarioSueltos.path, relatedWords: ['productos sueltos', 'ver sueltos'] },
      { title: 'Transferencia de mercaderías', path: destinations.inventarioTransferenciaDeMercaderia.path, relatedWords: ['transferencias', 'movimientos', 'traspasos'] },
      {
        title: 'Stocks mínimos',
        path: destinations.inventarioStocksMinimos.path,
        relatedWords: ['stocks mínimos', 'alertas de stock', 'punto de reorden', 'stock crítico', 'faltantes', 'control de mínimos', 'niveles de stock', 'productos por comprar'],
      },
      {
        title: 'Valuación de inventario',
        path: destinations.inventarioValuacion.path,
        relatedWords: ['valuación', 'valor del inventario', 'costo de inventario', 'valorización', 'valor de stock', 'inventario valorizado', 'costo de mercadería', 'valor de existencias'],
      },
    ],
  },
  {
    title: 'Precios y costos',
    entries: [
      {
        title: 'Administrar Precios',
        path: destinations.precios.path,
        relatedWords: ['precios', 'administrar precios', 'gestión de precios', 'modificar precios', 'actualizar precios', 'precios de venta', 'lista de precios', 'cambio de precios'],
      },
      { title: 'Plantillas', path: destinations.preciosPlantillas.path, relatedWords: ['plantillas', 'templates'] },
      {
        title: 'Aumento masivo',
        path: destinations.preciosAumentoMasivo.path,
        relatedWords: ['aumento masivo', 'actualización masiva', 'incremento de precios', 'ajuste de precios', 'aumentar precios', 'modificación masiva', 'actualizar todos los precios'],
      },
      { title: 'Listas minoristas', path: destinations.preciosListasMinoristas.path, relatedWords: ['listas minoristas', 'precios minoristas'] },
      { title: 'Planes minoristas', path: destinations.preciosPlanesMinoristas.path, relatedWords: ['planes minoristas'] },
      { title: 'Planes mayoristas', path: destinations.preciosPlanesMayoristas.path, relatedWords: ['planes mayoristas'] },
      { title: 'Medios de pago y recargos', path: destinations.preciosRecargos.path, relatedWords: ['medios de pago', 'recargos'] },
      { title: 'Listas de precios', path: destinations.preciosListasDePrecios.path, relatedWords: ['listas de precios', 'precios'] },
    ],
  },
  {
    title: 'Compras',
    entries: [
      { title: 'Administrar compras', path: destinations.compras.path, relatedWords: ['compras', 'ver compras'] },
      { title: 'Vencimientos', path: destinations.comprasVencimientos.path, relatedWords: ['vencimientos', 'productos vencidos'] },
      { title: 'Solicitud de compra', path: destinations.comprasSolicitudCompra.path, relatedWords: ['solicitud', 'pedido'] },
      { title: 'Pagos', path: destinations.comprasPagos.path, relatedWords: ['pagos', 'pagos a proveedores'] },
      { title: 'Deuda inicial con proveedores', path: destinations.comprasDeudaInicial.path, relatedWords: ['deuda inicial', 'deuda proveedores'] },
    ],
  },
  {
    title: 'Ventas',
    entries: [
      {
        title: 'Ordenes de venta',
        path: destinations.ventas.path,
        relatedWords: ['ventas', 'órdenes', 'pedidos', 'vender', 'facturar', 'nueva venta', 'punto de venta', 'caja', 'pos', 'ordenes de venta', 'tickets'],
      },
      { title: 'Crear orden de venta', path: destinations.ventasCrear.path, relatedWords: ['nueva venta', 'crear venta'] },
      {
        title: 'Facturación',
        path: destinations.ventasFacturacion.path,
        relatedWords: ['facturación', 'facturas', 'comprobantes', 'recibos', 'tickets', 'emisión de facturas', 'factura electrónica', 'documentos de venta'],
      },
    ],
  },
  {
    title: 'Reservas',
    entries: [
      { title: 'Administrar reservas', path: destinations.reservas.path, relatedWords: ['reservas', 'ver reservas'] },
      { title: 'Crear Reserva', path: destinations.reservasCrear.path, relatedWords: ['nueva reserva', 'crear reserva'] },
      { title: 'Recursos', path: destinations.reservasRecursos.path, relatedWords: ['recursos', 'unidades reservables'] },
      { title: 'Servicios', path: destinations.reservasServicios.path, relatedWords: ['servicios'] },
    ],
  },
  {
    title: 'Cobranzas',
    entries: [{ title: 'Administrar cobros', path: destinations.cobros.path, relatedWords: ['cobranzas', 'cobros', 'ver cobros'] }],
  },
  {
    title: 'Cupones y Ofertas',
    entries: [
      { title: 'Cupones', path: destinations.cupones.path, relatedWords: ['cupones', 'descuentos'] },
      { title: 'Ofertas', path: destinations.cuponesOfertas.path, relatedWords: ['ofertas', 'promociones'] },
    ],
  },
  {
    title: 'Tesorería',
    entries: [
      {
        title: 'Caja',
        path: destinations.caja.path,
        relatedWords: ['caja', 'tesorería', 'efectivo', 'dinero', 'movimientos de caja', 'flujo de caja', 'ingresos', 'egresos', 'manejo de efectivo', 'caja diaria'],
      },
      { title: 'Cajas cerradas', path: destinations.cajaCajasCerradas.path, relatedWords: ['cajas cerradas', 'cierres de caja'] },
      {
        title: 'Gastos',
        path: destinations.cajaGastos.path,
        relatedWords: ['gastos', 'egresos', 'pagos', 'salidas de dinero', 'expensas', 'costos', 'gastos operativos', 'registro de gastos', 'cargar gasto'],
      },
      { title: 'Adelanto de comisiones', path: destinations.cajaAdelantoDeComisiones.path, relatedWords: ['adelantos', 'comisiones'] },
      { title: 'Cheques', path: destinations.cajaCheques.path, relatedWords: ['cheques', 'valores'] },
    ],
  },
  {
    title: 'Tableros',
    entries: [
      {
        title: 'Administrar Tableros',
        path: destinations.tableros.path,
        relatedWords: [
          'tableros', 'administrar tableros', 'ver tableros', 'gestión de tableros', 'kanban', 'boards', 'proyectos', 'tareas',
          'organización', 'flujo de trabajo', 'workflow', 'scrum', 'agile', 'columnas', 'cards', 'tarjetas', 'seguimiento',
          'planificación', 'gestión de proyectos', 'asignaciones', 'prioridades', 'estado de tareas', 'dashboard de proyectos',
        ],
      },
    ],
  },
  {
    title: 'Configuración',
    entries: [{ title: 'Configuración', path: destinations.configuracion.path, relatedWords: ['configuración', 'ajustes', 'settings'] }],
  },
];
