import type { NotificationMessage } from '@/services/session/auth-store';
import { notificationRoute } from './notification-route';
import { notificationTypes } from './notification-types';

const message = (type: string, payload: unknown = {}, warehouseId?: string): NotificationMessage => ({
  notificationId: 'n1',
  notification: { type, payload, warehouseId },
});

describe('notificationRoute', () => {
  it.each([
    ['board.task.moved', { boardId: 'bd1' }, undefined, '/tableros/bd1'],
    ['board.created', {}, undefined, '/tableros'],
    ['big_supplier.connection.requested', { role: 'supplier' }, undefined, '/ventas-b2b/clientes'],
    ['big_supplier.connection.requested', { role: 'buyer' }, undefined, '/proveedores?tab=big-suppliers'],
    ['big_supplier.connection.expired', {}, undefined, '/proveedores?tab=big-suppliers'],
    ['big_supplier.product_import.completed', {}, undefined, '/inventario/productos'],
    ['big_supplier.product_publish.completed', {}, undefined, '/ventas-b2b/productos'],
    ['big_supplier.b2b_order.status_changed', { role: 'supplier' }, undefined, '/ventas-b2b/ordenes'],
    ['big_supplier.b2b_order.status_changed', {}, undefined, '/compras/solicitud-compra?tab=b2b-orders'],
    ['big_supplier.b2b_order.received', {}, undefined, '/ventas-b2b/ordenes'],
    ['big_supplier.price_update.scheduled', {}, undefined, '/proveedores?tab=big-suppliers&subtab=pending-updates'],
    ['big_supplier.price_update.published', { priceUpdateId: 'pu1' }, undefined, '/big-supplier/pending-price-update/pu1?byPriceUpdate=true'],
    ['big_supplier.price_update.published', {}, undefined, '/proveedores?tab=big-suppliers&subtab=pending-updates'],
    ['inventory.bulk.completed', { bulkId: 'b1' }, 'w1', '/inventario/local/w1/b1'],
    ['inventory.bulk.processed', { bulkId: 'b1', warehouseId: 'w2' }, 'w1', '/inventario/local/w2/b1'],
    ['inventory.bulk.processed', {}, 'w1', '/inventario/local/w1'],
    ['inventory.bulk.completed', { bulkId: 'b1' }, undefined, '/inventario'],
    ['inventory.csv.failed', { warehouseId: 'ignored' }, 'w1', '/inventario/local/w1'],
    ['inventory.warehouse.initialized', {}, undefined, '/inventario'],
    ['inventory.transfer.in_transit', {}, undefined, '/inventario/transferencia-de-mercaderia'],
    ['pricing.csv.processed', {}, undefined, '/precios/aumento-masivo'],
    ['catalog.attribute_workflow.completed', {}, undefined, '/'],
    ['board.task.archived', { boardId: 'bd1' }, undefined, '/'],
  ])('%s %j in shop %s opens %s', (type, payload, warehouseId, route) => {
    expect(notificationRoute(message(type, payload, warehouseId))).toBe(route);
  });

  it('sends every known type somewhere and keeps ids from changing the path', () => {
    for (const { type } of notificationTypes) expect(notificationRoute(message(type))).toMatch(/^\//);
    expect(notificationRoute(message('board.task.created', { boardId: '../x?y' }))).toBe('/tableros/..%2Fx%3Fy');
    expect(notificationRoute(message('pricing.bulk.completed', null))).toBe('/precios/aumento-masivo');
  });
});
