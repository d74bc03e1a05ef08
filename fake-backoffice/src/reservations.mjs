// Reservations: bookable resources, the services booked on them, each
// resource's weekly slots and dated exceptions, booking pages, cancellation
// policies and the reservations themselves, with their free slots and status
// moves. Times are wall-clock texts ("2025-03-17T22:00:00"), compared as
// texts, never turned into moments, so the zone the fake runs in cannot move them.
//
// This file holds the reservations' routes (the set-up's are in
// reservation-setup-routes.mjs); seed rows in reservations-seed.mjs, the
// tables' rules in reservations-rules.mjs.

import { randomUUID } from 'node:crypto';
import { openDeskOf, recordDeskMovements } from './cash-desks.mjs';
import { coreFailure, sendList } from './handler-kit.mjs';
import { readPaymentBody } from './payment-body.mjs';
import { addReservationSetupRoutes } from './reservation-setup-routes.mjs';
import { clock, day, freeSlots, listAnswer, listFilters, reservationReaders, statusMoves, storedAmount } from './reservations-rules.mjs';

export function addReservationRoutes(route, tools) {
  const { data, readJson, sendJson } = tools;
  const { tables, own, byId, idIn, shopOf, detail } = reservationReaders(data);
  // The set-up's paths first: '/api/v1/reservations/:id' below would take them.
  addReservationSetupRoutes(route, tools);

  // --- Reservations --------------------------------------------------------
  route('GET', '/api/v1/reservations', (ctx, session) => {
    // "dateFrom" and "dateTo" bound the creation, compared as wall-clock texts.
    const from = ctx.url.searchParams.get('dateFrom');
    const to = ctx.url.searchParams.get('dateTo');
    // "startReservationFrom" and "startReservationTo" bound the start (the calendar's shown time), likewise.
    const startFrom = ctx.url.searchParams.get('startReservationFrom');
    const startTo = ctx.url.searchParams.get('startReservationTo');
    const within = (text, low, high) => (!low || String(text) >= low) && (!high || String(text) <= high);
    const rows = own('reservation_reservations', session).filter((row) => within(row.createdAt, from, to) && within(row.startReservation, startFrom, startTo));
    sendList(ctx, listAnswer(rows, ctx.url.searchParams, listFilters.reservation));
  });

  // Commission advances: an employee's commissions on completed reservations,
  // paid in one payment from a shop's open desk.
  route('POST', '/zelv-core/api/v1/people/commission-advance', async (ctx, session) => {
    const refuse = (message, errorCode = 'INVALID_INPUT') => sendJson(ctx.response, 200, { isFailure: true, error: message, message, errorCode }, ctx.cors);
    const body = (await readJson(ctx.request)) ?? {};
    if (!tables().people_employees.some((row) => row.id === body.employeeId && row.businessId === session.businessId)) return refuse('employeeId must name an employee', 'NOT_FOUND');
    const shop = shopOf(session, body.warehouseId);
    if (!shop) return refuse('Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    if (!openDeskOf(data, shop.id)) return refuse('The shop has no open cash desk', 'CASH_DESK_CLOSED');
    const ids = Array.isArray(body.reservationIds) ? body.reservationIds : [];
    const chosen = ids.map((id) => own('reservation_reservations', session).find((row) => row.id === id));
    if (chosen.length === 0 || chosen.some((row) => !row || row.status !== 'completed' || row.isCommissionPaid !== false)) return refuse('Every reservation must be completed with its commission unpaid');
    const dueCents = chosen.reduce((sum, row) => sum + Math.round(Number(row.commissionAmount ?? 0) * 100), 0);
    if (typeof body.totalCommission !== 'number' || Math.round(body.totalCommission * 100) !== dueCents) return refuse('totalCommission must be the sum of the commissions');
    const read = readPaymentBody({ ...body, amount: body.totalCommission }, 'date');
    if (read.error) return refuse(read.error);
    for (const row of chosen) row.isCommissionPaid = true;
    const id = `cma-${randomUUID()}`;
    recordDeskMovements(tables(), { businessId: session.businessId, warehouseId: shop.id, type: 'out', origin: 'expense', originId: id, lines: read.lines });
    sendJson(ctx.response, 201, { id, isFailure: false }, ctx.cors);
  });

  route('GET', '/api/v1/reservations/available-slots', (ctx, session) => {
    const query = ctx.url.searchParams;
    const slots = freeSlots(tables(), { businessId: session.businessId, serviceId: query.get('serviceId'), reservableItemId: query.get('reservableItemId'), date: query.get('date') });
    if (!slots) return coreFailure(ctx, 400, 'serviceId, reservableItemId and a date are required', 'INVALID_INPUT');
    sendJson(ctx.response, 200, slots, ctx.cors);
  });


  route('GET', '/api/v1/reservations/:id', (ctx, session) => {
    const row = own('reservation_reservations', session).find((entry) => entry.id === idIn(ctx));
    if (!row) return coreFailure(ctx, 404, 'Reservation not found', 'RESERVATION_NOT_FOUND');
    sendJson(ctx.response, 200, detail(row), ctx.cors);
  });

  route('POST', '/api/v1/reservations', async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!body || !shopOf(session, body.warehouseId)) return coreFailure(ctx, 400, 'Unknown shop', 'INVALID_INPUT');
    const service = byId('reservation_services', session, body.serviceId);
    const item = byId('reservation_reservable_items', session, body.reservableId);
    if (!service || !item || !service.isEnabled) return coreFailure(ctx, 400, 'Unknown service or resource', 'INVALID_INPUT');
    const wallTime = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,3})?)?$/;
    const { startReservation, endReservation } = body;
    if (!wallTime.test(startReservation ?? '') || !wallTime.test(endReservation ?? '') || day(startReservation) !== day(endReservation) || clock(startReservation) >= clock(endReservation)) {
      return coreFailure(ctx, 400, 'startReservation must come before endReservation on the same day', 'INVALID_INPUT');
    }
    const buyer = body.buyer && tables().people_buyers.find((row) => row.id === body.buyer.id);
    if (!buyer) return coreFailure(ctx, 400, 'Unknown client', 'INVALID_INPUT');
    if (!body.hasCustomDuration) {
      const slots = freeSlots(tables(), { businessId: session.businessId, serviceId: service.id, reservableItemId: item.id, date: day(startReservation) }) ?? [];
      const slot = slots.find((entry) => entry.start === clock(startReservation) && entry.end === clock(endReservation));
      if (!slot) return coreFailure(ctx, 400, 'The resource is not open at that time', 'INVALID_INPUT');
      if (slot.availableCapacity === 0) return coreFailure(ctx, 409, 'The slot is full', 'RESERVATION_CONFLICT');
    }
    const customPrice = body.customPrice === undefined ? undefined : storedAmount(body.customPrice);
    if (body.customPrice !== undefined && (customPrice === undefined || Number(customPrice) < 0)) return coreFailure(ctx, 400, 'customPrice must be an amount', 'INVALID_INPUT');
    const price = customPrice ?? storedAmount(service.price) ?? '0.00';
    const initialPayment = body.initialPayment === undefined ? '0.00' : storedAmount(body.initialPayment);
    if (initialPayment === undefined) return coreFailure(ctx, 400, 'initialPayment must be an amount', 'INVALID_INPUT');
    const remaining = Math.max(0, Math.round(Number(price) * 100) - Math.round(Number(initialPayment) * 100));
    const now = new Date().toISOString();
    const row = {
      id: `rsv-${randomUUID()}`,
      businessId: session.businessId,
      status: 'requested',
      channel: 'desktop',
      warehouseId: body.warehouseId,
      serviceId: service.id,
      serviceName: service.name,
      reservableItemId: item.id,
      reservableItemName: item.name,
      buyerId: buyer.id,
      buyerName: `${buyer.name} ${buyer.lastName ?? ''}`.trim(),
      consumer: body.consumer ?? null,
      startReservation: startReservation.slice(0, 19),
      endReservation: endReservation.slice(0, 19),
      hasCustomDuration: Boolean(body.hasCustomDuration),
      price,
      initialPayment,
      remainingAmount: (remaining / 100).toFixed(2),
      observations: body.observations ?? null,
      orderId: null,
      createdAt: now,
      createdBy: session.accountId,
      updatedAt: now,
    };
    tables().reservation_reservations.push(row);
    sendJson(ctx.response, 201, row, ctx.cors);
  });

  for (const [action, move] of Object.entries(statusMoves)) {
    route(move.method, `/api/v1/reservations/:id/${action}`, (ctx, session) => {
      const row = own('reservation_reservations', session).find((entry) => entry.id === idIn(ctx));
      if (!row) return coreFailure(ctx, 404, 'Reservation not found', 'RESERVATION_NOT_FOUND');
      if (!move.from.includes(row.status)) return coreFailure(ctx, 409, `A ${row.status} reservation cannot move to ${move.to}`, 'RESERVATION_INVALID_STATUS');
      const now = new Date().toISOString();
      Object.assign(row, { status: move.to, updatedAt: now, updatedBy: session.accountId }, move.to === 'delivered' ? { completedAt: now, completedBy: session.accountId } : {});
      sendJson(ctx.response, 200, row, ctx.cors);
    });
  }
}

