// Reservations: bookable resources, the services booked on them, each
// resource's weekly slots and dated exceptions, booking pages, cancellation
// policies and the reservations themselves, with their free slots and status
// moves. Times are wall-clock texts ("2025-03-17T22:00:00"), compared as
// texts, never turned into moments, so the zone the fake runs in cannot move them.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { openDeskOf, recordDeskMovements } from './cash-desks.mjs';
import { coreFailure, listPage, sendList } from './handler-kit.mjs';
import { readPaymentBody } from './payment-body.mjs';

const B1 = 'biz-almacen';

const pad = (value) => String(value).padStart(2, '0');
const dayText = (date) => `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;

/** The local Monday of the week holding `now`, moved by `weeks`, plus `days`: "YYYY-MM-DD". */
function weekDay(now, weeks, days) {
  const monday = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  monday.setDate(monday.getDate() - ((monday.getDay() + 6) % 7) + weeks * 7 + days);
  return dayText(monday);
}

/** The demo's shops' resources, services and their hours, besides the bookable employee's. */
export function seedReservationMasterData(at, now = new Date()) {
  const resource = (id, fields) => ({
    id,
    businessId: B1,
    description: null,
    category: null,
    commission: null,
    customAtribute: null,
    maxConcurrent: 1,
    linkedEmployeeId: null,
    warehouseId: 'wh-centro',
    isEnabled: true,
    isRemoved: false,
    type: 'product',
    createdAt: at(9),
    updatedAt: at(9),
    ...fields,
  });
  const items = [
    resource('rsv-sala-1', { name: 'Sala 1', description: 'Sala de masajes con camilla', category: 'sala', createdAt: at(9, 11) }),
    resource('rsv-cancha-padel', { name: 'Cancha de pádel', description: 'Cancha techada con iluminación', category: 'cancha', maxConcurrent: 2, createdAt: at(9, 12) }),
  ];
  const slot = (reservableItemId, dayOfWeek, startTime, endTime, fields = {}) => ({
    id: `slot-${reservableItemId}-${dayOfWeek}-${startTime.replace(':', '')}`,
    businessId: B1,
    reservableItemId,
    serviceId: null,
    dayOfWeek,
    startTime,
    endTime,
    isEnabled: true,
    maxConcurrent: null,
    effectiveFrom: null,
    effectiveTo: null,
    createdAt: at(9),
    updatedAt: at(9),
    ...fields,
  });
  const slots = [
    ...[1, 2, 3, 4, 5].map((day) => slot('rsv-sala-1', day, '10:00', '18:00')),
    ...[1, 2, 3, 4, 5, 6].map((day) => slot('rsv-cancha-padel', day, '19:00', '23:00')),
  ];
  const service = (id, fields) => ({
    id,
    businessId: B1,
    description: null,
    baseCost: null,
    bufferTime: 0,
    hasInitialPayment: false,
    initialPayment: null,
    isEnabled: true,
    isRemoved: false,
    warehouseId: 'wh-centro',
    cancellationPolicyId: null,
    type: 'product',
    createdAt: at(10),
    updatedAt: at(10),
    ...fields,
  });
  const services = [
    service('srv-consulta', {
      name: 'Consulta nutricional',
      description: 'Evaluación y plan alimentario',
      price: '8000.00',
      serviceDuration: 45,
      bufferTime: 15,
      hasInitialPayment: true,
      initialPayment: '2000.00',
      warehouseId: 'wh-palermo',
      type: 'employee',
      reservablesInfo: [{ reservableId: 'ri-carolina', commission: 15 }],
      createdAt: at(10, 9),
    }),
    service('srv-masaje', {
      name: 'Masaje descontracturante',
      description: 'Masaje de espalda y cuello',
      price: '5000.00',
      serviceDuration: 60,
      bufferTime: 10,
      hasInitialPayment: true,
      initialPayment: '1000.00',
      reservablesInfo: [{ reservableId: 'rsv-sala-1', commission: 0 }],
      createdAt: at(10, 10),
    }),
    service('srv-cancha', {
      name: 'Alquiler de cancha',
      description: 'Una hora de cancha',
      price: '12000.00',
      serviceDuration: 60,
      reservablesInfo: [{ reservableId: 'rsv-cancha-padel', commission: 0 }],
      createdAt: at(10, 11),
    }),
    service('srv-clase', {
      name: 'Clase de pádel',
      description: 'Temporada de invierno',
      price: '9000.00',
      serviceDuration: 90,
      isEnabled: false,
      reservablesInfo: [{ reservableId: 'rsv-cancha-padel', commission: 10 }],
      createdAt: at(10, 12),
    }),
  ];
  const exception = (id, fields) => ({ id, businessId: B1, reservableItemId: 'ri-carolina', serviceId: null, startTime: null, endTime: null, maxConcurrent: null, reason: null, isAvailable: false, createdAt: at(11), updatedAt: at(11), ...fields });
  const exceptions = [
    exception('exc-carolina-feriado', { date: weekDay(now, 1, 2), type: 'blocked', reason: 'Feriado' }),
    exception('exc-carolina-capacitacion', { date: weekDay(now, 1, 3), type: 'modified', startTime: '09:00', endTime: '11:00', isAvailable: true, reason: 'Capacitación' }),
  ];
  return { items, slots, services, exceptions };
}

/** The demo's reservations: two of the sale screens' and bookings this week and next in each status and channel. */
export function seedReservations(at, now = new Date()) {
  const reservation = (id, fields) => ({
    id,
    businessId: B1,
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
  const sala = { warehouseId: 'wh-centro', serviceId: 'srv-masaje', serviceName: 'Masaje descontracturante', reservableItemId: 'rsv-sala-1', reservableItemName: 'Sala 1', price: '5000.00', initialPayment: '1000.00', remainingAmount: '4000.00' };
  const cancha = { warehouseId: 'wh-centro', serviceId: 'srv-cancha', serviceName: 'Alquiler de cancha', reservableItemId: 'rsv-cancha-padel', reservableItemName: 'Cancha de pádel', price: '12000.00', initialPayment: '0.00', remainingAmount: '12000.00' };
  const at_ = (weeks, days, from, to) => ({ startReservation: `${weekDay(now, weeks, days)}T${from}:00`, endReservation: `${weekDay(now, weeks, days)}T${to}:00` });
  const ana = { buyerId: 'buy-ana', buyerName: 'Ana Pérez' };
  const jorge = { buyerId: 'buy-jorge', buyerName: 'Jorge Fernández' };
  const lucia = { buyerId: 'buy-lucia', buyerName: 'Lucía Martínez' };
  return [
    reservation('rsv-ana-consulta', { status: 'delivered', ...ana, startReservation: '2025-03-14T10:00:00', endReservation: '2025-03-14T10:45:00' }),
    reservation('rsv-jorge-consulta', { status: 'confirmed', ...jorge, startReservation: '2025-03-20T16:00:00', endReservation: '2025-03-20T16:45:00', initialPayment: '0.00', remainingAmount: '8000.00' }),
    reservation('rsv-semana-masaje-lunes', { ...sala, status: 'delivered', ...lucia, ...at_(0, 0, '10:00', '11:00') }),
    reservation('rsv-semana-masaje-martes', { ...sala, status: 'on-going', ...jorge, ...at_(0, 1, '11:00', '12:00') }),
    reservation('rsv-semana-masaje-miercoles', { ...sala, status: 'requested', channel: 'booking', ...ana, ...at_(0, 2, '15:00', '16:00') }),
    reservation('rsv-semana-masaje-viernes', { ...sala, status: 'canceled', ...lucia, ...at_(0, 4, '10:00', '11:00') }),
    reservation('rsv-semana-cancha-lunes', { ...cancha, status: 'confirmed', channel: 'booking', ...jorge, ...at_(0, 0, '20:00', '21:00') }),
    reservation('rsv-semana-consulta-martes', { status: 'confirmed', ...ana, ...at_(0, 1, '10:00', '10:45') }),
    reservation('rsv-proxima-masaje-lunes', { ...sala, status: 'requested', ...ana, ...at_(1, 0, '10:00', '11:00') }),
    reservation('rsv-proxima-cancha-sabado', { ...cancha, status: 'requested', channel: 'booking', ...lucia, ...at_(1, 5, '19:00', '20:00') }),
    reservation('rsv-proxima-consulta-jueves', { status: 'confirmed', channel: 'booking', ...jorge, ...at_(1, 3, '09:00', '09:45') }),
    // Last week's finished and paid consultations, whose commissions are still unpaid.
    ...[
      ['rsv-comision-ana', ana, '1000.00', '150.00', 1],
      ['rsv-comision-lucia', lucia, '333.33', '50.00', 3],
    ].map(([id, buyer, price, commissionAmount, days]) =>
      reservation(id, {
        status: 'completed', ...buyer, warehouseId: 'wh-centro', price, initialPayment: price, remainingAmount: '0.00', isCommissionPaid: false, commissionAmount,
        createdAt: `${weekDay(now, -1, days)}T09:00:00`, ...at_(-1, days, '09:00', '09:45'),
      }),
    ),
  ];
}

const clock = (text) => String(text ?? '').slice(11, 16);
const day = (text) => String(text ?? '').slice(0, 10);
const minutesOf = (time) => {
  const [hours, minutes] = String(time).split(':').map(Number);
  return hours * 60 + minutes;
};
const timeOf = (minutes) => `${pad(Math.floor(minutes / 60))}:${pad(minutes % 60)}`;
const wholeNumber = (value, fallback = 0) => {
  const number = typeof value === 'number' ? value : Number.parseInt(String(value ?? ''), 10);
  return Number.isFinite(number) ? number : fallback;
};

/**
 * The free slots of a service on a resource on a day: the day's enabled
 * slots in force (or a modified exception's span; none when blocked), a start
 * every duration + rest minutes from each window's start while the service
 * fits, each with the capacity left after the overlapping reservations that
 * are not canceled.
 */
export function freeSlots(tables, { businessId, serviceId, reservableItemId, date }) {
  const service = tables.reservation_services.find((row) => row.id === serviceId && row.businessId === businessId && !row.isRemoved);
  const resource = tables.reservation_reservable_items.find((row) => row.id === reservableItemId && row.businessId === businessId && !row.isRemoved);
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date ?? '');
  if (!service || !resource || !match) return null;
  // The weekday of the date as written, whatever zone the fake runs in.
  const weekday = new Date(Date.UTC(Number(match[1]), Number(match[2]) - 1, Number(match[3]))).getUTCDay();
  const exception = tables.reservation_availability_exceptions.find((row) => row.reservableItemId === reservableItemId && row.date === date && row.businessId === businessId);
  if (exception?.type === 'blocked') return [];
  const resourceCapacity = wholeNumber(resource.maxConcurrent, 1) || 1;
  const windows =
    exception?.type === 'modified'
      ? [{ startTime: exception.startTime, endTime: exception.endTime, capacity: wholeNumber(exception.maxConcurrent, 0) || resourceCapacity }]
      : tables.reservation_availability_slots
          .filter((row) => row.reservableItemId === reservableItemId && row.isEnabled && row.dayOfWeek === weekday)
          .filter((row) => (!row.effectiveFrom || row.effectiveFrom <= date) && (!row.effectiveTo || row.effectiveTo >= date))
          .sort((a, b) => a.startTime.localeCompare(b.startTime))
          .map((row) => ({ startTime: row.startTime, endTime: row.endTime, capacity: wholeNumber(row.maxConcurrent, 0) || resourceCapacity }));
  const duration = wholeNumber(service.serviceDuration, 30) || 30;
  const step = duration + Math.max(0, wholeNumber(service.bufferTime, 0));
  const booked = tables.reservation_reservations.filter((row) => row.reservableItemId === reservableItemId && row.status !== 'canceled' && day(row.startReservation) === date);
  const slots = [];
  for (const window of windows) {
    const last = minutesOf(window.endTime);
    for (let start = minutesOf(window.startTime); start + duration <= last; start += step) {
      const from = timeOf(start);
      const to = timeOf(start + duration);
      const taken = booked.filter((row) => clock(row.startReservation) < to && clock(row.endReservation) > from).length;
      slots.push({ start: from, end: to, availableCapacity: Math.max(0, window.capacity - taken), maxCapacity: window.capacity });
    }
  }
  return slots;
}

/** An amount the page sent: a number, an Argentine text or a stored "8000.00"; stored as "8000.00". */
function storedAmount(value) {
  if (typeof value === 'number' && Number.isFinite(value)) return value.toFixed(2);
  if (typeof value !== 'string') return undefined;
  if (/^\d+(\.\d{1,2})?$/.test(value.trim()) && !/^\d{1,3}\.\d{3}$/.test(value.trim())) return Number(value).toFixed(2);
  return readAmountText(value);
}

const listFilters = {
  reservable: ['linkedEmployeeId', 'employeeId', 'warehouseId', 'isEnabled', 'type'],
  service: ['warehouseId', 'isEnabled', 'type'],
  slot: ['reservableItemId', 'dayOfWeek', 'isEnabled'],
  exception: ['reservableItemId', 'type'],
  reservation: ['status', 'buyerId', 'warehouseId', 'orderId', 'serviceId', 'reservableItemId', 'channel', 'isCommissionPaid'],
};

function listAnswer(rows, query, filters, ranges = {}) {
  let shown = rows;
  for (const field of filters) {
    const wanted = query.get(field);
    if (wanted === null) continue;
    const values = wanted.split(',');
    // The linked employee may be named on older records as employeeId.
    const read = (row) => (field === 'employeeId' ? row.linkedEmployeeId ?? row.employeeId : row[field]);
    shown = shown.filter((row) => values.includes(String(read(row))));
  }
  const search = query.get('search');
  if (search) shown = shown.filter((row) => String(row.id).toLowerCase().includes(search.toLowerCase()) || String(row.name ?? '').toLowerCase().includes(search.toLowerCase()));
  for (const [param, read] of Object.entries(ranges)) {
    const from = query.get(`${param}From`);
    const to = query.get(`${param}To`);
    if (from !== null) shown = shown.filter((row) => read(row) >= Number(from));
    if (to !== null) shown = shown.filter((row) => read(row) <= Number(to));
  }
  return listPage(shown, query);
}

const statusMoves = {
  confirm: { from: ['requested'], to: 'confirmed', method: 'POST' },
  'on-going': { from: ['requested', 'confirmed'], to: 'on-going', method: 'PUT' },
  complete: { from: ['on-going'], to: 'delivered', method: 'POST' },
};

export function addReservationRoutes(route, { data, readJson, sendJson }) {
  const tables = () => data().tables;
  const own = (table, session) => tables()[table].filter((row) => row.businessId === session.businessId);
  const byId = (table, session, id) => own(table, session).find((row) => row.id === id && !row.isRemoved);
  const idIn = (ctx) => ctx.params.id;
  const shopOf = (session, id) => tables().inventory_warehouses.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  const withShop = (row) => {
    const shop = tables().inventory_warehouses.find((entry) => entry.id === row.warehouseId);
    return shop ? { ...row, rel_warehouse: shop } : row;
  };
  const withEmployee = (row) => {
    const employee = tables().people_employees.find((entry) => entry.id === (row.linkedEmployeeId ?? row.employeeId));
    return withShop(employee ? { ...row, employee: { id: employee.id, name: employee.name, lastName: employee.lastName, email: employee.email, commission: employee.commission } } : row);
  };
  const withReservables = (session, service) =>
    withShop({
      ...service,
      reservablesInfo: (service.reservablesInfo ?? []).map((entry) => {
        const item = byId('reservation_reservable_items', session, entry.reservableId);
        return { ...entry, reservable: item ? withEmployee(item) : null };
      }),
    });

  // --- Resources ---------------------------------------------------------
  route('GET', '/api/v1/reservations/reservable-items', (ctx, session) => {
    const rows = own('reservation_reservable_items', session).filter((row) => !row.isRemoved);
    const answer = listAnswer(rows, ctx.url.searchParams, listFilters.reservable, { commission: (row) => Number(row.commission ?? 0) });
    sendList(ctx, { ...answer, data: answer.data.map(withEmployee) });
  });

  const readResource = (session, body, current) => {
    if (!body || typeof body !== 'object') return { error: 'The body must be an object' };
    const warehouseId = body.warehouseId ?? current?.warehouseId;
    if (!shopOf(session, warehouseId)) return { error: 'Unknown shop' };
    const name = typeof body.name === 'string' ? body.name.trim() : current?.name ?? '';
    if (!name && !body.linkedEmployeeId) return { error: 'name is required' };
    if (body.commission !== undefined && (typeof body.commission !== 'number' || body.commission < 0 || body.commission > 100)) return { error: 'commission must be a number from 0 to 100' };
    const maxConcurrent = body.maxConcurrent === undefined ? current?.maxConcurrent ?? 1 : body.maxConcurrent;
    if (!Number.isInteger(maxConcurrent) || maxConcurrent < 1) return { error: 'maxConcurrent must be a whole number from 1' };
    const linkedEmployeeId = body.linkedEmployeeId ?? current?.linkedEmployeeId ?? null;
    if (linkedEmployeeId) {
      const employee = tables().people_employees.find((row) => row.id === linkedEmployeeId && row.businessId === session.businessId);
      if (!employee) return { error: 'Unknown employee' };
      const taken = own('reservation_reservable_items', session).some((row) => !row.isRemoved && row.id !== current?.id && (row.linkedEmployeeId ?? row.employeeId) === linkedEmployeeId);
      if (taken) return { error: 'The employee already has a resource', code: 'DUPLICATE_ITEM', status: 409 };
    }
    return {
      fields: {
        warehouseId,
        name,
        description: body.description ?? current?.description ?? null,
        category: body.category ?? current?.category ?? null,
        maxConcurrent,
        linkedEmployeeId,
        commission: body.commission ?? current?.commission ?? null,
        customAtribute: body.customAtribute ?? current?.customAtribute ?? null,
        isEnabled: body.isEnabled ?? current?.isEnabled ?? true,
        type: linkedEmployeeId ? 'employee' : 'product',
      },
    };
  };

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

  const readService = (session, body, current) => {
    if (!body || typeof body !== 'object') return { error: 'The body must be an object' };
    if (!shopOf(session, body.warehouseId)) return { error: 'Unknown shop' };
    if (typeof body.name !== 'string' || !body.name.trim()) return { error: 'name is required' };
    const price = storedAmount(body.price);
    if (price === undefined) return { error: 'price must be an amount' };
    const baseCost = body.baseCost === null || body.baseCost === undefined ? null : storedAmount(body.baseCost);
    if (baseCost === undefined) return { error: 'baseCost must be an amount' };
    const initialPayment = body.hasInitialPayment ? storedAmount(body.initialPayment) : null;
    if (initialPayment === undefined) return { error: 'initialPayment must be an amount' };
    const serviceDuration = wholeNumber(body.serviceDuration, 0);
    if (serviceDuration <= 0) return { error: 'serviceDuration must be above 0' };
    const bufferTime = wholeNumber(body.bufferTime, 0);
    if (bufferTime < 0) return { error: 'bufferTime cannot be negative' };
    const entries = Array.isArray(body.reservablesInfo) ? body.reservablesInfo : [];
    if (!entries.length || entries.some((entry) => !byId('reservation_reservable_items', session, entry?.reservableId))) return { error: 'reservablesInfo must name resources of the business' };
    const reservablesInfo = entries.map((entry) => ({ reservableId: entry.reservableId, commission: entry.commission ?? 0 }));
    return {
      fields: {
        warehouseId: body.warehouseId,
        name: body.name.trim(),
        description: body.description ?? null,
        hasInitialPayment: Boolean(body.hasInitialPayment),
        initialPayment,
        price,
        baseCost,
        serviceDuration,
        bufferTime,
        cancellationPolicyId: body.cancellationPolicyId ?? current?.cancellationPolicyId ?? null,
        isEnabled: body.isEnabled ?? true,
        reservablesInfo,
        type: current?.type ?? 'product',
      },
    };
  };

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
  const time = /^([01]\d|2[0-3]):[0-5]\d$/;
  const dateText = /^\d{4}-\d{2}-\d{2}$/;
  const readSlot = (session, body) => {
    if (!body || !byId('reservation_reservable_items', session, body.reservableItemId)) return { error: 'Unknown resource' };
    if (!Number.isInteger(body.dayOfWeek) || body.dayOfWeek < 0 || body.dayOfWeek > 6) return { error: 'dayOfWeek must be 0 to 6' };
    if (!time.test(body.startTime ?? '') || !time.test(body.endTime ?? '') || body.startTime >= body.endTime) return { error: 'startTime must come before endTime' };
    for (const key of ['effectiveFrom', 'effectiveTo']) if (body[key] != null && !dateText.test(body[key])) return { error: `${key} must be a date` };
    const maxConcurrent = wholeNumber(body.maxConcurrent, 1);
    if (maxConcurrent < 1) return { error: 'maxConcurrent must be at least 1' };
    return { fields: { reservableItemId: body.reservableItemId, dayOfWeek: body.dayOfWeek, startTime: body.startTime, endTime: body.endTime, maxConcurrent, effectiveFrom: body.effectiveFrom ?? null, effectiveTo: body.effectiveTo ?? null, isEnabled: body.isEnabled ?? true } };
  };
  const readException = (session, body) => {
    if (!body || !byId('reservation_reservable_items', session, body.reservableItemId)) return { error: 'Unknown resource' };
    if (!dateText.test(body.date ?? '')) return { error: 'date must be a date' };
    if (body.type !== 'blocked' && body.type !== 'modified') return { error: 'type must be blocked or modified' };
    const modified = body.type === 'modified';
    if (modified && (!time.test(body.startTime ?? '') || !time.test(body.endTime ?? ''))) return { error: 'A modified day needs its times' };
    if (modified && body.maxConcurrent !== undefined && (!Number.isInteger(body.maxConcurrent) || body.maxConcurrent < 1)) return { error: 'maxConcurrent must be at least 1' };
    return {
      fields: {
        reservableItemId: body.reservableItemId,
        date: body.date,
        type: body.type,
        reason: body.reason ?? null,
        startTime: modified ? body.startTime : null,
        endTime: modified ? body.endTime : null,
        maxConcurrent: modified ? body.maxConcurrent ?? null : null,
        isAvailable: modified,
      },
    };
  };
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

  const detail = (row) => {
    const buyer = tables().people_buyers.find((entry) => entry.id === row.buyerId);
    const addresses = buyer ? tables().people_buyers_addresses.filter((entry) => entry.buyerId === buyer.id) : [];
    const client = buyer ? { ...buyer, buyers_addresses: addresses } : row.buyer ?? null;
    const service = tables().reservation_services.find((entry) => entry.id === row.serviceId);
    const item = tables().reservation_reservable_items.find((entry) => entry.id === row.reservableItemId);
    return withShop({
      commissionAmount: null,
      isCommissionPaid: false,
      observations: null,
      ...row,
      buyer: client,
      consumer: row.consumer ?? client,
      reservations_service: service ?? row.reservations_service ?? { id: row.serviceId, name: row.serviceName },
      reservations_reservable_item: item ?? row.reservations_reservable_item ?? { id: row.reservableItemId, name: row.reservableItemName },
    });
  };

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

/** A sale that charges reservations: each one is paid by the order. */
export function chargeReservations(tables, businessId, orderId, lines) {
  for (const line of lines ?? []) {
    const row = tables.reservation_reservations.find((entry) => entry.id === line?.reservationId && entry.businessId === businessId);
    if (row) Object.assign(row, { orderId, status: 'completed', updatedAt: new Date().toISOString() });
  }
}
