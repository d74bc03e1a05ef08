process.env.TZ = 'America/Argentina/Buenos_Aires';

import { formatDate, readInstant } from '@/lib/format/dates';
import { normaliseReservation } from '@/services/reservations/use-reservations';
import { restListParams } from '@/services/rest-list';
import { reservationEvents } from './calendar-events';
import { emptyResourceFilters, emptyServiceFilters, resourceOperators, serviceOperators } from './list-filters';
import { creationLink, creationNotice, creationWhen, exceptionDayText, readCreationParams } from './reservation-links';
import { amountField, exceptionBody, policyBody, reservationBody, resourceBody, serviceBody, slotBody, slotProblem, typedCommission, type ResourceValues, type ServiceValues } from './reservation-bodies';

describe('from the calendar to the creation form', () => {
  it('a click on Monday 17 March 2025 at 21:30 opens that day; a span its start and end', () => {
    expect(creationLink({ kind: 'click', start: new Date(2025, 2, 17, 21, 30), end: new Date(2025, 2, 17, 22, 0) })).toBe('/reservas/crear?date=2025-03-17');
    const span = creationLink({ kind: 'span', start: new Date(2025, 2, 17, 22, 0), end: new Date(2025, 2, 17, 23, 0) });
    expect(span).toBe('/reservas/crear?start=2025-03-17T22%3A00%3A00.000&end=2025-03-17T23%3A00%3A00.000');
    const params = readCreationParams(new URL(span, 'http://x').searchParams);
    expect(creationNotice(creationWhen(params) ?? '')).toContain('el lunes, 17 de marzo, de 22:00 a 23:00. Seleccioná');
  });
  it('"?date=2025-03-17" is Monday the 17th, not the evening before', () => {
    const params = readCreationParams(new URLSearchParams('date=2025-03-17'));
    expect(creationWhen(params)).toBe('lunes, 17 de marzo de 2025');
    expect(params.day?.getDate()).toBe(17);
    expect(creationWhen(readCreationParams(new URLSearchParams('date=mañana')))).toBeNull();
  });
  it('an exception day is written in full, capitalised', () => {
    expect(exceptionDayText('2025-03-24')).toBe('Lunes 24 de marzo, 2025');
    expect(exceptionDayText('24/03')).toBe('24/03');
  });
});

const resource: ResourceValues = { warehouseId: 'wh-centro', name: 'Box 2', description: 'Box', category: '', maxConcurrent: 1, linkedEmployeeId: '', commission: '12,5', attributes: [], isEnabled: true };

describe('what the resource and service forms send', () => {
  it.each([
    ['12,5', 12.5],
    ['12.5', 12.5],
    ['150', 100],
    ['0', 0],
    ['', undefined],
    ['abc', undefined],
  ])('commission "%s" → %s', (typed, read) => {
    expect(typedCommission(typed)).toBe(read);
  });
  it('a resource in its key order; an empty category, employee and attributes are left out; 0 is sent', () => {
    expect(Object.keys(resourceBody(resource))).toEqual(['warehouseId', 'name', 'description', 'maxConcurrent', 'commission', 'isEnabled']);
    expect(resourceBody({ ...resource, commission: '0' }).commission).toBe(0);
    expect(resourceBody({ ...resource, category: 'sala', linkedEmployeeId: 'emp-1', attributes: [{ title: 'Piso', description: '2' }] })).toMatchObject({ category: 'sala', linkedEmployeeId: 'emp-1', customAtribute: { Piso: '2' } });
  });
  const service: ServiceValues = { warehouseId: 'wh-centro', name: 'Corte', description: '', hasInitialPayment: false, initialPayment: '', price: '9.500,00', baseCost: '', hours: '0', minutes: '0', bufferTime: '', isEnabled: true, reservables: [{ reservableId: 'r1', commission: '' }] };
  it('a service: no deposit key without a deposit, 30 minutes for none, amounts as Argentine texts', () => {
    const body = serviceBody(service);
    expect(Object.keys(body)).toEqual(['warehouseId', 'name', 'description', 'hasInitialPayment', 'price', 'baseCost', 'serviceDuration', 'bufferTime', 'isEnabled', 'reservablesInfo']);
    expect(body).toMatchObject({ price: '9.500,00', baseCost: null, serviceDuration: 30, bufferTime: 0, reservablesInfo: [{ reservableId: 'r1', commission: 0 }] });
    expect(serviceBody({ ...service, hasInitialPayment: true, initialPayment: '2.000', hours: '1', minutes: '15' })).toMatchObject({ initialPayment: '2.000,00', serviceDuration: 75 });
  });
  it.each([
    ['8000.00', '8.000,00'],
    ['8.000,00', '8.000,00'],
    [2000, '2.000,00'],
    [null, ''],
  ])('a stored amount %s loads as %s', (stored, shown) => {
    expect(amountField(stored)).toBe(shown);
  });
});

