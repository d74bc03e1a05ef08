// Which screen a notification opens, from its type and payload.

import type { NotificationMessage } from '@/services/session/auth-store';
import { transferEventTypes } from '@/services/inventory/transfer-event-types';
import { destinations } from '@/lib/destinations';

const pendingUpdatesRoute = `${destinations.proveedores.href()}?tab=big-suppliers&subtab=pending-updates`;
const bigSuppliersRoute = `${destinations.proveedores.href()}?tab=big-suppliers`;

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
    return boardId ? destinations.tablerosById.href({ id: boardId }) : destinations.tableros.href();
  }
  switch (type) {
    case 'big_supplier.connection.requested':
      return payload.role === 'supplier' ? destinations.ventasB2bClientes.href() : bigSuppliersRoute;
    case 'big_supplier.connection.approved':
    case 'big_supplier.connection.rejected':
    case 'big_supplier.connection.expired':
      return bigSuppliersRoute;
    case 'big_supplier.product_import.completed':
      return destinations.inventarioProductos.href();
    case 'big_supplier.product_publish.completed':
      return destinations.ventasB2bProductos.href();
    case 'big_supplier.b2b_order.status_changed':
      return payload.role === 'supplier' ? destinations.ventasB2bOrdenes.href() : `${destinations.comprasSolicitudCompra.href()}?tab=b2b-orders`;
    case 'big_supplier.b2b_order.received':
      return destinations.ventasB2bOrdenes.href();
    case 'big_supplier.price_update.scheduled':
      return pendingUpdatesRoute;
    case 'big_supplier.price_update.published': {
      const priceUpdateId = text(payload.priceUpdateId);
      return priceUpdateId ? `${destinations.bigSupplierPendingPriceUpdate.href({ id: priceUpdateId })}?byPriceUpdate=true` : pendingUpdatesRoute;
    }
    case 'inventory.bulk.processed':
    case 'inventory.bulk.completed': {
      const shop = text(payload.warehouseId) ?? warehouseId;
      const bulkId = text(payload.bulkId);
      if (shop && bulkId) return destinations.inventarioLocalByWarehouseIdAndBulkId.href({ warehouseId: shop, bulkId });
      return shop ? destinations.inventarioLocal.href({ warehouseId: shop }) : destinations.inventario.href();
    }
    case 'inventory.csv.processed':
    case 'inventory.csv.failed':
    case 'inventory.warehouse.initialized':
      return warehouseId ? destinations.inventarioLocal.href({ warehouseId }) : destinations.inventario.href();
    case 'pricing.bulk.completed':
    case 'pricing.csv.processed':
      return destinations.preciosAumentoMasivo.href();
  }
  if (transferTypes.has(type)) return destinations.inventarioTransferenciaDeMercaderia.href();
  return '/';
}
