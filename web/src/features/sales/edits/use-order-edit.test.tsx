import { QueryClient, QueryClientProvider, useQuery } from '@tanstack/react-query';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { queryKeys } from '@/lib/query-keys';
import { coreApiClient } from '@/services/core-api-client';
import { useOrderEdit } from './use-order-edit';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const texts = { success: { title: 'ok', description: '' }, failure: { title: 'error', description: '' } };

afterEach(() => vi.restoreAllMocks());

describe('an order edit', () => {
  it('is done only once the order has been read again', async () => {
    vi.spyOn(coreApiClient, 'post').mockResolvedValue({ data: { ok: true }, status: 200, headers: new Headers() });
    const client = new QueryClient();
    let reads = 0;
    let answerRead: (value: number) => void = () => undefined;
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const { result } = renderHook(
      () => ({
        order: useQuery({ queryKey: [queryKeys.orders, 'o1'], queryFn: () => (reads++ === 0 ? 0 : new Promise<number>((resolve) => (answerRead = resolve))) }),
        edit: useOrderEdit(texts),
      }),
      { wrapper },
    );
    await waitFor(() => expect(result.current.order.isSuccess).toBe(true));

    let sent: Promise<unknown> = Promise.resolve();
    act(() => {
      sent = result.current.edit.send({ method: 'POST', path: '/orders/o1/items' });
    });
    await waitFor(() => expect(reads).toBe(2));
    expect(result.current.edit.isPending).toBe(true);

    let doneAfterRead = false;
    void sent.then(() => (doneAfterRead = client.getQueryData([queryKeys.orders, 'o1']) === 1));
    await act(async () => {
      answerRead(1);
      await sent;
    });
    expect(doneAfterRead).toBe(true);
    await waitFor(() => expect(result.current.edit.isPending).toBe(false));
  });
});
