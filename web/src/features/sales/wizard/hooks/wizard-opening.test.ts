// @vitest-environment jsdom
// "Limpiar orden" against the wizard's own order store, the reads it starts
// from stubbed.

import { renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { countedLine } from '@/test/order-fixtures';
import { useWizardOpening } from './use-wizard-opening';
import { useWizardOrder } from './wizard-order';

const released = vi.hoisted(() => [] as string[]);
vi.mock('@/services/sales/line-reservations', () => ({
  releaseReservations: (store: { getState: () => { orderItems: { reservationId?: string | null }[] } }) =>
    store.getState().orderItems.forEach((line) => line.reservationId && released.push(line.reservationId)),
}));
vi.mock('@/services/promotions/promotion-reads', () => ({ useOffersInForce: () => ({ offers: [], query: { isSuccess: true, dataUpdatedAt: 1 } }) }));
vi.mock('@/services/sales/walk-in-client', () => ({ useWalkInClient: () => ({ client: undefined }) }));
vi.mock('./use-wizard-reads', () => ({ useSaleShops: () => ({ shops: [] }) }));

describe('"Limpiar orden"', () => {
  beforeEach(() => {
    released.length = 0;
    useWizardOrder.getState().resetCreateOrder();
    useWizardOrder.getState().addProduct(countedLine(100, 2, { reservationId: 'res-1' }));
  });

  it('empties an open cart and gives its stock back', () => {
    const { result } = renderHook(() => useWizardOpening(false));
    result.current();
    expect(released).toEqual(['res-1']);
    expect(useWizardOrder.getState().orderItems).toEqual([]);
  });

  it('leaves an order being sent alone: its lines and reservations are becoming the sale', () => {
    useWizardOrder.getState().setLoading(true);
    const { result } = renderHook(() => useWizardOpening(false));
    result.current();
    expect(released).toEqual([]);
    expect(useWizardOrder.getState().orderItems).toHaveLength(1);
    expect(useWizardOrder.getState().isLoading).toBe(true);
  });

  it('opens on a new order after one was created and left, without releasing its sold stock', () => {
    useWizardOrder.getState().setSuccess(true);
    renderHook(() => useWizardOpening(false));
    expect(useWizardOrder.getState().success).toBe(false);
    expect(useWizardOrder.getState().orderItems).toEqual([]);
    expect(released).toEqual([]);
  });

  it('resumes an open cart', () => {
    renderHook(() => useWizardOpening(false));
    expect(useWizardOrder.getState().orderItems).toHaveLength(1);
  });
});
