// The sidebar's entries in display order. An entry's permission link says who
// sees it ("free": everyone signed in; "owner"; or a list of keys, any of
// which grants reading); an item's key narrows it further. The menu's keys
// are the permission vocabulary and differ in places from the keys of the
// routes they open ("/precios/templates" opens a route guarded by
// "/precios/administrar"), which is why they are data of their own.

import {
  BadgeDollarSign,
  CalendarDays,
  Contact,
  FolderTree,
  Globe,
  HandCoins,
  Handshake,
  House,
  Landmark,
  MessageSquare,
  Package,
  Receipt,
  Settings,
  ShoppingCart,
  SquareKanban,
  Store,
  Tags,
  TicketPercent,
  Truck,
  Users,
  Warehouse,
  type LucideIcon,
} from 'lucide-react';

export type MenuItem = { title: string; url: string; key?: string };

export type MenuEntry = {
  id: string;
  title: string;
  url: string;
  icon: LucideIcon;
  permission?: 'free' | 'owner' | string[];
  items?: MenuItem[];
};

export const bigSupplierEntryId = 'big-supplier-seller';

const allUnder = (key: string, items: Array<[title: string, url: string]>): MenuItem[] =>
  items.map(([title, url]) => ({ title, url, key }));

export const sidebarMenu: MenuEntry[] = [
  { id: 'k3f9a1', title: 'Home', url: '/', icon: House, permission: 'free' },
  { id: 'p7c2e8', title: 'Chat', url: '/chat', icon: MessageSquare, permission: 'free' },
  { id: 'u4b6d0', title: 'Usuarios', url: '/usuarios', icon: Users, permission: ['/usuarios'] },
  {
    id: 'c9e1f3',
    title: 'Clientes',
    url: '/clientes',
    icon: Contact,
    permission: ['/clientes/administrar', '/clientes/deuda-inicial'],
    items: [
      { title: 'Administrar Clientes', url: '/clientes', key: '/clientes/administrar' },
      { title: 'Deuda inicial', url: '/clientes/deuda-inicial', key: '/clientes/deuda-inicial' },
      { title: 'Deudores', url: '/clientes/deudores', key: '/clientes/administrar' },
    ],
  },
  { id: 's2a8b5', title: 'Proveedores', url: '/proveedores', icon: Truck, permission: ['/proveedores'] },
  { id: 'm6d4c7', title: 'Marcas', url: '/proveedores/marcas', icon: Tags, permission: ['/proveedores/marcas'] },
  { id: 'l1f7e2', title: 'Locales', url: '/inventario/locales', icon: Store, permission: ['/inventario/locales'] },
  { id: 'g5b3a9', title: 'Categorías', url: '/inventario/categorias', icon: FolderTree, permission: ['/inventario/categorias'] },
  {
    id: 'r8e0d6',
    title: 'Productos',
    url: '/inventario/productos',
    icon: Package,
    permission: ['/inventario/productos'],
    items: allUnder('/inventario/productos', [
      ['Administrar productos', '/inventario/productos'],
      ['Carga masiva', '/inventario/productos/carga-masiva'],
      ['Sueltos', '/inventario/sueltos'],
    ]),
  },
  {
    id: 'i3c5f1',
    title: 'Inventario',
    url: '/inventario',
    icon: Warehouse,
    permission: ['/inventario/administrar', '/inventario/transferencia-de-mercaderia'],
    items: [
      { title: 'Inventario', url: '/inventario', key: '/inventario/administrar' },
      {
        title: 'Transferencia de mercaderías',
        url: '/inventario/transferencia-de-mercaderia',
        key: '/inventario/transferencia-de-mercaderia',
      },
      { title: 'Stocks mínimos', url: '/inventario/stocks-minimos', key: '/inventario/administrar' },
      { title: 'Valuación de inventario', url: '/inventario/valuacion', key: '/inventario/administrar' },
    ],
  },
  {
    id: 'v0a2e4',
    title: 'Precios y costos',
    url: '/precios',
    icon: BadgeDollarSign,
    permission: [
      '/precios/administrar',
      '/precios/templates',
      '/precios/masivo',
      '/precios/listas',
      '/precios/planes',
      '/pricing/price-wholesaler-plan',
      '/precios/recargos',
    ],
    items: [
      { title: 'Administrar Precios', url: '/precios', key: '/precios/administrar' },
      { title: 'Plantillas', url: '/precios/plantillas', key: '/precios/templates' },
      { title: 'Aumento masivo', url: '/precios/aumento-masivo', key: '/precios/masivo' },
      { title: 'Listas minoristas', url: '/precios/listas-minoristas', key: '/precios/listas' },
      { title: 'Planes minoristas', url: '/precios/planes-minoristas', key: '/precios/planes' },
      { title: 'Planes mayoristas', url: '/precios/planes-mayoristas', key: '/pricing/price-wholesaler-plan' },
      { title: 'Medios de pago y recargos', url: '/precios/recargos', key: '/precios/recargos' },
      { title: 'Listas de precios', url: '/precios/listas-de-precios', key: '/precios/administrar' },
    ],
  },
  {
    id: 'b7f1c3',
    title: 'Compras',
    url: '/compras',
    icon: ShoppingCart,
    permission: ['/compras/administrar', '/compras/solicitud-compra', '/compras/pagos', '/compras/compra-inicial'],
    items: [
      { title: 'Administrar compras', url: '/compras', key: '/compras/administrar' },
      { title: 'Vencimientos', url: '/compras/vencimientos', key: '/compras/administrar' },
      { title: 'Solicitud de compra', url: '/compras/solicitud-compra', key: '/compras/solicitud-compra' },
      { title: 'Pagos', url: '/compras/pagos', key: '/compras/pagos' },
      { title: 'Deuda inicial con proveedores', url: '/compras/deuda-inicial', key: '/compras/compra-inicial' },
    ],
  },
  {
    id: 'e5d9b2',
    title: 'Ventas',
    url: '/ventas',
    icon: Receipt,
    permission: ['/ventas/ordenes/administrar'],
    items: allUnder('/ventas/ordenes/administrar', [
      ['Ordenes de venta', '/ventas'],
      ['Crear orden de venta', '/ventas/crear'],
      ['Crear venta mostrador', '/ventas/crear-rapida'],
      ['Facturación', '/ventas/facturacion'],
      ['Productos de regalo', '/ventas/productos-regalo'],
    ]),
  },
  {
    id: 'h2e6a8',
    title: 'Reservas',
    url: '/reservas',
    icon: CalendarDays,
    permission: ['/reservas/administrar', '/reservas/unidad-reservable', '/reservas/servicios', '/reservas/booking'],
    items: [
      { title: 'Administrar reservas', url: '/reservas', key: '/reservas/administrar' },
      { title: 'Crear Reserva', url: '/reservas/crear' },
      { title: 'Recursos', url: '/reservas/recursos', key: '/reservas/unidad-reservable' },
      { title: 'Servicios', url: '/reservas/servicios', key: '/reservas/servicios' },
      { title: 'Políticas de cancelación', url: '/reservas/politicas-cancelacion' },
      { title: 'Booking online', url: '/reservas/booking', key: '/reservas/booking' },
    ],
  },
  {
    id: 'n4a0f6',
    title: 'Cobranzas',
    url: '/cobros',
    icon: HandCoins,
    permission: ['/cobranzas/cobranzas'],
    items: [{ title: 'Administrar cobros', url: '/cobros', key: '/cobranzas/cobranzas' }],
  },
  { id: 't9c3d1', title: 'Tableros', url: '/tableros', icon: SquareKanban, permission: ['/tableros'] },
  {
    id: 'o6b8e0',
    title: 'Cupones y Ofertas',
    url: '/cupones',
    icon: TicketPercent,
    permission: ['/cupones/administrar', '/ofertas/administrar'],
    items: [
      { title: 'Cupones', url: '/cupones', key: '/cupones/administrar' },
      { title: 'Ofertas', url: '/cupones/ofertas', key: '/ofertas/administrar' },
    ],
  },
  {
    id: 'x1d5f7',
    title: 'Tesorería',
    url: '/caja',
    icon: Landmark,
    permission: ['/tesoreria/caja', '/tesoreria/gastos', '/tesoreria/cheques'],
    items: [
      { title: 'Caja', url: '/caja', key: '/tesoreria/caja' },
      { title: 'Cajas cerradas', url: '/caja/cajas-cerradas', key: '/tesoreria/caja' },
      { title: 'Gastos', url: '/caja/gastos', key: '/tesoreria/gastos' },
      { title: 'Adelanto de comisiones', url: '/caja/adelanto-de-comisiones', key: '/tesoreria/gastos' },
      { title: 'Cheques', url: '/caja/cheques', key: '/tesoreria/cheques' },
    ],
  },
  {
    id: bigSupplierEntryId,
    title: 'Ventas B2B',
    url: '/ventas-b2b',
    icon: Handshake,
    permission: ['/ventas-b2b'],
    items: allUnder('/ventas-b2b', [
      ['Productos publicados', '/ventas-b2b/productos'],
      ['Solicitudes', '/ventas-b2b/solicitudes'],
      ['Órdenes', '/ventas-b2b/ordenes'],
      ['Clientes B2B', '/ventas-b2b/clientes'],
      ['Aumentos de precios', '/ventas-b2b/aumentos'],
    ]),
  },
  // The store's own pages ("Apariencia", "Información", "Envíos") belong to one
  // store and are reached from its dashboard, so the menu lists only that.
  {
    id: 'mi-tienda-online',
    title: 'Mi Tienda Online',
    url: '/mi-tienda-online',
    icon: Globe,
    permission: 'owner',
    items: [{ title: 'Dashboard', url: '/mi-tienda-online' }],
  },
  { id: 'q8f2b4', title: 'Configuración', url: '/configuracion', icon: Settings, permission: 'free' },
];
