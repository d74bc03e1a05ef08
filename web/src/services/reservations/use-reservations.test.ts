import { describe, expect, it } from 'vitest';
import { restListParams } from '../rest-list';
import { normaliseReservation, startingWithin } from './use-reservations';

const listed = {
  id: 'rsv-1',
  status: 'delivered',
  startReservation: '2025-03-14T10:00:00',
  endReservation: '2025-03-14T10:45:00',
  serviceId: 'srv-consulta',
  serviceName: 'Consulta nutricional',
  reservableItemId: 'ri-carolina',
  reservableItemName: 'Carolina Méndez',
  warehouseId: 'wh-palermo',
  price: '8000.00',
};

describe('reservation list items', () => {
  it.each([
    ['named only', listed, { id: 'srv-consulta', name: 'Consulta nutricional' }, { id: 'ri-carolina', name: 'Carolina Méndez' }],
    [
      'with their records',
      { ...listed, reservations_service: { id: 'srv-consulta', name: 'Consulta', duration: 45 }, reservations_reservable_item: { id: 'ri-carolina', name: 'Carolina' } },
      { id: 'srv-consulta', name: 'Consulta', duration: 45 },
      { id: 'ri-carolina', name: 'Carolina' },
    ],
  ])('get their service and resource as records when %s', (_, raw, service, resource) => {
    const item = normaliseReservation(raw);
    expect(item.reservations_service).toEqual(service);
    expect(item.reservations_reservable_item).toEqual(resource);
  });

  it.each([
    ['without an id', { ...listed, id: undefined }],
    ['with a price that is no amount', { ...listed, price: { value: 8000 } }],
    ['without a start', { ...listed, startReservation: null }],
  ])('refuse an item %s', (_, raw) => {
    expect(() => normaliseReservation(raw)).toThrow();
  });
});

describe('the reservations of a span', () => {
  it('asks for those starting from its first midnight up to the last second before its end, as wall times', () => {
    const week = startingWithin(new Date(2025, 2, 17), new Date(2025, 2, 24));
    expect(restListParams([week], false, 1, 10)).toEqual({ startReservationFrom: '2025-03-17T00:00:00', startReservationTo: '2025-03-23T23:59:59' });
  });
});
