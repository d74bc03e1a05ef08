// The reservation tables' rules: free slots, list filters, the status moves,
// the checks of a posted resource, service, slot or exception, and the rows as
// the BFF answers them (with their shop, employee and resources). Times are
// wall-clock texts, compared as texts.

import { readAmountText } from './amount-text.mjs';
import { listPage } from './handler-kit.mjs';

const pad = (value) => String(value).padStart(2, '0');
export const clock = (text) => String(text ?? '').slice(11, 16);
export const day = (text) => String(text ?? '').slice(0, 10);
const minutesOf = (time) => {
  const [hours, minutes] = String(time).split(':').map(Number);
  return hours * 60 + minutes;
};
const timeOf = (minutes) => `${pad(Math.floor(minutes / 60))}:${pad(minutes % 60)}`;
export const wholeNumber = (value, fallback = 0) => {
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
export function storedAmount(value) {
  if (typeof value === 'number' && Number.isFinite(value)) return value.toFixed(2);
  if (typeof value !== 'string') return undefined;
  if (/^\d+(\.\d{1,2})?$/.test(value.trim()) && !/^\d{1,3}\.\d{3}$/.test(value.trim())) return Number(value).toFixed(2);
  return readAmountText(value);
}

export const listFilters = {
  reservable: ['linkedEmployeeId', 'employeeId', 'warehouseId', 'isEnabled', 'type'],
  service: ['warehouseId', 'isEnabled', 'type'],
  slot: ['reservableItemId', 'dayOfWeek', 'isEnabled'],
  exception: ['reservableItemId', 'type'],
  reservation: ['status', 'buyerId', 'warehouseId', 'orderId', 'serviceId', 'reservableItemId', 'channel', 'isCommissionPaid'],
};

export function listAnswer(rows, query, filters, ranges = {}) {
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

export const statusMoves = {
  confirm: { from: ['requested'], to: 'confirmed', method: 'POST' },
  'on-going': { from: ['requested', 'confirmed'], to: 'on-going', method: 'PUT' },
  complete: { from: ['on-going'], to: 'delivered', method: 'POST' },
};
/** A sale that charges reservations: each one is paid by the order. */
export function chargeReservations(tables, businessId, orderId, lines) {
  for (const line of lines ?? []) {
    const row = tables.reservation_reservations.find((entry) => entry.id === line?.reservationId && entry.businessId === businessId);
    if (row) Object.assign(row, { orderId, status: 'completed', updatedAt: new Date().toISOString() });
  }
}

/** The readers and checks the reservation routes share, over the live demo data. */
export function reservationReaders(data) {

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
  return { tables, own, byId, idIn, shopOf, withShop, withEmployee, withReservables, readResource, readService, readSlot, readException, detail };
}
