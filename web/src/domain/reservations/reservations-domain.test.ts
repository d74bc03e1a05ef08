import { reservationLine } from '@/domain/sales/reservation-line';
import { colourByService, reservationTitle, serviceColours } from './calendar-events';
import { durationText, serviceMinutes } from './durations';
import { bookingSlug } from './slug';
import { offeredActions, paymentNotice, reservationSteps, statusLook } from './status-steps';
import { overlapsFullSlot, readFreeSlot, spanProblem, type FreeSlot } from './time-spans';
import { slotsByDay } from './weekly-hours';

describe('calendar events', () => {
  it('twelve services: the eleventh takes the first colour, the twelfth the second', () => {
    const ids = Array.from({ length: 12 }, (_, index) => `s${index + 1}`);
    const colours = colourByService(['s1', ...ids, 's1']);
    expect(colours.get('s11')).toBe(serviceColours[0]);
    expect(colours.get('s12')).toBe(serviceColours[1]);
    expect(colours.get('s3')).toBe(serviceColours[2]);
  });
  it.each([
    ['Corte', 'Ana', 'Corte — Ana'],
    ['Corte', undefined, 'Corte'],
    ['Corte', '', 'Corte'],
  ])('%s with %s is titled %s', (service, resource, title) => {
    expect(reservationTitle(service, resource)).toBe(title);
  });
});

describe('status steps', () => {
  it.each([
    ['desktop', 'requested', ['on-going']],
    ['desktop', 'confirmed', ['on-going']],
    [null, 'on-going', ['complete']],
    ['booking', 'requested', ['confirm']],
    ['booking', 'confirmed', ['on-going']],
    ['booking', 'delivered', []],
    ['desktop', 'canceled', []],
  ])('a %s reservation in %s offers %j', (channel, status, actions) => {
    expect(offeredActions(channel, status)).toEqual(actions);
  });
  it('a booking has four steps, a counter reservation three; the done ones follow the status', () => {
    expect(reservationSteps('booking').map((step) => step.label)).toEqual(['Solicitada', 'Confirmada', 'En curso', 'Terminada']);
    expect(reservationSteps('desktop').filter((step) => step.doneWhen.includes('on-going')).map((step) => step.label)).toEqual(['Solicitada', 'En curso']);
  });
  it.each([
    ['delivered', null, null],
    ['completed', null, 'La reserva debe estar terminada para poder pagar'],
    ['completed', 'ord-1', 'La reserva ya está paga'],
    ['delivered', 'ord-1', 'La reserva ya está paga'],
    ['on-going', null, 'La reserva debe estar terminada para poder pagar'],
  ])('%s with order %s: %s', (status, orderId, notice) => {
    expect(paymentNotice(status, orderId)).toBe(notice);
  });
  it('an unknown status shows its own text', () => {
    expect(statusLook('weird')).toEqual({ label: 'weird', badge: 'default' });
    expect(statusLook('canceled')).toEqual({ label: 'Cancelada', badge: 'destructive' });
  });
});

describe('custom spans beside a full slot', () => {
  const slots: FreeSlot[] = [
    { start: '21:00', end: '22:00', availableCapacity: 1, maxCapacity: 2 },
    { start: '22:00', end: '23:00', availableCapacity: 0, maxCapacity: 2 },
  ];
  it.each([
    ['21:30', '22:15', true],
    ['21:00', '22:00', false],
    ['22:30', '23:30', true],
    ['23:00', '23:30', false],
  ])('%s–%s warns: %s', (start, end, warns) => {
    expect(overlapsFullSlot(slots, start, end)).toBe(warns);
  });
  it.each([
    ['22:00', '22:00', 'La hora de fin debe ser posterior a la hora de inicio.'],
    ['22:00', '21:30', 'La hora de fin debe ser posterior a la hora de inicio.'],
    ['21:30', '22:15', null],
  ])('a typed span %s–%s: %s', (start, end, problem) => {
    expect(spanProblem(start, end)).toBe(problem);
  });
  it('reads either key pair of a free slot', () => {
    expect(readFreeSlot({ startTime: '09:00', endTime: '09:45', availableCapacity: 1, maxCapacity: 1 })).toEqual({ start: '09:00', end: '09:45', availableCapacity: 1, maxCapacity: 1 });
    expect(readFreeSlot({ start: 9 })).toBeNull();
  });
});

describe('durations and slugs', () => {
  it.each([
    [0, 0, 30],
    ['', '', 30],
    [-1, 0, 30],
    [1, 30, 90],
    [0, 45, 45],
  ])('%s h %s min is %s minutes', (hours, minutes, total) => {
    expect(serviceMinutes(hours, minutes)).toBe(total);
  });
  it.each([
    [45, '45 min.'],
    [60, '1 hs. 0 min.'],
    ['90', '1 hs. 30 min.'],
  ])('%s minutes read %s', (minutes, text) => {
    expect(durationText(minutes)).toBe(text);
  });
  it.each([
    ['Peluquería Centro', 'peluqueria-centro'],
    ['  ¡¡Cancha N° 2!!  ', 'cancha-n-2'],
    ['!!!', ''],
  ])('%s → %s', (name, slug) => {
    expect(bookingSlug(name)).toBe(slug);
  });
});

describe('weekly schedule', () => {
  it('groups the slots by day, Monday first and Sunday last', () => {
    const days = slotsByDay([
      { dayOfWeek: 0, startTime: '10:00' },
      { dayOfWeek: 1, startTime: '16:00' },
      { dayOfWeek: 1, startTime: '09:00' },
    ]);
    expect(days.map((day) => day.name)).toEqual(['Lunes', 'Martes', 'Miercoles', 'Jueves', 'Viernes', 'Sabado', 'Domingo']);
    expect(days[0].slots.map((slot) => slot.startTime)).toEqual(['09:00', '16:00']);
    expect(days[6].slots).toHaveLength(1);
  });
});

describe('charging a reservation', () => {
  it.each([
    ['8000.00', '2000.00', null, 6000],
    ['8000.00', '2000.00', '0.00', 6000],
    ['8000.00', '2000.00', undefined, 6000],
    ['1.500,50', 500, null, 1000.5],
    ['8000.00', '2000.00', '5500.00', 5500],
    ['1000.00', '2000.00', null, 0],
  ])('price %s less %s (remaining %s) charges %s', (price, initialPayment, remainingAmount, charged) => {
    const line = reservationLine({ id: 'r1', price, initialPayment, remainingAmount });
    expect([line.remainingAmount, line.finalPrice]).toEqual([charged, charged]);
  });
});
