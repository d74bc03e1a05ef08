import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { CallFailure } from '@/lib/errors/failure';
import { BffClient } from '../bff-client';
import { usePaymentSetup } from './ecommerce-api';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));
vi.mock('../bff-client', () => ({ BffClient: { get: vi.fn() } }));

function wrapper({ children }: { children: ReactNode }) {
  const client = new QueryClient();
  return <QueryClientProvider client={client}>{children}</QueryClientProvider>;
}

describe('payment set-up of a shop', () => {
  it.each([
    ['HTTP 500 every time', new CallFailure('HTTP API error: HTTP 500 — {}', 'http_status', 500), 4],
    ['HTTP 404', new CallFailure('HTTP API error: HTTP 404 — {}', 'http_status', 404), 1],
    ['no connection', new CallFailure('HTTP request failed: connection refused', 'unreached'), 4],
  ])('%s is asked %i times in all', async (_case, failure, calls) => {
    const get = vi.mocked(BffClient.get);
    get.mockReset();
    get.mockRejectedValue(failure);
    const { result } = renderHook(() => usePaymentSetup('wh-1'), { wrapper });
    await waitFor(() => expect(result.current.isError).toBe(true), { timeout: 5000 });
    expect(get).toHaveBeenCalledTimes(calls);
    expect(get.mock.calls[0][0]).toEqual({ url: '/api/v1/integrations/payment/warehouses/wh-1/setup' });
  });

  it('reads a set-up without providers as an empty list', async () => {
    vi.mocked(BffClient.get).mockReset().mockResolvedValue({ data: {} });
    const { result } = renderHook(() => usePaymentSetup('wh-1'), { wrapper });
    await waitFor(() => expect(result.current.data).toEqual({ providers: [] }));
  });
});
