// The BFF reservations list the sale screens read: booked services of the
// demo clients; Ana's consultation is done ("delivered") and still to be charged.

export function seedReservations(at) {
  const reservation = (id, fields) => ({
    id,
    businessId: 'biz-almacen',
    channel: 'desktop',
    warehouseId: 'wh-palermo',
    serviceId: 'srv-consulta',
    serviceName: 'Consulta nutricional',
    reservableItemId: 'ri-carolina',
    reservableItemName: 'Carolina Méndez',
    price: '8000.00',
    initialPayment: '2000.00',
    remainingAmount: '6000.00',
    orderId: null,
    createdAt: at(12, 9),
    ...fields,
  });
  return [
    reservation('rsv-ana-consulta', { status: 'delivered', buyerId: 'buy-ana', buyerName: 'Ana Pérez', startReservation: '2025-03-14T10:00:00', endReservation: '2025-03-14T10:45:00' }),
    reservation('rsv-jorge-consulta', { status: 'confirmed', buyerId: 'buy-jorge', buyerName: 'Jorge Fernández', startReservation: '2025-03-20T16:00:00', endReservation: '2025-03-20T16:45:00', initialPayment: '0.00', remainingAmount: '8000.00' }),
  ];
}

const filters = ['status', 'buyerId', 'warehouseId', 'orderId', 'serviceId', 'reservableItemId'];

export function addReservationRoutes(route, { data, requireSession, sendJson }) {
  route('GET', /^\/api\/v1\/reservations$/, (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const query = ctx.url.searchParams;
    let rows = data().tables.reservation_reservations.filter((row) => row.businessId === session.businessId);
    for (const field of filters) {
      const wanted = query.get(field);
      if (wanted !== null) rows = rows.filter((row) => wanted.split(',').includes(String(row[field])));
    }
    const total = rows.length;
    const limit = Number.parseInt(query.get('limit') ?? '', 10);
    const page = Math.max(Number.parseInt(query.get('page') ?? '1', 10) || 1, 1);
    if (Number.isInteger(limit) && limit > 0) rows = rows.slice((page - 1) * limit, page * limit);
    sendJson(ctx.response, 200, { data: rows, total }, ctx.cors);
  });
}
