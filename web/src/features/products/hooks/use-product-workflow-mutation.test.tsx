import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { endProductWorkflow as socketEnd } from '@/services/catalog/product-workflow-events';
import { getToasts, resetToastsForTests } from '@/lib/toast/toast-queue';
import { isProductWorkflowPending, forgetProductWorkflows } from '../logic/product-workflow-store';
import { useProductWorkflowMutation, type ProductWorkflowConfig } from './use-product-workflow-mutation';

type Change = { productId: string; name: string };

function setUp(overrides: Partial<ProductWorkflowConfig<Change>> = {}) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const calls: string[] = [];
  const wrapper = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
  const hook = renderHook(
    () =>
      useProductWorkflowMutation<Change>({
        mutationFn: async ({ name }) => void calls.push(name),
        getProductId: (change) => change.productId,
        operationLabel: 'Agregando variante',
        pollPropagation: { queryKey: ['attributes', 'b1', 'p1'], check: () => false, delaysMs: [400] },
        queryKeysToInvalidate: [['products']],
        ...overrides,
      }),
    { wrapper },
  );
  return { hook, calls };
}

const descriptions = () => getToasts().map((toast) => toast.description);

describe('product workflows', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    resetToastsForTests();
    forgetProductWorkflows();
  });
  afterEach(() => vi.useRealTimers());

  it('runs three changes of one product in order, each after the end of the one before', async () => {
    const { hook, calls } = setUp();
    await act(async () => {
      for (const name of ['Color', 'Talle', 'Peso']) hook.result.current.mutate({ productId: 'p1', name });
    });
    expect(calls).toEqual(['Color']);
    expect(descriptions().filter((text) => text === 'Empezamos cuando termine el cambio anterior.')).toHaveLength(2);
    await act(async () => socketEnd({ productId: 'p1', payload: {} }));
    expect(calls).toEqual(['Color', 'Talle']);
    await act(async () => socketEnd({ productId: 'p1', payload: {} }));
    expect(calls).toEqual(['Color', 'Talle', 'Peso']);
    await act(async () => socketEnd({ productId: 'p1', payload: {} }));
    expect(isProductWorkflowPending('p1')).toBe(false);
  });

  it('warns at 30 s only when polling never confirmed the change', async () => {
    const slow = 'La operación está tardando más de lo esperado';
    const unconfirmed = setUp();
    await act(async () => unconfirmed.hook.result.current.mutate({ productId: 'p1', name: 'Color' }));
    await act(async () => void (await vi.advanceTimersByTimeAsync(30_000)));
    expect(getToasts().some((toast) => toast.title === slow)).toBe(true);
    expect(isProductWorkflowPending('p1')).toBe(false);

    resetToastsForTests();
    const confirmed = setUp({ pollPropagation: { queryKey: ['attributes', 'b1', 'p2'], check: () => true, delaysMs: [400] } });
    await act(async () => confirmed.hook.result.current.mutate({ productId: 'p2', name: 'Color' }));
    await act(async () => void (await vi.advanceTimersByTimeAsync(30_000)));
    expect(getToasts().some((toast) => toast.title === slow)).toBe(false);
  });

  it('a refused change restores its snapshot and lets the next one start', async () => {
    const restored = vi.fn();
    const { hook } = setUp({
      mutationFn: async () => {
        throw Object.assign(new Error('x'), { response: { status: 409, data: { message: 'WorkflowExecutionAlreadyStarted' } } });
      },
      snapshotPreviousData: () => {
        restored();
        return [];
      },
      toasts: { httpError: { description: 'Hubo un error al agregar la variante.' } },
    });
    await act(async () => hook.result.current.mutate({ productId: 'p3', name: 'Color' }));
    expect(restored).toHaveBeenCalledOnce();
    expect(isProductWorkflowPending('p3')).toBe(false);
    expect(descriptions()).toContain('Hubo un error al agregar la variante.');
  });
});