describe('what the list filters ask', () => {
  it('resources: newest first, not removed, commission bounds read as percentages', () => {
    const params = restListParams(resourceOperators({ ...emptyResourceFilters, commissionFrom: '12,5', commissionTo: '50', shops: [{ id: 'a', name: 'A' }, { id: 'b', name: 'B' }] }), true, 1, 10);
    expect(params).toMatchObject({ sort_by: 'createdAt', sort_order: 'DESC', isRemoved: false, warehouseId: 'a,b', commissionFrom: 12.5, commissionTo: 50 });
  });
  it.each([
    ['yes', { initialPaymentFrom: 0 }],
    ['no', { initialPayment: 0 }],
  ] as const)('services with deposit "%s" ask %j', (deposit, asked) => {
    expect(restListParams(serviceOperators({ ...emptyServiceFilters, deposit }), true, 1, 10)).toMatchObject(asked);
  });
});

describe('reservations, slots and exceptions as sent', () => {
  it('a reservation in its key order, the custom price as a number only when typed', () => {
    const values = { warehouseId: 'wh', reservableId: 'r', serviceId: 's', client: { id: 'b', name: 'Ana' }, startReservation: '2025-03-17T10:00:00.000', endReservation: '2025-03-17T11:00:00.000', hasCustomDuration: false, customPrice: '' };
    const body = reservationBody(values);
    expect(Object.keys(body)).toEqual(['warehouseId', 'reservableId', 'serviceId', 'consumer', 'buyer', 'startReservation', 'endReservation', 'hasCustomDuration']);
    expect(body.buyer).toEqual({ id: 'b', name: 'Ana', email: '', lastName: '', identificationType: null, identificationNumber: null, userId: null });
    expect(reservationBody({ ...values, customPrice: '9.500,50' }).customPrice).toBe(9500.5);
  });
  const slot = { dayOfWeek: '1', startTime: '09:00', endTime: '12:00', maxConcurrent: '', effectiveFrom: '', effectiveTo: '', isEnabled: true };
  it.each([
    [{ startTime: '' }, 'Debe completar la hora de inicio y fin'],
    [{ startTime: '10:00', endTime: '10:00' }, 'La hora de inicio debe ser anterior a la hora de fin'],
    [{ dayOfWeek: '' }, 'Debe seleccionar un dia de la semana'],
    [{}, null],
  ])('a slot with %j: %s', (change, problem) => {
    expect(slotProblem({ ...slot, ...change })).toBe(problem);
  });
  it('an empty capacity is 1; a blocked day sends no times', () => {
    expect(slotBody('r', slot)).toMatchObject({ dayOfWeek: 1, maxConcurrent: 1, effectiveFrom: null });
    expect(exceptionBody('r', { date: '2025-03-24', type: 'blocked', startTime: '09:00', endTime: '11:00', maxConcurrent: '2', reason: '' })).toEqual({ reservableItemId: 'r', date: '2025-03-24', type: 'blocked' });
  });
  it('a policy without a charge type sends no charge', () => {
    const body = policyBody({ name: 'Estándar', rules: [{ hoursBeforeStart: '48', refundPercentage: '150' }], chargeType: '', chargeAmount: '10', isDefault: false });
    expect(body).toEqual({ name: 'Estándar', rules: [{ hoursBeforeStart: 48, refundPercentage: 100 }], isDefault: false });
  });
});

describe('reservations in the calendar', () => {
  const listed = (fields: Record<string, unknown>) => normaliseReservation({ id: 'r1', status: 'confirmed', startReservation: '2025-03-17T22:00:00', endReservation: '2025-03-17T23:00:00', serviceId: 's1', serviceName: 'Alquiler de cancha', reservableItemId: 'c1', reservableItemName: 'Cancha de pádel', warehouseId: 'wh', price: '12000.00', ...fields });
  it('a booking at "2025-03-17T22:00:00" is drawn on Monday at 22:00 and shown as 17/marzo/2025 22:00hs', () => {
    const [event] = reservationEvents([listed({})]);
    expect([event.start.getDay(), event.start.getHours(), event.end.getHours()]).toEqual([1, 22, 23]);
    expect(event.title).toBe('Alquiler de cancha — Cancha de pádel');
    expect(formatDate(readInstant('2025-03-17T22:00:00'), "dd/MMMM/yyyy HH:mm'hs'")).toBe('17/marzo/2025 22:00hs');
  });
  it('colours follow the services; an unreadable time is left out', () => {
    const events = reservationEvents([listed({}), listed({ id: 'r2', serviceId: 's2' }), listed({ id: 'r3' }), listed({ id: 'r4', startReservation: 'luego' })]);
    expect(events.map((event) => event.color)).toEqual(['#6366f1', '#8b5cf6', '#6366f1']);
  });
});
