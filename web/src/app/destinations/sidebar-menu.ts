// The sidebar's entries in display order. An entry's permission link says who
// sees it ("free": everyone signed in; "owner"; or a list of keys, any of
// which grants reading); an item's key narrows it further. The menu's keys
// are the permission vocabulary and differ in places from the keys of the
// routes they open ("/precios/templates" opens a route guarded by
// "/precios/administrar"), which is why they are data of their own; each
// url is a destination's path.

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
import { destinations } from '@/lib/destinations';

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
  { id: 'k3f9a1', title: 'Home', url: destinations.home.path, icon: House, permission: 'free' },
  { id: 'p7c2e8', title: 'Chat', url: destinations.chat.path, icon: MessageSquare, permission: 'free' },
  { id: 'u4b6d0', title: 'Usuarios', url: destinations.usuarios.path, icon: Users, permission: ['/usuarios'] },
  {
    id: 'c9e1f3',
    title: 'Clientes',
    url: destinations.clientes.path,
    icon: Contact,
    permission: ['/clientes/administrar', '/clientes/deuda-inicial'],
    items: [
      { title: 'Administrar Clientes', url: destinations.clientes.path, key: '/clientes/administrar' },
      { title: 'Deuda inicial', url: destinations.clientesDeudaInicial.path, key: '/clientes/deuda-inicial' },
      { title: 'Deudores', url: destinations.clientesDeudores.path, key: '/clientes/administrar' },
    ],
  },
  { id: 's2a8b5', title: 'Proveedores', url: destinations.proveedores.path, icon: Truck, permission: ['/proveedores'] },
  { id: 'm6d4c7', title: 'Marcas', url: destinations.proveedoresMarcas.path, icon: Tags, permission: ['/proveedores/marcas'] },
  { id: 'l1f7e2', title: 'Locales', url: destinations.inventarioLocales.path, icon: Store, permission: ['/inventario/locales'] },
  { id: 'g5b3a9', title: 'Categorías', url: destinations.inventarioCategorias.path, icon: FolderTree, permission: ['/inventario/categorias'] },
  {
    id: 'r8e0d6',
    title: 'Productos',
    url: destinations.inventarioProductos.path,
    icon: Package,
    permission: ['/inventario/productos'],
    items: allUnder('/inventario/productos', [
      ['Administrar productos', destinations.inventarioProductos.path],
      ['Carga masiva', destinations.inventarioProductosCargaMasiva.path],
      ['Sueltos', destinations.inventarioSueltos.path],
    ]),
  },
  {
    id: 'i3c5f1',
    title: 'Inventario',
    url: destinations.inventario.path,
    icon: Warehouse,
    permission: ['/inventario/administrar', '/inventario/transferencia-de-mercaderia'],
    items: [
      { title: 'Inventario', url: destinations.inventario.path, key: '/inventario/administrar' },
      {
        title: 'Transferencia de mercaderías',
        url: destinations.inventarioTransferenciaDeMercaderia.path,
        key: '/inventario/transferencia-de-mercaderia',
      },
      { title: 'Stocks mínimos', url: destinations.inventarioStocksMinimos.path, key: '/inventario/administrar' },
      { title: 'Valuación de inventario', url: destinations.inventarioValuacion.path, key: '/inventario/administrar' },
    ],
  },
  {
    id: 'v0a2e4',
    title: 'Precios y costos',
    url: destinations.precios.path,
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
      { title: 'Administrar Precios', url: destinations.precios.path, key: '/precios/administrar' },
      { title: 'Plantillas', url: destinations.preciosPlantillas.path, key: '/precios/templates' },
      { title: 'Aumento masivo', url: destinations.preciosAumentoMasivo.path, key: '/precios/masivo' },
      { title: 'Listas minoristas', url: destinations.preciosListasMinoristas.path, key: '/precios/listas' },
      { title: 'Planes minoristas', url: destinations.preciosPlanesMinoristas.path, key: '/precios/planes' },
      { title: 'Planes mayoristas', url: destinations.preciosPlanesMayoristas.path, key: '/pricing/price-wholesaler-plan' },
      { title: 'Medios de pago y recargos', url: destinations.preciosRecargos.path, key: '/precios/recargos' },
      { title: 'Listas de precios', url: destinations.preciosListasDePrecios.path, key: '/precios/administrar' },
    ],
  },
  {
    id: 'b7f1c3',
    title: 'Compras',
    url: destinations.compras.path,
    icon: ShoppingCart,
    permission: ['/compras/administrar', '/compras/solicitud-compra', '/compras/pagos', '/compras/compra-inicial'],
    items: [
      { title: 'Administrar compras', url: destinations.compras.path, key: '/compras/administrar' },
      { title: 'Vencimientos', url: destinations.comprasVencimientos.path, key: '/compras/administrar' },
      { title: 'Solicitud de compra', url: destinations.comprasSolicitudCompra.path, key: '/compras/solicitud-compra' },
      { title: 'Pagos', url: destinations.comprasPagos.path, key: '/compras/pagos' },
      { title: 'Deuda inicial con proveedores', url: destinations.comprasDeudaInicial.path, key: '/compras/compra-inicial' },
    ],
  },
  {
    id: 'e5d9b2',
    title: 'Ventas',
    url: destinations.ventas.path,
    icon: Receipt,
    permission: ['/ventas/ordenes/administrar'],
    items: allUnder('/ventas/ordenes/administrar', [
      ['Ordenes de venta', destinations.ventas.path],
      ['Crear orden de venta', destinations.ventasCrear.path],
      ['Crear venta mostrador', destinations.ventasCrearRapida.path],
      ['Facturación', destinations.ventasFacturacion.path],
      ['Productos de regalo', destinations.ventasProductosRegalo.path],
    ]),
  },
  {
    id: 'h2e6a8',
    title: 'Reservas',
    url: destinations.reservas.path,
    icon: CalendarDays,
    permission: ['/reservas/administrar', '/reservas/unidad-reservable', '/reservas/servicios', '/reservas/booking'],
    items: [
      { title: 'Administrar reservas', url: destinations.reservas.path, key: '/reservas/administrar' },
      { title: 'Crear Reserva', url: destinations.reservasCrear.path },
      { title: 'Recursos', url: destinations.reservasRecursos.path, key: '/reservas/unidad-reservable' },
      { title: 'Servicios', url: destinations.reservasServicios.path, key: '/reservas/servicios' },
      { title: 'Políticas de cancelación', url: destinations.reservasPoliticasCancelacion.path },
      { title: 'Booking online', url: destinations.reservasBooking.path, key: '/reservas/booking' },
    ],
  },
  {
    id: 'n4a0f6',
    title: 'Cobranzas',
    url: destinations.cobros.path,
    icon: HandCoins,
    permission: ['/cobranzas/cobranzas'],
    items: [{ title: 'Administrar cobros', url: destinations.cobros.path, key: '/cobranzas/cobranzas' }],
  },
  { id: 't9c3d1', title: 'Tableros', url: destinations.tableros.path, icon: SquareKanban, permission: ['/tableros'] },
  {
    id: 'o6b8e0',
    title: 'Cupones y Ofertas',
    url: destinations.cupones.path,
    icon: TicketPercent,
    permission: ['/cupones/administrar', '/ofertas/administrar'],
    items: [
      { title: 'Cupones', url: destinations.cupones.path, key: '/cupones/administrar' },
      { title: 'Ofertas', url: destinations.cuponesOfertas.path, key: '/ofertas/administrar' },
    ],
  },
  {
    id: 'x1d5f7',
    title: 'Tesorería',
    url: destinations.caja.path,
    icon: Landmark,
    permission: ['/tesoreria/caja', '/tesoreria/gastos', '/tesoreria/cheques'],
    items: [
      { title: 'Caja', url: destinations.caja.path, key: '/tesoreria/caja' },
      { title: 'Cajas cerradas', url: destinations.cajaCajasCerradas.path, key: '/tesoreria/caja' },
      { title: 'Gastos', url: destinations.cajaGastos.path, key: '/tesoreria/gastos' },
      { title: 'Adelanto de comisiones', url: destinations.cajaAdelantoDeComisiones.path, key: '/tesoreria/gastos' },
      { title: 'Cheques', url: destinations.cajaCheques.path, key: '/tesoreria/cheques' },
    ],
  },
  {
    id: bigSupplierEntryId,
    title: 'Ventas B2B',
    url: destinations.ventasB2b.path,
    icon: Handshake,
    permission: ['/ventas-b2b'],
    items: allUnder('/ventas-b2b', [
      ['Productos publicados', destinations.ventasB2bProductos.path],
      ['Solicitudes', destinations.ventasB2bSolicitudes.path],
      ['Órdenes', destinations.ventasB2bOrdenes.path],
      ['Clientes B2B', destinations.ventasB2bClientes.path],
      ['Aumentos de precios', destinations.ventasB2bAumentos.path],
    ]),
  },
  // The store's own pages ("Apariencia", "Información", "Envíos") belong to one
  // store and are reached from its dashboard, so the menu lists only that.
  {
    id: 'mi-tienda-online',
    title: 'Mi Tienda Online',
    url: destinations.miTiendaOnline.path,
    icon: Globe,
    permission: 'owner',
    items: [{ title: 'Dashboard', url: destinations.miTiendaOnline.path }],
  },
  { id: 'q8f2b4', title: 'Configuración', url: destinations.configuracion.path, icon: Settings, permission: 'free' },
];
