// Which screen a notification opens, from its type and payload.

import type { NotificationMessage } from '@/services/session/auth-store';
import { transferEventTypes } from '@/services/inventory/transfer-event-types';

const pendingUpdatesRoute = '/proveedores?tab=big-suppliers&subtab=pending-updates';
const bigSuppliersRoute = '/proveedores?tab=big-suppliers';

const boardTypes = new Set([
  'board.created',
  'board.task.created',
  'board.task.updated',
  'board.task.moved',
  'board.task.completed',
  'board.task.assigned',
  'board.task.unassigned',
]);

const transferTypes = new Set<string>(transferEventTypes);

type Payload = Record<string, unknown>;

function text(value: unknown): string | undefined {
  if (typeof value === 'string' && value !== '') return value;
  if (typeof value === 'number') return String(value);
  return undefined;
}

// Ids go into a path: encoded, so a value from the back office cannot change
// which screen opens.
const segment = (value: string) => encodeURIComponent(value);

function payloadOf(message: NotificationMessage): Payload {
  const payload = message.notification?.payload;
  return payload && typeof payload === 'object' && !Array.isArray(payload) ? (payload as Payload) : {};
}

export function notificationRoute(message: NotificationMessage): string {
  const notification = message.notification;
  const type = notification?.type ?? '';
  const payload = payloadOf(message);
  const warehouseId = text(notification?.warehouseId);

  if (boardTypes.has(type)) {
    const boardId = text(payload.boardId);
    return boardId ? `/tableros/${segment(boardId)}` : '/tableros';
  }
  switch (type) {
    case 'big_supplier.connection.requested':
      return payload.role === 'supplier' ? '/ventas-b2b/clientes' : bigSuppliersRoute;
    case 'big_supplier.connection.approved':
    case 'big_supplier.connection.rejected':
    case 'big_supplier.connection.expired':
      return bigSuppliersRoute;
    case 'big_supplier.product_import.completed':
      return '/inventario/productos';
    case 'big_supplier.product_publish.completed':
      return '/ventas-b2b/productos';
    case 'big_supplier.b2b_order.status_changed':
      return payload.role === 'supplier' ? '/ventas-b2b/ordenes' : '/compras/solicitud-compra?tab=b2b-orders';
    case 'big_supplier.b2b_order.received':
      return '/ventas-b2b/ordenes';
    case 'big_supplier.price_update.scheduled':
      return pendingUpdatesRoute;
    case 'big_supplier.price_update.published': {
      const priceUpdateId = text(payload.priceUpdateId);
      return priceUpdateId ? `/big-supplier/pending-price-update/${segment(priceUpdateId)}?byPriceUpdate=true` : pendingUpdatesRoute;
    }
    case 'inventory.bulk.processed':
    case 'inventory.bulk.completed': {
      const shop = text(payload.warehouseId) ?? warehouseId;
      const bulkId = text(payload.bulkId);
      if (shop && bulkId) return `/inventario/local/${segment(shop)}/${segment(bulkId)}`;
      return shop ? `/inventario/local/${segment(shop)}` : '/inventario';
    }
    case 'inventory.csv.processed':
    case 'inventory.csv.failed':
    case 'inventory.warehouse.initialized':
      return warehouseId ? `/inventario/local/${segment(warehouseId)}` : '/inventario';
    case 'pricing.bulk.completed':
    case 'pricing.csv.processed':
      return '/precios/aumento-masivo';
  }
  if (transferTypes.has(type)) return '/inventario/transferencia-de-mercaderia';
  return '/';
}
