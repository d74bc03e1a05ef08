// The counter's stock reservations: a reserved quantity is taken off the
// supplier's available stock of the inventory (and counted as reserved)
// until it is released, confirmed by a sale, or lapses at its expiry.
// Tests set expiries through /__test/cart-reservations/expiry.

import { randomUUID } from 'node:crypto';
import { coreFailure } from './handler-kit.mjs';
import { moveStock } from './inventory-rules.mjs';

const defaultLifetimeSeconds = 600;

function store(data) {
  data.cartReservations ??= { rows: [], lifetimeSeconds: defaultLifetimeSeconds };
  return data.cartReservations;
}

export function addCartReservationRoutes(route, { openRoute, data, readJson, sendJson }) {
  const root = '/zelv-core/api/v1/ecommerce/pos/cart';
  const tables = () => data().tables;
  const expiry = () => new Date(Date.now() + store(data()).lifetimeSeconds * 1000).toISOString();

  const entryOf = (inventoryId, supplierId) => tables().inventory_inventory_suppliers.find((entry) => entry.inventoryId === inventoryId && entry.supplierId === supplierId);
  const inventoryOf = (id) => tables().inventory_inventories.find((row) => row.id === id);

  /** Moves `quantity` units between free and reserved stock (negative: back to free). */
  function hold(reservation, quantity) {
    moveStock(tables(), entryOf(reservation.inventoryId, reservation.supplierId), { available: -quantity, reserved: quantity });
  }

  /** Lapsed reservations give their stock back before any call looks at stock. */
  function sweep() {
    const now = Date.now();
    for (const row of store(data()).rows) {
      if (row.status === 'reserved' && Date.parse(row.expiresAt) <= now) {
        hold(row, -row.quantity);
        row.status = 'expired';
      }
    }
  }

  /** The inventory and supplier entry of a request, or the failure answered. */
  function target(ctx, session, body) {
    const quantity = body?.quantity;
    if (typeof body?.inventoryId !== 'string' || typeof body?.supplierId !== 'string' || !Number.isInteger(quantity) || quantity < 1) {
      coreFailure(ctx, 400, 'inventoryId, supplierId and a whole quantity of at least 1 are required', 'INVALID_INPUT');
      return undefined;
    }
    const inventory = inventoryOf(body.inventoryId);
    const entry = entryOf(body.inventoryId, body.supplierId);
    if (!inventory || inventory.businessId !== session.businessId || !entry || entry.isActive === false) {
      coreFailure(ctx, 404, 'Inventory not found', 'INVENTORY_NOT_FOUND');
      return undefined;
    }
    return { inventory, entry, quantity };
  }

  const activeOf = (ctx, session, id) => {
    const row = store(data()).rows.find((entry) => entry.reservationId === id && entry.businessId === session.businessId);
    if (!row) coreFailure(ctx, 404, 'Reservation not found', 'RESERVATION_NOT_FOUND');
    else if (row.status !== 'reserved') coreFailure(ctx, 409, `The reservation is ${row.status}`, 'RESERVATION_NOT_ACTIVE');
    else return row;
    return undefined;
  };

  route('POST', `${root}/reserve`, async (ctx, session) => {
    sweep();
    const body = await readJson(ctx.request);
    const found = target(ctx, session, body);
    if (!found) return;
    if (found.entry.availableStock < found.quantity) return coreFailure(ctx, 409, 'Not enough stock to reserve', 'INSUFFICIENT_STOCK');
    const row = {
      reservationId: `crs-${randomUUID()}`,
      businessId: session.businessId,
      sessionId: typeof body.sessionId === 'string' ? body.sessionId : null,
      inventoryId: body.inventoryId,
      supplierId: body.supplierId,
      quantity: found.quantity,
      status: 'reserved',
      expiresAt: expiry(),
      createdAt: new Date().toISOString(),
    };
    hold(row, row.quantity);
    store(data()).rows.push(row);
    sendJson(ctx.response, 201, { reservationId: row.reservationId, expiresAt: row.expiresAt }, ctx.cors);
  });

  route('PUT', `${root}/reserve/:id`, async (ctx, session) => {
    sweep();
    const row = activeOf(ctx, session, ctx.params.id);
    if (!row) return;
    const body = await readJson(ctx.request);
    const found = target(ctx, session, body);
    if (!found) return;
    if (found.inventory.id !== row.inventoryId || body.supplierId !== row.supplierId) return coreFailure(ctx, 400, 'The reservation holds another inventory', 'INVALID_INPUT');
    const more = found.quantity - row.quantity;
    if (more > found.entry.availableStock) return coreFailure(ctx, 409, 'Not enough stock to reserve', 'INSUFFICIENT_STOCK');
    hold(row, more);
    Object.assign(row, { quantity: found.quantity, oldQuantity: body.oldQuantity ?? null, expiresAt: expiry() });
    sendJson(ctx.response, 200, { reservationId: row.reservationId, expiresAt: row.expiresAt }, ctx.cors);
  });

  route('DELETE', `${root}/reserve/:id`, (ctx, session) => {
    sweep();
    const row = activeOf(ctx, session, ctx.params.id);
    if (!row) return;
    hold(row, -row.quantity);
    row.status = 'released';
    sendJson(ctx.response, 200, { reservationId: row.reservationId, status: row.status }, ctx.cors);
  });

  route('POST', `${root}/confirm`, async (ctx, session) => {
    sweep();
    const { reservationId } = (await readJson(ctx.request)) ?? {};
    const row = activeOf(ctx, session, reservationId);
    if (!row) return;
    // Sold: the units leave the reserved count and never return to the free stock.
    moveStock(tables(), entryOf(row.inventoryId, row.supplierId), { reserved: -row.quantity });
    row.status = 'confirmed';
    sendJson(ctx.response, 200, { reservationId: row.reservationId, status: row.status }, ctx.cors);
  });

  openRoute('GET', '/__test/cart-reservations', (ctx) => sendJson(ctx.response, 200, store(data()).rows, ctx.cors));
  openRoute('POST', '/__test/cart-reservations/expiry', async (ctx) => {
    const { reservationId, expiresAt, lifetimeSeconds } = (await readJson(ctx.request)) ?? {};
    if (Number.isFinite(lifetimeSeconds) && lifetimeSeconds > 0) store(data()).lifetimeSeconds = lifetimeSeconds;
    if (reservationId !== undefined) {
      const row = store(data()).rows.find((entry) => entry.reservationId === reservationId);
      if (!row) return coreFailure(ctx, 404, undefined, 'RESERVATION_NOT_FOUND');
      row.expiresAt = expiresAt;
    }
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
}
