import { QueryClient } from '@tanstack/react-query';
import { act, renderHook } from '@testing-library/react';
import { getToasts } from '@/lib/toast/toast-queue';
import { wrapperWith } from '@/test/query-wrapper';
import { useOptimisticMutation } from './use-optimistic-mutation';

describe('useOptimisticMutation', () => {
  it('puts the cache back exactly as the snapshot had it when the write fails', async () => {
    const client = new QueryClient();
    const key = ['brands', 'b1'];
    client.setQueryData(key, [{ id: 1, name: 'Arcor' }]);
    const { result } = renderHook(
      () =>
        useOptimisticMutation<unknown, string>({
          mutationFn: async () => {
            throw new Error('refused');
          },
          queryKeysToInvalidate: [key],
          snapshotPreviousData: () => [[key, client.getQueryData(key)]],
          applyOptimisticUpdate: (name) => client.setQueryData(key, (rows: unknown[] = []) => [...rows, { id: 2, name }]),
          toasts: { success: { title: 'ok' }, error: { title: 'Error', description: 'No se pudo' } },
        }),
      { wrapper: wrapperWith(client) },
    );
    await act(() => result.current.mutateAsync('Bagley').catch(() => {}));
    expect(client.getQueryData(key)).toEqual([{ id: 1, name: 'Arcor' }]);
    expect(getToasts()[0]).toMatchObject({ title: 'Error', variant: 'destructive', duration: 5000 });
  });
});
