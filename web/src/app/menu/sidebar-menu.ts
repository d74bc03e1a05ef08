// Stand-in with the shared shape until the page's menu model lands: the
// sidebar entries in display order.

import {
  Banknote,
  Boxes,
  CalendarDays,
  FolderTree,
  Handshake,
  Home,
  KanbanSquare,
  MessageSquare,
  Package,
  Receipt,
  Settings,
  ShoppingBag,
  ShoppingCart,
  Store,
  Tag,
  Tags,
  Ticket,
  Truck,
  UserRound,
  Users,
  Wallet,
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

const all = (key: string, items: [string, string][]): MenuItem[] => items.map(([title, url]) => ({ title, url, key }));

export const sidebarMenu: MenuEntry[] = [
  { id: 'home', title: 'Home', url: '/', icon: Home, permission: 'free' },
  { id: 'chat', title: 'Chat', url: '/chat', icon: MessageSquare, permission: 'free' },
  { id: 'usuarios', title: 'Usuarios', url: '/usuarios', icon: Users, permission: ['/usuarios'] },
  {
    id: 'clientes',
    title: 'Clientes',
    url: '/clientes',
    icon: UserRound,
    permission: ['/clientes/administrar', '/clientes/deuda-inicial'],
    items: [
      { title: 'Administrar Clientes', url: '/clientes', key: '/clientes/administrar' },
      { title: 'Deuda inicial', url: '/clientes/deuda-inicial', key: '/clientes/deuda-inicial' },
      { title: 'Deudores', url: '/clientes/deudores', key: '/clientes/administrar' },
    ],
  },
  { id: 'proveedores', title: 'Proveedores', url: '/proveedores', icon: Truck, permission: ['/proveedores'] },
  { id: 'marcas', title: 'Marcas', url: '/proveedores/marcas', icon: Tag, permission: ['/proveedores/marcas'] },
  { id: 'locales', title: 'Locales', url: '/inventario/locales', icon: Store, permission: ['/inventario/locales'] },
  { id: 'categorias', title: 'Categorías', url: '/inventario/categorias', icon: FolderTree, permission: ['/inventario/categorias'] },
  {
    id: 'productos',
    title: 'Productos',
    url: '/inventario/productos',
    icon: Package,
    permission: ['/inventario/productos'],
    items: all('/inventario/productos', [
      ['Administrar productos', '/inventario/productos'],
      ['Carga masiva', '/inventario/productos/carga-masiva'],
      ['Sueltos', '/inventario/sueltos'],
    ]),
  },
  {
    id: 'inventario',
    title: 'Inventario',
    url: '/inventario',
    icon: Boxes,
    permission: ['/inventario/administrar', '/inventario/transferencia-de-mercaderia'],
    items: [
      { title: 'Inventario', url: '/inventario', key: '/inventario/administrar' },
      { title: 'Transferencia de mercaderías', url: '/inventario/transferencia-de-mercaderia', key: '/inventario/transferencia-de-mercaderia' },
      { title: 'Stocks mínimos', url: '/inventario/stocks-minimos', key: '/inventario/administrar' },
      { title: 'Valuación de inventario', url: '/inventario/valuacion', key: '/inventario/administrar' },
    ],
  },
  {
    id: 'precios',
    title: 'Precios y costos',
    url: '/precios',
    icon: Tags,
    permission: ['/precios/administrar', '/precios/templates', '/precios/masivo', '/precios/listas', '/precios/planes', '/pricing/price-wholesaler-plan', '/precios/recargos'],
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
    id: 'compras',
    title: 'Compras',
    url: '/compras',
    icon: ShoppingBag,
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
    id: 'ventas',
    title: 'Ventas',
    url: '/ventas',
    icon: ShoppingCart,
    permission: ['/ventas/ordenes/administrar'],
    items: all('/ventas/ordenes/administrar', [
      ['Ordenes de venta', '/ventas'],
      ['Crear orden de venta', '/ventas/crear'],
      ['Crear venta mostrador', '/ventas/crear-rapida'],
      ['Facturación', '/ventas/facturacion'],
      ['Productos de regalo', '/ventas/productos-regalo'],
    ]),
  },
  {
    id: 'reservas',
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
    id: 'cobranzas',
    title: 'Cobranzas',
    url: '/cobros',
    icon: Receipt,
    permission: ['/cobranzas/cobranzas'],
    items: [{ title: 'Administrar cobros', url: '/cobros', key: '/cobranzas/cobranzas' }],
  },
  { id: 'tableros', title: 'Tableros', url: '/tableros', icon: KanbanSquare, permission: ['/tableros'] },
  {
    id: 'cupones',
    title: 'Cupones y Ofertas',
    url: '/cupones',
    icon: Ticket,
    permission: ['/cupones/administrar', '/ofertas/administrar'],
    items: [
      { title: 'Cupones', url: '/cupones', key: '/cupones/administrar' },
      { title: 'Ofertas', url: '/cupones/ofertas', key: '/ofertas/administrar' },
    ],
  },
  {
    id: 'tesoreria',
    title: 'Tesorería',
    url: '/caja',
    icon: Wallet,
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
    id: 'big-supplier-seller',
    title: 'Ventas B2B',
    url: '/ventas-b2b',
    icon: Handshake,
    permission: ['/ventas-b2b'],
    items: all('/ventas-b2b', [
      ['Productos publicados', '/ventas-b2b/productos'],
      ['Solicitudes', '/ventas-b2b/solicitudes'],
      ['Órdenes', '/ventas-b2b/ordenes'],
      ['Clientes B2B', '/ventas-b2b/clientes'],
      ['Aumentos de precios', '/ventas-b2b/aumentos'],
    ]),
  },
  {
    id: 'mi-tienda-online',
    title: 'Mi Tienda Online',
    url: '/mi-tienda-online',
    icon: Banknote,
    permission: 'owner',
    items: [{ title: 'Dashboard', url: '/mi-tienda-online' }],
  },
  { id: 'configuracion', title: 'Configuración', url: '/configuracion', icon: Settings, permission: 'free' },
];
