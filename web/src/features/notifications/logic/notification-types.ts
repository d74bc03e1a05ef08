// The notification types the back office sends, with the Spanish texts the
// bell, the notifications page and the desktop notification show for them.

export type NotificationTypeInfo = { type: string; title: string; description: string };

export const notificationTypes: readonly NotificationTypeInfo[] = [
  { type: 'board.created', title: 'Tablero creado', description: 'Se ha creado un nuevo tablero.' },
  { type: 'board.task.created', title: 'Tarea creada', description: 'Se ha creado una nueva tarea.' },
  { type: 'board.task.updated', title: 'Tarea actualizada', description: 'Una tarea ha sido actualizada.' },
  { type: 'board.task.moved', title: 'Tarea movida', description: 'Una tarea ha sido movida a otra columna.' },
  { type: 'board.task.completed', title: 'Tarea completada', description: 'Una tarea ha sido marcada como completada.' },
  { type: 'board.task.assigned', title: 'Tarea asignada', description: 'Te han asignado una nueva tarea.' },
  { type: 'board.task.unassigned', title: 'Tarea desasignada', description: 'Te han removido de una tarea.' },
  {
    type: 'big_supplier.connection.requested',
    title: 'Solicitud de conexión recibida',
    description: 'Un negocio quiere conectarse contigo.',
  },
  {
    type: 'big_supplier.connection.approved',
    title: 'Conexión aprobada',
    description: 'Tu solicitud de conexión ha sido aprobada.',
  },
  {
    type: 'big_supplier.connection.rejected',
    title: 'Conexión rechazada',
    description: 'Tu solicitud de conexión ha sido rechazada.',
  },
  { type: 'big_supplier.connection.expired', title: 'Conexión expirada', description: 'Tu solicitud de conexión ha expirado.' },
  {
    type: 'big_supplier.product_import.completed',
    title: 'Importación de productos',
    description: 'La importación de productos del proveedor ha finalizado.',
  },
  {
    type: 'big_supplier.product_publish.completed',
    title: 'Publicación de productos completada',
    description: 'La publicación de productos en el catálogo B2B ha finalizado.',
  },
  {
    type: 'big_supplier.price_update.scheduled',
    title: 'Actualización de precios programada',
    description: 'Un proveedor ha programado una actualización de precios próximamente.',
  },
  {
    type: 'big_supplier.price_update.published',
    title: 'Actualización de precios',
    description: 'Un proveedor ha publicado una actualización de precios.',
  },
  {
    type: 'big_supplier.b2b_order.status_changed',
    title: 'Pedido B2B actualizado',
    description: 'Un proveedor actualizó el estado de tu pedido.',
  },
  {
    type: 'big_supplier.b2b_order.received',
    title: 'Nuevo pedido B2B',
    description: 'Recibiste un nuevo pedido de un cliente B2B.',
  },
  { type: 'inventory.bulk.processed', title: 'Inventario procesado', description: 'El inventario ha sido procesado correctamente.' },
  {
    type: 'inventory.bulk.completed',
    title: 'Actualización de inventario finalizada',
    description: 'La actualización masiva de inventario ha finalizado.',
  },
  {
    type: 'inventory.csv.processed',
    title: 'CSV de inventario procesado',
    description: 'El archivo CSV de inventario ha sido procesado correctamente.',
  },
  {
    type: 'inventory.csv.failed',
    title: 'Error en CSV de inventario',
    description: 'Ocurrió un error al procesar el archivo CSV de inventario.',
  },
  {
    type: 'inventory.warehouse.initialized',
    title: 'Depósito inicializado',
    description: 'El depósito ha sido inicializado correctamente.',
  },
  {
    type: 'inventory.transfer.created',
    title: 'Nueva solicitud de transferencia',
    description: 'Se ha creado una nueva solicitud de transferencia de inventario.',
  },
  {
    type: 'inventory.transfer.approved',
    title: 'Transferencia aprobada',
    description: 'La transferencia de inventario ha sido aprobada.',
  },
  {
    type: 'inventory.transfer.in_transit',
    title: 'Transferencia en tránsito',
    description: 'La transferencia de inventario está en camino.',
  },
  {
    type: 'inventory.transfer.completed',
    title: 'Transferencia completada',
    description: 'La transferencia de inventario ha sido completada.',
  },
  {
    type: 'inventory.transfer.cancelled',
    title: 'Transferencia cancelada',
    description: 'La transferencia de inventario ha sido cancelada.',
  },
  {
    type: 'inventory.transfer.rejected',
    title: 'Transferencia rechazada',
    description: 'La transferencia de inventario ha sido rechazada.',
  },
  {
    type: 'pricing.bulk.completed',
    title: 'Actualización de precios completada',
    description: 'La actualización masiva de precios ha finalizado.',
  },
  {
    type: 'pricing.csv.processed',
    title: 'CSV de precios procesado',
    description: 'El archivo CSV de precios ha sido procesado correctamente.',
  },
];

const byType = new Map(notificationTypes.map((info) => [info.type, info]));

export function notificationTypeInfo(type: string | undefined): NotificationTypeInfo | undefined {
  return type === undefined ? undefined : byType.get(type);
}

type Titled = { notification?: { type?: string; title?: string } | null };

/** The notification's own title, else its type's, else the generic word. */
export function notificationTitle(message: Titled): string {
  const notification = message.notification;
  return notification?.title || notificationTypeInfo(notification?.type)?.title || 'Notificación';
}

export function notificationDescription(message: Titled): string | undefined {
  return notificationTypeInfo(message.notification?.type)?.description;
}
