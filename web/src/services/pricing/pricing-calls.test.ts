import { beforeEach, describe, expect, it, vi } from 'vitest';
import { errorCodeOf } from '@/lib/errors/error-text';
import { coreApiClient } from '../core-api-client';
import * as calls from './pricing-calls';

vi.mock('../core-api-client', async (importOriginal) => {
  const real = await importOriginal<typeof import('../core-api-client')>();
  return { ...real, coreApiClient: { post: vi.fn(), put: vi.fn(), delete: vi.fn() } };
});

const ok = { data: { id: 'x' }, status: 200, headers: new Headers() };
const rule = { name: 'Vecinos', isActive: true, type: 'discount' as const, rate: 10 };

describe('pricing calls', () => {
  beforeEach(() => {
    for (const method of ['post', 'put', 'delete'] as const) vi.mocked(coreApiClient[method]).mockResolvedValue(ok);
  });

  it.each([
    ['a list', () => calls.createRetailList({ ...rule, buyers: ['b1'] }), 'post', '/pricing/price-list', { ...rule, buyers: ['b1'] }],
    ['a list switched off', () => calls.toggleRetailList({ id: 'l/1', ...rule }), 'put', '/pricing/price-list/l%2F1', { id: 'l/1', ...rule, isActive: false }],
    ['a plan switched on', () => calls.toggleRetailPlan({ id: 'p1', ...rule, isActive: false }), 'put', '/pricing/price-plan/p1', { id: 'p1', ...rule, isActive: true }],
    ['new plan clients only', () => calls.addPlanBuyers('p1', ['b3']), 'put', '/pricing/price-plan/p1/buyers', { buyers: ['b3'] }],
    ['a wholesale switch', () => calls.toggleWholesalePlan({ id: 'w1', name: 'Club', isActive: true }), 'put', '/pricing/price-wholesaler-plan/w1', { name: 'Club', isActive: false }],
  ])('sends %s', async (_, call, method, path, body) => {
    await call();
    expect(coreApiClient[method as 'post' | 'put']).toHaveBeenCalledWith(path, body);
  });

  it('removes with the ids encoded in the path', async () => {
    await calls.removePlanBuyer('p1', 'b 1');
    await calls.deleteCheckoutFee('cf#1');
    expect(coreApiClient.delete).toHaveBeenNthCalledWith(1, '/pricing/price-plan/p1/buyers/b%201');
    expect(coreApiClient.delete).toHaveBeenNthCalledWith(2, '/pricing/checkout-fees/cf%231');
  });

  it('fails on a 2xx answer that says isFailure, with its code for the screens', async () => {
    vi.mocked(coreApiClient.post).mockResolvedValue({ ...ok, data: { isFailure: true, code: 'DUPLICATE_ITEM' } });
    const failure = await calls.createCheckoutFee({ name: 'Efectivo', rate: 0, icon: 'LiaMoneyBillSolid', isElectronic: false, checkoutFeeMdId: 'md' }).catch((error) => error);
    expect(errorCodeOf(failure)).toBe('DUPLICATE_ITEM');
    vi.mocked(coreApiClient.post).mockResolvedValue({ ...ok, data: { isFailure: true } });
    expect(errorCodeOf(await calls.createRetailList({ ...rule, buyers: [] }).catch((error) => error))).toBe('UNKNOWN_ERROR');
  });
});
