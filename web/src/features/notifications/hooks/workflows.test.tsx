import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { useAuthStore, type NotificationMessage } from '@/services/session/auth-store';
import { getToasts, resetToastsForTests } from '@/lib/toast/toast-queue';
import { onProductWorkflowEnded } from '@/services/catalog/product-workflow-events';
import { useWorkflowRegistry, workflowRegistry } from '@/services/workflows/workflow-registry';
import { useWorkflowMutation, type WorkflowMutationOptions } from '@/services/workflows/use-workflow-mutation';
import { forgetHandledMessagesForTests, useCatalogWorkflowListener, useWorkflowsListener } from './use-workflows-listener';

const listKey = ['precios', 'b1'];

function setUp(options: Partial<WorkflowMutationOptions<unknown, void>> = {}) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const invalidated = vi.spyOn(client, 'invalidateQueries');
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const hook = renderHook(
    () => {
      useWorkflowsListener();
      useCatalogWorkflowListener();
      return useWorkflowMutation<unknown, void>({
        mutationFn: async () => ({ correlationIds: ['job-7', ''] }),
        queryKeysToInvalidate: [listKey],
        socketEventType: 'pricing.csv.processed',
        entityKeys: ['price-list-1'],
        toasts: { accepted: { title: 'Procesando precios' }, httpError: { title: 'Error', description: 'No se pudo enviar.' } },
        ...options,
      });
    },
    { wrapper },
  );
  return { client, invalidated, hook };
}

const socketMessage = (notificationId: string, type: string, payload: unknown, createdAt = new Date().toISOString()): NotificationMessage => ({
  notificationId,
  createdAt,
  notification: { type, payload, createdAt },
});

const titles = () => getToasts().map((entry) => `${entry.title}${entry.open ? '' : ' (closed)'}`);

