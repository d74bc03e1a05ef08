// @vitest-environment jsdom
// The cart's reservations against a mocked core service, on a real order
// store and fake clocks.

import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createOrderStore } from '@/domain/sales/order-store';
import { countedLine } from '@/test/order-fixtures';
import { coreApiClient } from '../core-api-client';
import { cartReserveLogTexts } from './cart-reservations';
import { changeReservedQuantity, reserveLine } from './line-reservations';
import { useReservationRenewal } from './use-reservation-renewal';

vi.mock('../core-api-client', async (importOriginal) => {
  const real = await importOriginal<typeof import('../core-api-client')>();
  return { ...real, coreApiClient: { post: vi.fn(), put: vi.fn(), delete: vi.fn() } };
});

const T = Date.parse('2026-12-15T16:00:00.000Z');
const iso = (at: number) => new Date(at).toISOString();
const answer = (reservationId: string, expiresAt: number) => ({ data: { reservationId, expiresAt: iso(expiresAt) }, status: 201, headers: new Headers() });
const reserveCalls = () => vi.mocked(coreApiClient.post).mock.calls.filter(([path]) => path === '/ecommerce/pos/cart/reserve');

function storeWith(fields: Parameters<typeof countedLine>[2]) {
  const store = createOrderStore();
  store.getState().addProduct(countedLine(100, 2, { newId: 'n1', ...fields }));
  return store;
}

describe('reservation renewal', () => {
  beforeEach(() => {
    vi.useFakeTimers({ now: T });
    vi.mocked(coreApiClient.post).mockReset();
    vi.mocked(coreApiClient.put).mockReset();
  });
  afterEach(() => vi.useRealTimers());

  it('renews at T + 1 s, three times, and leaves the fourth expiry alone', async () => {
    let next = T;
    vi.mocked(coreApiClient.post).mockImplementation(async () => {
      next += 60_000;
      return answer(`r-${next}`, next);
    });
    const store = storeWith({ reservationId: 'r0', expiresAt: iso(T) });
    renderHook(() => useReservationRenewal(store));

    await act(() => vi.advanceTimersByTimeAsync(999));
    expect(reserveCalls()).toHaveLength(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(reserveCalls()).toHaveLength(1);
    expect(reserveCalls()[0][1]).toMatchObject({ inventoryId: 'i1', supplierId: 's1', quantity: 2 });

    await act(() => vi.advanceTimersByTimeAsync(10 * 60_000));
    expect(reserveCalls()).toHaveLength(3);
    expect(store.getState().orderItems[0]).toMatchObject({ renewalCount: 3, outOfStock: false });
  });

  it.each([
    ['created before its reservation expired', false],
    ['created while a renewal timer waited', true],
  ])('a sale %s reserves its sold units no more', async (_name, createdLater) => {
    vi.mocked(coreApiClient.post).mockResolvedValue(answer('r1', T + 600_000));
    const store = storeWith({ reservationId: 'r0', expiresAt: iso(T + 5_000) });
    if (!createdLater) store.getState().setSuccess(true);
    renderHook(() => useReservationRenewal(store));
    if (createdLater) {
      await act(() => vi.advanceTimersByTimeAsync(1000));
      store.getState().setSuccess(true);
    }
    await act(() => vi.advanceTimersByTimeAsync(60 * 60_000));
    expect(reserveCalls()).toHaveLength(0);
  });

  it('marks the line out of stock when a renewal fails, without showing anything', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.mocked(coreApiClient.post).mockRejectedValue(new Error('409'));
    const store = storeWith({ reservationId: 'r0', expiresAt: iso(T) });
    renderHook(() => useReservationRenewal(store));
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(store.getState().orderItems[0]).toMatchObject({ outOfStock: true, reservationId: null });
    expect(log).toHaveBeenCalledWith(cartReserveLogTexts.reserve, expect.any(Error));
  });

  it.each([['not-a-date'], [''], [null]])('schedules nothing for the expiry %j', async (expiresAt) => {
    const spy = vi.spyOn(globalThis, 'setTimeout');
    const store = storeWith({ reservationId: 'r0', expiresAt });
    renderHook(() => useReservationRenewal(store));
    await act(() => vi.advanceTimersByTimeAsync(5000));
    expect(spy).not.toHaveBeenCalled();
    expect(reserveCalls()).toHaveLength(0);
    spy.mockRestore();
  });

  it('sends a change of 2 to 3 units as quantity 3 with oldQuantity 2, and keeps the new reservation', async () => {
    vi.mocked(coreApiClient.put).mockResolvedValue(answer('r1', T + 600_000));
    const store = storeWith({ reservationId: 'r0', expiresAt: iso(T + 300_000) });
    changeReservedQuantity(store, store.getState().orderItems[0], 3);
    await vi.advanceTimersByTimeAsync(0);
    expect(coreApiClient.put).toHaveBeenCalledWith('/ecommerce/pos/cart/reserve/r0', expect.objectContaining({ quantity: 3, oldQuantity: 2, inventoryId: 'i1', supplierId: 's1' }));
    expect(store.getState().orderItems[0]).toMatchObject({ reservationId: 'r1', expiresAt: iso(T + 600_000) });
  });

  it('one cart speaks with one session id, and an answer for a removed line releases the reservation', async () => {
    let answerNow: (value: ReturnType<typeof answer>) => void = () => {};
    vi.mocked(coreApiClient.post).mockImplementation(() => new Promise((resolve) => (answerNow = resolve)));
    vi.mocked(coreApiClient.delete).mockResolvedValue({ data: {}, status: 200, headers: new Headers() });
    const store = storeWith({});
    const [line] = store.getState().orderItems;
    reserveLine(store, line);
    await vi.advanceTimersByTimeAsync(0);
    store.getState().setProducts([]);
    answerNow(answer('late', T + 600_000));
    await vi.advanceTimersByTimeAsync(0);
    expect(reserveCalls()).toHaveLength(1);
    expect((reserveCalls()[0][1] as { sessionId: string }).sessionId).toMatch(/^[0-9a-f-]{10}$/);
    expect(coreApiClient.delete).toHaveBeenCalledWith('/ecommerce/pos/cart/reserve/late');
  });

  it('a second scan while the first reservation is on its way updates it instead of reserving again', async () => {
    vi.mocked(coreApiClient.post).mockResolvedValue(answer('r1', T + 600_000));
    vi.mocked(coreApiClient.put).mockResolvedValue(answer('r1', T + 700_000));
    const store = storeWith({ quantity: 1, finalPrice: 100 });
    const [first] = store.getState().orderItems;
    reserveLine(store, first);
    store.getState().setProducts([{ ...first, quantity: 2 }]);
    changeReservedQuantity(store, first, 2);
    await vi.advanceTimersByTimeAsync(0);
    expect(reserveCalls().map(([, body]) => (body as { quantity: number }).quantity)).toEqual([1]);
    expect(coreApiClient.put).toHaveBeenCalledTimes(1);
    expect(coreApiClient.put).toHaveBeenCalledWith('/ecommerce/pos/cart/reserve/r1', expect.objectContaining({ quantity: 2, oldQuantity: 1 }));
    const [put] = vi.mocked(coreApiClient.put).mock.calls;
    expect((put[1] as { sessionId: string }).sessionId).toBe((reserveCalls()[0][1] as { sessionId: string }).sessionId);
  });
});
