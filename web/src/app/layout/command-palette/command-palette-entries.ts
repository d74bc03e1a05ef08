// The destinations the command palette offers, whatever the user's rights:
// the route guard decides on arrival.

export type PaletteEntry = { title: string; path: string; relatedWords: string[] };
export type PaletteGroup = { title: string; entries: PaletteEntry[] };

export const commandPaletteEntries: PaletteGroup[] = [
  {
    title: 'Home',
    entries: [{ title: 'Home', path: '/', relatedWords: ['home', 'inicio', 'ir a inicio', 'principal', 'dashboard', 'panel', 'menú principal'] }],
  },
  {
    title: 'Usuarios',
    entries: [
      {
        title: 'Administrar Usuarios',
        path: '/usuarios',
        relatedWords: ['usuarios', 'administrar usuarios', 'ver usuarios', 'gestión de usuarios', 'empleados', 'personal', 'permisos', 'accesos'],
      },
    ],
  },
  {
    title: 'Clientes',
    entries: [
      {
        title: 'Administrar Clientes',
        path: '/clientes',
        relatedWords: ['administrar clientes', 'ver clientes', 'gestión de clientes', 'listado de clientes', 'buscar cliente', 'cartera de clientes', 'clientes activos', 'datos de clientes'],
      },
      {
        title: 'Deuda inicial',
        path: '/clientes/deuda-inicial',
        relatedWords: ['deuda', 'deuda inicial', 'ver deuda', 'ver deuda inicial', 'saldo inicial', 'balance inicial', 'deuda histórica', 'cargar deuda'],
      },
      {
        title: 'Deudores',
        path: '/clientes/deudores',
        relatedWords: ['deudores', 'ver deudores', 'clientes deudores', 'morosos', 'deudas pendientes', 'cuentas por cobrar', 'clientes con deuda', 'gestión de deudores'],
      },
    ],
  },
  {
    title: 'Proveedores',
    entries: [
      { title: 'Administrar Proveedores', path: '/proveedores', relatedWords: ['administrar proveedores', 'ver proveedores'] },
      { title: 'Marcas', path: '/proveedores/marcas', relatedWords: ['marcas', 'ver marcas', 'administrar marcas'] },
    ],
  },
  {
    title: 'Inventario',
    entries: [
      {
        title: 'Inventario',
        path: '/inventario',
        relatedWords: ['inventario', 'ver inventario', 'stock', 'existencias', 'mercadería', 'productos en stock', 'gestión de inventario', 'control de stock', 'almacén'],
      },
      {
        title: 'Categorías',
        path: '/inventario/categorias',
        relatedWords: ['categorías', 'ver categorías', 'rubros', 'clasificación', 'tipos de productos', 'grupos', 'familias de productos'],
      },
      { title: 'Locales', path: '/inventario/locales', relatedWords: ['locales', 'sucursales', 'ver locales'] },
      { title: 'Productos', path: '/inventario/productos', relatedWords: ['productos', 'ver productos', 'administrar productos'] },
      { title: 'Sueltos', path: '/inventario/sueltos', relatedWords: ['productos sueltos', 'ver sueltos'] },
      { title: 'Transferencia de mercaderías', path: '/inventario/transferencia-de-mercaderia', relatedWords: ['transferencias', 'movimientos', 'traspasos'] },
      {
        title: 'Stocks mínimos',
        path: '/inventario/stocks-minimos',
        relatedWords: ['stocks mínimos', 'alertas de stock', 'punto de reorden', 'stock crítico', 'faltantes', 'control de mínimos', 'niveles de stock', 'productos por comprar'],
      },
      {
        title: 'Valuación de inventario',
        path: '/inventario/valuacion',
        relatedWords: ['valuación', 'valor del inventario', 'costo de inventario', 'valorización', 'valor de stock', 'inventario valorizado', 'costo de mercadería', 'valor de existencias'],
      },
    ],
  },
  {
    title: 'Precios y costos',
    entries: [
      {
        title: 'Administrar Precios',
        path: '/precios',
        relatedWords: ['precios', 'administrar precios', 'gestión de precios', 'modificar precios', 'actualizar precios', 'precios de venta', 'lista de precios', 'cambio de precios'],
      },
      { title: 'Plantillas', path: '/precios/plantillas', relatedWords: ['plantillas', 'templates'] },
      {
        title: 'Aumento masivo',
        path: '/precios/aumento-masivo',
        relatedWords: ['aumento masivo', 'actualización masiva', 'incremento de precios', 'ajuste de precios', 'aumentar precios', 'modificación masiva', 'actualizar todos los precios'],
      },
      { title: 'Listas minoristas', path: '/precios/listas-minoristas', relatedWords: ['listas minoristas', 'precios minoristas'] },
      { title: 'Planes minoristas', path: '/precios/planes-minoristas', relatedWords: ['planes minoristas'] },
      { title: 'Planes mayoristas', path: '/precios/planes-mayoristas', relatedWords: ['planes mayoristas'] },
      { title: 'Medios de pago y recargos', path: '/precios/recargos', relatedWords: ['medios de pago', 'recargos'] },
      { title: 'Listas de precios', path: '/precios/listas-de-precios', relatedWords: ['listas de precios', 'precios'] },
    ],
  },
  {
    title: 'Compras',
    entries: [
      { title: 'Administrar compras', path: '/compras', relatedWords: ['compras', 'ver compras'] },
      { title: 'Vencimientos', path: '/compras/vencimientos', relatedWords: ['vencimientos', 'productos vencidos'] },
      { title: 'Solicitud de compra', path: '/compras/solicitud-compra', relatedWords: ['solicitud', 'pedido'] },
      { title: 'Pagos', path: '/compras/pagos', relatedWords: ['pagos', 'pagos a proveedores'] },
      { title: 'Deuda inicial con proveedores', path: '/compras/deuda-inicial', relatedWords: ['deuda inicial', 'deuda proveedores'] },
    ],
  },
  {
    title: 'Ventas',
    entries: [
      {
        title: 'Ordenes de venta',
        path: '/ventas',
        relatedWords: ['ventas', 'órdenes', 'pedidos', 'vender', 'facturar', 'nueva venta', 'punto de venta', 'caja', 'pos', 'ordenes de venta', 'tickets'],
      },
      { title: 'Crear orden de venta', path: '/ventas/crear', relatedWords: ['nueva venta', 'crear venta'] },
      {
        title: 'Facturación',
        path: '/ventas/facturacion',
        relatedWords: ['facturación', 'facturas', 'comprobantes', 'recibos', 'tickets', 'emisión de facturas', 'factura electrónica', 'documentos de venta'],
      },
    ],
  },
  {
    title: 'Reservas',
    entries: [
      { title: 'Administrar reservas', path: '/reservas', relatedWords: ['reservas', 'ver reservas'] },
      { title: 'Crear Reserva', path: '/reservas/crear', relatedWords: ['nueva reserva', 'crear reserva'] },
      { title: 'Recursos', path: '/reservas/recursos', relatedWords: ['recursos', 'unidades reservables'] },
      { title: 'Servicios', path: '/reservas/servicios', relatedWords: ['servicios'] },
    ],
  },
  {
    title: 'Cobranzas',
    entries: [{ title: 'Administrar cobros', path: '/cobros', relatedWords: ['cobranzas', 'cobros', 'ver cobros'] }],
  },
  {
    title: 'Cupones y Ofertas',
    entries: [
      { title: 'Cupones', path: '/cupones', relatedWords: ['cupones', 'descuentos'] },
      { title: 'Ofertas', path: '/cupones/ofertas', relatedWords: ['ofertas', 'promociones'] },
    ],
  },
  {
    title: 'Tesorería',
    entries: [
      {
        title: 'Caja',
        path: '/caja',
        relatedWords: ['caja', 'tesorería', 'efectivo', 'dinero', 'movimientos de caja', 'flujo de caja', 'ingresos', 'egresos', 'manejo de efectivo', 'caja diaria'],
      },
      { title: 'Cajas cerradas', path: '/caja/cajas-cerradas', relatedWords: ['cajas cerradas', 'cierres de caja'] },
      {
        title: 'Gastos',
        path: '/caja/gastos',
        relatedWords: ['gastos', 'egresos', 'pagos', 'salidas de dinero', 'expensas', 'costos', 'gastos operativos', 'registro de gastos', 'cargar gasto'],
      },
      { title: 'Adelanto de comisiones', path: '/caja/adelanto-de-comisiones', relatedWords: ['adelantos', 'comisiones'] },
      { title: 'Cheques', path: '/caja/cheques', relatedWords: ['cheques', 'valores'] },
    ],
  },
  {
    title: 'Tableros',
    entries: [
      {
        title: 'Administrar Tableros',
        path: '/tableros',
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
    entries: [{ title: 'Configuración', path: '/configuracion', relatedWords: ['configuración', 'ajustes', 'settings'] }],
  },
];