describe('workflows', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
    vi.setSystemTime(new Date('2026-03-10T12:00:00Z'));
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    resetToastsForTests();
    forgetHandledMessagesForTests();
    useAuthStore.setState({ messages: [] });
    useWorkflowRegistry.setState({ workflows: {} });
  });
  afterEach(() => vi.useRealTimers());

  it('waits for the event naming its correlation id, then refreshes and tells the outcome', async () => {
    const { hook, invalidated } = setUp();
    await act(() => hook.result.current.mutateAsync());
    expect(Object.keys(useWorkflowRegistry.getState().workflows)).toEqual(['job-7']);
    expect(workflowRegistry.pending()[0]).toMatchObject({ correlationIds: ['job-7'], notBefore: Date.parse('2026-03-10T11:59:50Z') });
    expect(titles()).toEqual(['Procesando precios']);

    // An earlier run's event, and one for another job, leave it waiting.
    act(() => useAuthStore.getState().addMessage(socketMessage('n0', 'pricing.csv.processed', { jobId: 'job-7' }, '2026-03-10T11:59:00Z')));
    act(() => useAuthStore.getState().addMessage(socketMessage('n1', 'pricing.csv.processed', { jobId: 'job-70' })));
    expect(Object.keys(useWorkflowRegistry.getState().workflows)).toEqual(['job-7']);

    act(() =>
      useAuthStore.getState().addMessage(socketMessage('n2', 'pricing.csv.processed', { status: 'partial', successCount: 8, failedCount: 2, totalPrices: 10, jobs: ['job-7'] })),
    );
    expect(useWorkflowRegistry.getState().workflows).toEqual({});
    expect(getToasts()[0]).toMatchObject({ title: 'Actualización parcial', description: 'Se aplicaron 8 de 10 cambios. 2 fallaron.', variant: 'warning', duration: 7000 });
    expect(titles()).toContain('Procesando precios (closed)');
    expect(invalidated).toHaveBeenCalledWith({ queryKey: listKey, refetchType: 'all' });

    // The timer died with the workflow: no late warning.
    act(() => vi.advanceTimersByTime(200_000));
    expect(titles()).not.toContain('La actualización está tardando');
  });

  it('gives up after three minutes with the warning and a refresh', async () => {
    const { hook, invalidated } = setUp();
    await act(() => hook.result.current.mutateAsync());
    act(() => vi.advanceTimersByTime(179_999));
    expect(useWorkflowRegistry.getState().workflows).not.toEqual({});
    act(() => vi.advanceTimersByTime(1));
    expect(useWorkflowRegistry.getState().workflows).toEqual({});
    expect(getToasts()[0]).toMatchObject({
      title: 'La actualización está tardando',
      description: 'No recibimos confirmación del servidor. Refrescamos los datos por si acaso.',
      variant: 'warning',
      duration: 6000,
    });
    expect(titles()).toContain('Procesando precios (closed)');
    expect(invalidated).toHaveBeenCalledWith({ queryKey: listKey, refetchType: 'all' });
  });

  it('marks as pending the entities its variables name', async () => {
    const client = new QueryClient();
    const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
    const hook = renderHook(
      () =>
        useWorkflowMutation<unknown, string[]>({
          mutationFn: async () => ({ correlationIds: ['job-9'] }),
          queryKeysToInvalidate: [listKey],
          socketEventType: 'pricing.csv.processed',
          entityKeys: (ids) => ids.map((id) => `price:${id}`),
        }),
      { wrapper },
    );
    await act(() => hook.result.current.mutateAsync(['p1', 'p2']));
    expect(workflowRegistry.pending()[0].entityKeys).toEqual(['price:p1', 'price:p2']);
  });

  it('completes workflows without ids in the order they started', async () => {
    const { hook } = setUp({ mutationFn: async () => ({ fifoMatch: true }), toasts: {} });
    await act(() => hook.result.current.mutateAsync());
    act(() => vi.advanceTimersByTime(10));
    await act(() => hook.result.current.mutateAsync());
    const [first, second] = workflowRegistry.pending().sort((a, b) => a.startedAt - b.startedAt);
    expect(first.id).toMatch(/^fifo-pricing\.csv\.processed-\d+-[0-9a-z]{6}$/);
    act(() => useAuthStore.getState().addMessage(socketMessage('n1', 'pricing.csv.processed', { status: 'completed' })));
    expect(workflowRegistry.pending().map((entry) => entry.id)).toEqual([second.id]);
    expect(getToasts()[0]).toMatchObject({ title: 'Actualización completada', duration: 3500 });
  });

  it('registers nothing for an answer without ids, and rolls back a refused request', async () => {
    const { hook } = setUp({ mutationFn: async () => ({ ok: true }) });
    await act(() => hook.result.current.mutateAsync());
    expect(workflowRegistry.pending()).toEqual([]);
    expect(console.warn).toHaveBeenCalledWith(expect.stringContaining('[useWorkflowMutation] El mutationFn no devolvió correlationIds'));

    const refused = setUp({
      mutationFn: async () => {
        throw new Error('HTTP 500');
      },
      snapshotPreviousData: () => [[listKey, refused.client.getQueryData(listKey)]],
      applyOptimisticUpdate: () => refused.client.setQueryData(listKey, ['optimistic']),
    });
    refused.client.setQueryData(listKey, ['before']);
    await act(() => refused.hook.result.current.mutateAsync().catch(() => {}));
    expect(refused.client.getQueryData(listKey)).toEqual(['before']);
    expect(getToasts()[0]).toMatchObject({ title: 'Error', description: 'No se pudo enviar.', variant: 'destructive', duration: 6000 });
  });

  it("ends a product's attribute workflow for its listeners", () => {
    setUp();
    const ended = vi.fn();
    const stop = onProductWorkflowEnded('prd-1', ended);
    act(() => useAuthStore.getState().addMessage(socketMessage('c0', 'catalog.attribute_workflow.completed', { status: 'done' })));
    act(() => useAuthStore.getState().addMessage(socketMessage('c1', 'catalog.attribute_workflow.completed', { productId: 'prd-1', status: 'done', workflowType: 'attributes' })));
    act(() => useAuthStore.getState().addMessage(socketMessage('c2', 'catalog.attribute_workflow.completed', { productId: 'prd-2' })));
    expect(ended).toHaveBeenCalledTimes(1);
    expect(ended).toHaveBeenCalledWith(expect.objectContaining({ productId: 'prd-1', status: 'done', workflowType: 'attributes' }));
    stop();
  });
});
