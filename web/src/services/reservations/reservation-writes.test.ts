import { beforeEach, describe, expect, it, vi } from 'vitest';
import { BffClient } from '../bff-client';
import { saveReservationRecord } from './reservation-writes';

vi.mock('../bff-client', () => ({ BffClient: { post: vi.fn(), put: vi.fn() } }));

const navigate = vi.fn();

describe('a reservation record saved', () => {
  beforeEach(() => vi.clearAllMocks());

  it.each([
    ['services', 'srv/1', 'put', { url: '/api/v1/reservations/services/srv%2F1', body: { name: 'Corte' } }],
    ['services', undefined, 'post', { url: '/api/v1/reservations/services', body: { name: 'Corte' } }],
    ['slots', 'slot-1', 'put', { url: '/api/v1/reservations/availability-slots/slot-1', body: { name: 'Corte' } }],
    ['exceptions', undefined, 'post', { url: '/api/v1/reservations/availability-exceptions', body: { name: 'Corte' } }],
  ] as const)('save a %s record with id %s by %s', async (record, id, method, request) => {
    await saveReservationRecord(record, id, { name: 'Corte' }, navigate);
    expect(BffClient[method]).toHaveBeenCalledWith(request, navigate);
    expect(BffClient[method === 'put' ? 'post' : 'put']).not.toHaveBeenCalled();
  });
});
