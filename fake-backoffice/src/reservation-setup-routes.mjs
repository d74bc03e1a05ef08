// Routes of the reservations' set-up: resources, services, weekly slots and
// exceptions, booking pages and cancellation policies.

import { randomUUID } from 'node:crypto';
import { coreFailure, sendList } from './handler-kit.mjs';
import { listAnswer, listFilters, reservationReaders } from './reservations-rules.mjs';

export function addReservationSetupRoutes(route, { data, readJson, sendJson }) {
  const { tables, own, byId, idIn, shopOf, withReservables, withEmployee, readResource, readService, readSlot, readException } = reservationReaders(data);

  // --- Resources ---------------------------------------------------------
  route('GET', '/api/v1/reservations/reservable-items', (ctx, session) => {
    const rows = own('reservation_reservable_items', session).filter((row) => !row.isRemoved);
    const answer = listAnswer(rows, ctx.url.searchParams, listFilters.reservable, { commission: (row) => Number(row.commission ?? 0) });
    sendList(ctx, { ...answer, data: answer.data.map(withEmployee) });
  });


  route('POST', '/api/v1/reservations/reservable-items', async (ctx, session) => {
    const read = readResource(session, await readJson(ctx.request));
    if (read.error) return coreFailure(ctx, read.status ?? 400, read.error, read.code ?? 'INVALID_INPUT');
    const now = new Date().toISOString();
    const row = { id: `rsv-${randomUUID()}`, businessId: session.businessId, isRemoved: false, ...read.fields, createdAt: now, updatedAt: now, createdBy: session.accountId };
    tables().reservation_reservable_items.push(row);
    sendJson(ctx.response, 201, row, ctx.cors);
  });

  route('PUT', '/api/v1/reservations/reservable-items/:id', async (ctx, session) => {
    const row = byId('reservation_reservable_items', session, idIn(ctx));
    if (!row) return coreFailure(ctx, 404, 'Resource not found', 'NOT_FOUND');
    const body = await readJson(ctx.request);
    if (body && Object.keys(body).length === 1 && typeof body.isEnabled === 'boolean') {
      Object.assign(row, { isEnabled: body.isEnabled, updatedAt: new Date().toISOString() });
      return sendJson(ctx.response, 200, row, ctx.cors);
    }
    const read = readResource(session, body, row);
    if (read.error) return coreFailure(ctx, read.status ?? 400, read.error, read.code ?? 'INVALID_INPUT');
    Object.assign(row, read.fields, { updatedAt: new Date().toISOString(), updatedBy: session.accountId });
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  // --- Services ----------------------------------------------------------
  route('GET', '/api/v1/reservations/services', (ctx, session) => {
    const query = ctx.url.searchParams;
    let rows = own('reservation_services', session).filter((row) => !row.isRemoved);
    const deposit = query.get('initialPayment');
    if (deposit !== null) rows = rows.filter((row) => Number(row.initialPayment ?? 0) === Number(deposit));
    const from = query.get('initialPaymentFrom');
    // A lower bound of 0 asks for the services that take a deposit at all.
    if (from !== null && Number(from) === 0) rows = rows.filter((row) => Number(row.initialPayment ?? 0) > 0);
    const ranges = { initialPayment: (row) => Number(row.initialPayment ?? 0), serviceDuration: (row) => Number(row.serviceDuration ?? 0), totalPayment: (row) => Number(row.price ?? 0) };
    const answer = listAnswer(rows, query, listFilters.service, ranges);
    sendList(ctx, { ...answer, data: answer.data.map((row) => withReservables(session, row)) });
  });


  route('POST', '/api/v1/reservations/services', async (ctx, session) => {
    const read = readService(session, await readJson(ctx.request));
    if (read.error) return coreFailure(ctx, 400, read.error, 'INVALID_INPUT');
    const now = new Date().toISOString();
    const row = { id: `srv-${randomUUID()}`, businessId: session.businessId, isRemoved: false, ...read.fields, createdAt: now, updatedAt: now, createdBy: session.accountId };
    tables().reservation_services.push(row);
    sendJson(ctx.response, 201, row, ctx.cors);
  });

  route('PUT', '/api/v1/reservations/services/:id', async (ctx, session) => {
    const row = byId('reservation_services', session, idIn(ctx));
    if (!row) return coreFailure(ctx, 404, 'Service not found', 'NOT_FOUND');
    const body = await readJson(ctx.request);
    if (body && Object.keys(body).length === 1 && typeof body.isEnabled === 'boolean') {
      Object.assign(row, { isEnabled: body.isEnabled, updatedAt: new Date().toISOString() });
      return sendJson(ctx.response, 200, row, ctx.cors);
    }
    const read = readService(session, body, row);
    if (read.error) return coreFailure(ctx, 400, read.error, 'INVALID_INPUT');
    Object.assign(row, read.fields, { updatedAt: new Date().toISOString(), updatedBy: session.accountId });
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  for (const [path, table, what] of [
    ['reservable-items', 'reservation_reservable_items', 'Resource'],
    ['services', 'reservation_services', 'Service'],
  ]) {
    route('DELETE', `/api/v1/reservations/${path}/:id`, (ctx, session) => {
      const row = byId(table, session, idIn(ctx));
      if (!row) return coreFailure(ctx, 404, `${what} not found`, 'NOT_FOUND');
      Object.assign(row, { isRemoved: true, updatedAt: new Date().toISOString() });
      sendJson(ctx.response, 200, { id: row.id, isRemoved: true }, ctx.cors);
    });
  }

  // --- Weekly slots and exceptions --------------------------------------
  for (const [path, table, readBody, what] of [
    ['availability-slots', 'reservation_availability_slots', readSlot, 'Slot'],
    ['availability-exceptions', 'reservation_availability_exceptions', readException, 'Exception'],
  ]) {
    const filters = path === 'availability-slots' ? listFilters.slot : listFilters.exception;
    route('GET', `/api/v1/reservations/${path}`, (ctx, session) => {
      sendList(ctx, listAnswer(own(table, session), ctx.url.searchParams, filters));
    });
    route('POST', `/api/v1/reservations/${path}`, async (ctx, session) => {
      const read = readBody(session, await readJson(ctx.request));
      if (read.error) return coreFailure(ctx, 400, read.error, 'INVALID_INPUT');
      const now = new Date().toISOString();
      const row = { id: `${path === 'availability-slots' ? 'slot' : 'exc'}-${randomUUID()}`, businessId: session.businessId, serviceId: null, ...read.fields, createdAt: now, updatedAt: now };
      tables()[table].push(row);
      sendJson(ctx.response, 201, row, ctx.cors);
    });
    route('PUT', `/api/v1/reservations/${path}/:id`, async (ctx, session) => {
      const row = byId(table, session, idIn(ctx));
      if (!row) return coreFailure(ctx, 404, `${what} not found`, 'NOT_FOUND');
      const read = readBody(session, await readJson(ctx.request));
      if (read.error) return coreFailure(ctx, 400, read.error, 'INVALID_INPUT');
      Object.assign(row, read.fields, { updatedAt: new Date().toISOString() });
      sendJson(ctx.response, 200, row, ctx.cors);
    });
    route('DELETE', `/api/v1/reservations/${path}/:id`, (ctx, session) => {
      const rows = tables()[table];
      const index = rows.findIndex((row) => row.id === idIn(ctx) && row.businessId === session.businessId);
      if (index < 0) return coreFailure(ctx, 404, `${what} not found`, 'NOT_FOUND');
      rows.splice(index, 1);
      sendJson(ctx.response, 200, { id: idIn(ctx) }, ctx.cors);
    });
  }

  // --- Booking pages and cancellation policies ----------------------------
  route('POST', '/api/v1/reservations/bookings', async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!body || !shopOf(session, body.warehouseId)) return coreFailure(ctx, 400, 'Unknown shop', 'INVALID_INPUT');
    if (typeof body.name !== 'string' || !body.name.trim() || !/^[a-z0-9-]+$/.test(body.endpoint ?? '')) return coreFailure(ctx, 400, 'name and a lower-case endpoint are required', 'INVALID_INPUT');
    const services = Array.isArray(body.services) ? body.services : [];
    if (services.some((id) => !byId('reservation_services', session, id))) return coreFailure(ctx, 400, 'Unknown service', 'INVALID_INPUT');
    // Endpoints are public addresses: one page each, across every business.
    if (tables().reservation_bookings.some((row) => row.endpoint === body.endpoint && !row.isRemoved)) return coreFailure(ctx, 409, 'The endpoint is in use', 'DUPLICATE_ITEM');
    const now = new Date().toISOString();
    const row = { id: `bkg-${randomUUID()}`, businessId: session.businessId, warehouseId: body.warehouseId, name: body.name.trim(), endpoint: body.endpoint, services, isEnabled: true, isRemoved: false, observations: null, createdAt: now, updatedAt: now };
    tables().reservation_bookings.push(row);
    sendJson(ctx.response, 201, row, ctx.cors);
  });

  route('POST', '/api/v1/reservations/cancellation-policies', async (ctx, session) => {
    const body = await readJson(ctx.request);
    const rules = Array.isArray(body?.rules) ? body.rules : [];
    const ruleOk = (rule) => Number.isFinite(rule?.hoursBeforeStart) && rule.hoursBeforeStart >= 0 && Number.isFinite(rule?.refundPercentage) && rule.refundPercentage >= 0 && rule.refundPercentage <= 100;
    if (typeof body?.name !== 'string' || !body.name.trim() || !rules.length || !rules.every(ruleOk)) return coreFailure(ctx, 400, 'A name and valid rules are required', 'INVALID_INPUT');
    if (body.noShowChargeType !== undefined && !['percentage', 'fixed'].includes(body.noShowChargeType)) return coreFailure(ctx, 400, 'Unknown charge type', 'INVALID_INPUT');
    const now = new Date().toISOString();
    const row = { id: `pol-${randomUUID()}`, businessId: session.businessId, name: body.name.trim(), description: null, rules, noShowChargeType: body.noShowChargeType ?? null, noShowChargeAmount: body.noShowChargeAmount ?? null, isDefault: Boolean(body.isDefault), isEnabled: true, createdAt: now, updatedAt: now };
    tables().reservation_cancellation_policies.push(row);
    sendJson(ctx.response, 201, row, ctx.cors);
  });
}
