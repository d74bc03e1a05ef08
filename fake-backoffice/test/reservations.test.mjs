import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

// Free slots go by the wall-clock texts: the zone the fake runs in must not move them.
const zones = ['UTC', 'America/Argentina/Buenos_Aires'];
const originalZone = process.env.TZ;

describe('reservations', () => {
  let office;
  let token;
  const bff = (method, path, body) => office.request(method, `/api/v1/reservations${path}`, { token, body });
  const tables = () => office.backOffice.data.tables;
  const slots = async (serviceId, reservableItemId, date) => {
    const answer = await bff('GET', `/available-slots?serviceId=${serviceId}&reservableItemId=${reservableItemId}&date=${date}`);
    assert.equal(answer.status, 200);
    return answer.body.map((slot) => `${slot.start} ${slot.availableCapacity}/${slot.maxCapacity}`);
  };
  const buyer = { id: 'buy-ana', name: 'Ana', email: 'ana.perez@correo.com.ar', lastName: 'Pérez', identificationType: 'dni', identificationNumber: '30123456', userId: null };
  const book = (fields) =>
    bff('POST', '', { warehouseId: 'wh-centro', reservableId: 'rsv-cancha-padel', serviceId: 'srv-cancha', consumer: buyer, buyer, hasCustomDuration: false, ...fields });
  const stored = (fields) =>
    tables().reservation_reservations.push({ id: `t-${Math.random()}`, businessId: 'biz-almacen', channel: 'desktop', warehouseId: 'wh-palermo', serviceId: 'srv-consulta', reservableItemId: 'ri-carolina', price: '8000.00', ...fields });

  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => {
    process.env.TZ = originalZone;
    return office.close();
  });

  for (const zone of zones) {
    describe(`free slots in ${zone}`, () => {
      beforeEach(() => {
        process.env.TZ = zone;
      });

      it('the employee resource on Tuesday: a start every 45 + 15 minutes while the consultation fits; taken ones counted, canceled ones not', async () => {
        assert.deepEqual(await slots('srv-consulta', 'ri-carolina', '2025-03-18'), ['09:00 1/1', '10:00 1/1', '11:00 1/1', '12:00 1/1', '16:00 1/1', '17:00 1/1', '18:00 1/1']);
        stored({ status: 'confirmed', startReservation: '2025-03-18T11:00:00', endReservation: '2025-03-18T11:45:00' });
        stored({ status: 'canceled', startReservation: '2025-03-18T16:00:00', endReservation: '2025-03-18T16:45:00' });
        assert.deepEqual(await slots('srv-consulta', 'ri-carolina', '2025-03-18'), ['09:00 1/1', '10:00 1/1', '11:00 0/1', '12:00 1/1', '16:00 1/1', '17:00 1/1', '18:00 1/1']);
      });

      it('a modified day offers its own span; a blocked day nothing', async () => {
        const modified = await bff('POST', '/availability-exceptions', { reservableItemId: 'ri-carolina', date: '2025-03-18', type: 'modified', startTime: '09:00', endTime: '11:00' });
        assert.equal(modified.status, 201);
        assert.deepEqual(await slots('srv-consulta', 'ri-carolina', '2025-03-18'), ['09:00 1/1', '10:00 1/1']);
        await bff('PUT', `/availability-exceptions/${modified.body.id}`, { reservableItemId: 'ri-carolina', date: '2025-03-18', type: 'blocked', startTime: '09:00', endTime: '11:00' });
        assert.deepEqual(await slots('srv-consulta', 'ri-carolina', '2025-03-18'), []);
        assert.equal(tables().reservation_availability_exceptions.find((row) => row.id === modified.body.id).startTime, null);
      });

      it('the court holds two at a time: a full slot refuses a third booking; the next day is untouched', async () => {
        for (const [from, to] of [['22:00', '23:00'], ['22:00', '23:00'], ['21:00', '22:00']]) {
          assert.equal((await book({ startReservation: `2025-03-17T${from}:00.000`, endReservation: `2025-03-17T${to}:00.000` })).status, 201);
        }
        assert.deepEqual(await slots('srv-cancha', 'rsv-cancha-padel', '2025-03-17'), ['19:00 2/2', '20:00 2/2', '21:00 1/2', '22:00 0/2']);
        const full = await book({ startReservation: '2025-03-17T22:00:00.000', endReservation: '2025-03-17T23:00:00.000' });
        assert.deepEqual([full.status, full.body.errorCode], [409, 'RESERVATION_CONFLICT']);
        // A typed span over the full slot is the page's warning, not a refusal.
        assert.equal((await book({ startReservation: '2025-03-17T22:30:00.000', endReservation: '2025-03-17T23:00:00.000', hasCustomDuration: true })).status, 201);
        assert.deepEqual(await slots('srv-cancha', 'rsv-cancha-padel', '2025-03-18'), ['19:00 2/2', '20:00 2/2', '21:00 2/2', '22:00 2/2']);
      });
    });
  }

  it('prices a new reservation from its custom price, else the service, less the deposit', async () => {
    const plain = await book({ startReservation: '2025-03-17T19:00:00.000', endReservation: '2025-03-17T20:00:00.000' });
    assert.deepEqual([plain.body.price, plain.body.initialPayment, plain.body.remainingAmount, plain.body.status], ['12000.00', '0.00', '12000.00', 'requested']);
    const custom = await book({ startReservation: '2025-03-17T20:00:00.000', endReservation: '2025-03-17T21:00:00.000', customPrice: 9500.5, initialPayment: '1.000,00' });
    assert.deepEqual([custom.body.price, custom.body.remainingAmount], ['9500.50', '8500.50']);
    assert.equal((await book({ startReservation: '2025-03-17T09:00:00.000', endReservation: '2025-03-17T10:00:00.000' })).status, 400);
  });

  it('lists only the reservations that start within the asked span, its ends included', async () => {
    stored({ id: 'span-before', startReservation: '2025-06-08T23:30:00', endReservation: '2025-06-08T23:59:00' });
    stored({ id: 'span-first', startReservation: '2025-06-09T00:00:00', endReservation: '2025-06-09T00:45:00' });
    stored({ id: 'span-last', startReservation: '2025-06-15T23:59:59', endReservation: '2025-06-15T23:59:59' });
    stored({ id: 'span-after', startReservation: '2025-06-16T00:00:00', endReservation: '2025-06-16T00:45:00' });
    const answer = await bff('GET', '?startReservationFrom=2025-06-09T00:00:00&startReservationTo=2025-06-15T23:59:59');
    assert.deepEqual(answer.body.data.map((row) => row.id).filter((id) => id.startsWith('span-')).sort(), ['span-first', 'span-last']);
    assert.equal(answer.body.total, 2);
  });

  it('moves a reservation through its three steps and refuses any other move', async () => {
    const { body: created } = await book({ startReservation: '2025-03-17T19:00:00.000', endReservation: '2025-03-17T20:00:00.000' });
    assert.equal((await bff('POST', `/${created.id}/complete`)).body.errorCode, 'RESERVATION_INVALID_STATUS');
    assert.equal((await bff('POST', `/${created.id}/confirm`)).body.status, 'confirmed');
    assert.equal((await bff('PUT', `/${created.id}/on-going`)).body.status, 'on-going');
    assert.equal((await bff('POST', `/${created.id}/confirm`)).status, 409);
    assert.equal((await bff('POST', `/${created.id}/complete`)).body.status, 'delivered');
    const detail = (await bff('GET', `/${created.id}`)).body;
    assert.deepEqual([detail.buyer.name, detail.reservations_service.name, detail.rel_warehouse.name], ['Ana', 'Alquiler de cancha', 'Local Centro']);
  });

  it('a sale that charges a reservation marks it paid by that order', async () => {
    const line = { reservationId: 'rsv-ana-consulta', warehouseId: 'wh-palermo', isGift: false, price: '8.000,00', initialPayment: '2.000,00', remainingAmount: '6.000,00', finalPrice: '6.000,00' };
    const order = { buyerId: 'buy-ana', warehouseId: 'wh-palermo', orderItems: null, reservationOrderItems: [line], total: '6.000,00' };
    const created = await office.request('POST', '/zelv-core/api/v1/order/orders/v2', { token, body: order });
    assert.equal(created.status, 201);
    const row = tables().reservation_reservations.find((entry) => entry.id === 'rsv-ana-consulta');
    assert.deepEqual([row.orderId, row.status], [created.body.id, 'completed']);
  });

  it('keeps the master data: one resource per employee, services with resources, a booking address once', async () => {
    const employeeId = tables().reservation_reservable_items.find((row) => row.id === 'ri-carolina').linkedEmployeeId;
    const again = await bff('POST', '/reservable-items', { warehouseId: 'wh-palermo', name: 'Otra', description: 'x', maxConcurrent: 1, linkedEmployeeId: employeeId });
    assert.deepEqual([again.status, again.body.errorCode], [409, 'DUPLICATE_ITEM']);
    const made = await bff('POST', '/reservable-items', { warehouseId: 'wh-centro', name: 'Box 2', description: 'Box', maxConcurrent: 1, commission: 12.5, isEnabled: true });
    assert.equal(made.status, 201);
    const service = await bff('POST', '/services', { warehouseId: 'wh-centro', name: 'Corte', description: '', hasInitialPayment: false, price: '9.500,00', baseCost: null, serviceDuration: 60, bufferTime: 0, isEnabled: true, reservablesInfo: [{ reservableId: made.body.id, commission: 0 }] });
    assert.deepEqual([service.status, service.body.price], [201, '9500.00']);
    assert.equal((await bff('POST', '/services', { ...service.body, reservablesInfo: [] })).status, 400);
    const listed = (await bff('GET', '/services?isRemoved=false&initialPaymentFrom=0')).body.data.map((row) => row.name);
    assert.deepEqual(listed.sort(), ['Consulta nutricional', 'Masaje descontracturante']);
    assert.equal((await bff('DELETE', `/reservable-items/${made.body.id}`)).status, 200);
    assert.ok(!(await bff('GET', '/reservable-items')).body.data.some((row) => row.id === made.body.id));

    const page = { warehouseId: 'wh-centro', name: 'Peluquería Centro', endpoint: 'peluqueria-centro', services: ['srv-masaje'] };
    assert.equal((await bff('POST', '/bookings', page)).status, 201);
    assert.equal((await bff('POST', '/bookings', page)).body.errorCode, 'DUPLICATE_ITEM');
    assert.equal((await bff('POST', '/cancellation-policies', { name: 'Estándar', rules: [{ hoursBeforeStart: 0, refundPercentage: 100 }], isDefault: false })).status, 201);
    assert.equal((await bff('POST', '/cancellation-policies', { name: 'Mala', rules: [{ hoursBeforeStart: 0, refundPercentage: 150 }] })).status, 400);
  });
});
