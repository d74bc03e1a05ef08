import { QueryClient } from '@tanstack/react-query';
import { act, renderHook } from '@testing-library/react';
import { invoke } from '@/platform/bridge';
import { getToasts, resetToastsForTests } from '@/lib/toast/toast-queue';
import { wrapperWith } from '@/test/query-wrapper';
import { restMutationBody, useRestMutation } from './use-rest-mutation';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

describe('restMutationBody', () => {
  it.each([
    [{ id: 'r1' }, ['id'], undefined],
    [{ id: 'r1', note: 'x' }, ['id'], { note: 'x' }],
    [{}, [], undefined],
    [null, [], undefined],
    [[1, 2], ['0'], [1, 2]],
    ['text', [], 'text'],
  ])('of %j without %j is %j', (variables, keys, expected) => {
    expect(restMutationBody(variables, keys)).toEqual(expected);
  });
});

describe('useRestMutation', () => {
  beforeEach(() => {
    resetToastsForTests();
    vi.mocked(invoke).mockReset();
  });

  it('builds the URL from the variables, sends no body and toasts the success', async () => {
    vi.mocked(invoke).mockResolvedValue({ error: null, result: { data: { ok: true } } });
    const onSuccess = vi.fn();
    const { result } = renderHook(
      () =>
        useRestMutation<unknown, { id: string }>({
          url: ({ id }) => `/api/v1/reservations/${encodeURIComponent(id)}/confirm`,
          urlParamKeys: ['id'],
          successMessage: 'Reserva confirmada',
          onSuccess,
        }),
      { wrapper: wrapperWith(new QueryClient()) },
    );
    await act(() => result.current.mutateAsync({ id: 'r/1' }));
    expect(vi.mocked(invoke)).toHaveBeenCalledWith('rest_post', { url: expect.stringMatching(/\/api\/v1\/reservations\/r%2F1\/confirm$/), body: null, headers: null, withoutBody: true });
    expect(onSuccess).toHaveBeenCalledWith({ ok: true });
    expect(getToasts()[0]).toMatchObject({ title: 'Éxito', description: 'Reserva confirmada', variant: 'success', duration: 3000 });
  });

  it.each([
    ['a native failure, never its wording', { error: { message: 'HTTP API error: HTTP 500', kind: 'http_status', status: 500 }, result: null }, 'Ocurrió un error al procesar la solicitud'],
    ['a write that got no answer', { error: { message: 'Empty reply from server', kind: 'unanswered_write' }, result: null }, 'Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.'],
    ['a 2xx answer that says it failed, with its message', { error: null, result: { data: { isFailure: true, message: 'El recurso ya existe' } } }, 'El recurso ya existe'],
  ])('toasts %s', async (_name, envelope, description) => {
    vi.mocked(invoke).mockResolvedValue(envelope);
    const { result } = renderHook(() => useRestMutation({ url: '/api/v1/x', method: 'DELETE' }), { wrapper: wrapperWith(new QueryClient()) });
    await act(() => result.current.mutateAsync({}).catch(() => {}));
    expect(getToasts().at(-1)).toMatchObject({ title: 'Error', description, variant: 'destructive' });
  });
});
