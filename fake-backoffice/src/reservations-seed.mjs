// Seed rows of the reservations: the demo shops' resources, services, weekly
// hours and exceptions, and the demo bookings, dated from the week holding
// `now` so that "this week" always has some.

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
