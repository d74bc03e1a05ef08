import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import '@/platform/events';
import { CallFailure } from '@/lib/errors/failure';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { useMercadoPagoOAuth } from './use-mercadopago-oauth';
import { useOAuthConnect } from './use-oauth-connect';

const toast = vi.fn();
vi.mock('@/ui/toast/use-toast', () => ({ useToast: () => ({ toast }) }));
const open = vi.fn();
vi.mock('@/platform/shell', () => ({ open: (url: string) => open(url) }));

function emit(event: string, payload: unknown) {
  act(() => window.__QUOR_EVENTS__!.emit(event, payload));
}

function withQueries() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const invalidate = vi.spyOn(client, 'invalidateQueries');
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>{children}</QueryClientProvider>
  );
  return { wrapper, invalidate };
}

const flush = () => act(() => new Promise((r) => setTimeout(r, 0)));

beforeEach(() => {
  toast.mockReset();
  open.mockReset().mockResolvedValue(undefined);
});

describe('useOAuthConnect', () => {
  it('toasts, refreshes and calls back on the provider events while mounted', async () => {
    const { wrapper, invalidate } = withQueries();
    const onSuccess = vi.fn();
    const onError = vi.fn();
    const { unmount } = renderHook(() => useOAuthConnect('mercadolibre', 'b1', onSuccess, onError), { wrapper });
    await flush();

    const payload = { provider: 'mercadolibre', business_id: 'b1', params: { business_id: 'b1' } };
    emit('mercadolibre-oauth-success', payload);
    expect(onSuccess).toHaveBeenCalledWith(payload);
    expect(toast).toHaveBeenCalledWith({
      title: 'Conexión exitosa',
      description: '¡Mercado Libre conectado exitosamente!',
      variant: 'success',
      duration: 5000,
    });
    expect(invalidate).toHaveBeenCalledWith({ queryKey: ['integrations'] });
    expect(invalidate).toHaveBeenCalledWith({ queryKey: ['business-config'] });

    emit('mercadolibre-oauth-error', { provider: 'mercadolibre', error: 'access_denied', params: {} });
    expect(onError).toHaveBeenCalledWith('access_denied');
    expect(toast).toHaveBeenLastCalledWith({
      title: 'Error',
      description: 'Ocurrió un error: access_denied',
      variant: 'destructive',
      duration: 5000,
    });

    unmount();
    emit('mercadolibre-oauth-success', payload);
    emit('mercadopago-oauth-success', payload);
    expect(onSuccess).toHaveBeenCalledTimes(1);
  });

  it('follows new callbacks without calling the old ones', async () => {
    const { wrapper } = withQueries();
    const first = vi.fn();
    const second = vi.fn();
    const { rerender } = renderHook(({ cb }) => useOAuthConnect('mercadolibre', 'b1', cb), {
      wrapper,
      initialProps: { cb: first },
    });
    await flush();
    rerender({ cb: second });
    await flush();
    emit('mercadolibre-oauth-success', { provider: 'mercadolibre', business_id: null, params: {} });
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledTimes(1);
  });

  it('opens the start page in the browser, or says it could not', async () => {
    const { wrapper } = withQueries();
    const { result } = renderHook(() => useOAuthConnect('mercadolibre', 'b1'), { wrapper });
    await act(() => result.current.handleConnect());
    const url = new URL(open.mock.calls[0][0]);
    expect(url.pathname).toBe('/integrations/mercadolibre');
    expect(JSON.parse(atob(url.searchParams.get('params')!))).toMatchObject({ business_id: 'b1', provider: 'mercadolibre' });
    expect(toast).toHaveBeenLastCalledWith({
      title: 'Esperando autorización',
      description: 'Esperando autorización de Mercado Libre...',
      variant: 'info',
    });

    open.mockRejectedValueOnce('no browser');
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    await act(() => result.current.handleConnect());
    expect(logged).toHaveBeenCalledWith('Failed to open OAuth URL:', 'no browser');
    expect(toast).toHaveBeenLastCalledWith({
      title: 'Error',
      description: 'Ocurrió un error al abrir el navegador',
      variant: 'destructive',
      duration: 5000,
    });
    logged.mockRestore();
  });
});

describe('useMercadoPagoOAuth', () => {
  const accounts = [
    { userId: 7, connectedAt: '2026-01-01T00:00:00Z' },
    { userId: 8, connectedAt: '2026-02-01T00:00:00Z' },
  ];
  function setup(found: typeof accounts = accounts) {
    const api = {
      requestAuthUrl: vi.fn().mockResolvedValue('https://auth.mercadopago.com/x'),
      refreshUser: vi.fn().mockResolvedValue(undefined),
      fetchAccounts: vi.fn().mockResolvedValue(found),
    };
    const { wrapper, invalidate } = withQueries();
    const hook = renderHook(() => useMercadoPagoOAuth(api), { wrapper });
    return { api, invalidate, ...hook };
  }

  it('resolves a connect with the account the callback names', async () => {
    const { result, api, invalidate } = setup();
    await flush();
    // An event with no wait pending changes nothing.
    emit('mercadopago-oauth-success', { provider: 'mercadopago', business_id: 'b1', params: {} });
    expect(api.fetchAccounts).not.toHaveBeenCalled();

    let connection!: Promise<unknown>;
    await act(async () => {
      connection = result.current.connect({ branch: 's1' });
      await Promise.resolve();
    });
    await flush();
    expect(api.requestAuthUrl).toHaveBeenCalledWith({ branch: 's1' });
    expect(open).toHaveBeenCalledWith('https://auth.mercadopago.com/x');
    emit('mercadopago-oauth-success', { provider: 'mercadopago', business_id: 'b1', params: { user_id: '7' } });
    await expect(connection).resolves.toEqual({ account: accounts[0], params: { user_id: '7' } });
    expect(invalidate).toHaveBeenCalledWith({ queryKey: ['mp', 'status'] });
    expect(api.refreshUser).toHaveBeenCalled();
  });

  it('ends a wait by a new connect, the error event, cancel or unmounting', async () => {
    const { result, unmount } = setup();
    await flush();
    const start = async () => {
      let waiting!: Promise<unknown>;
      await act(async () => {
        waiting = result.current.connect({ branch: 's1' });
        waiting.catch(() => {});
      });
      await flush();
      // Wrapped: an async function returning the promise would wait for it.
      return { waiting };
    };
    const { waiting: first } = await start();
    const { waiting: second } = await start();
    await expect(first).rejects.toThrow('Reemplazado por nueva conexión');
    emit('mercadopago-oauth-error', { provider: 'mercadopago', error: 'access_denied', params: {} });
    await expect(second).rejects.toThrow('access_denied');
    const { waiting: third } = await start();
    emit('mercadopago-oauth-error', { provider: 'mercadopago', error: '', params: {} });
    await expect(third).rejects.toThrow('OAuth error');
    const { waiting: fourth } = await start();
    act(() => result.current.cancel());
    await expect(fourth).rejects.toThrow('Flujo OAuth cancelado');
    const { waiting: fifth } = await start();
    unmount();
    await expect(fifth).rejects.toThrow('Flujo OAuth cancelado');
  });

  it('says so when the new account is not in the list, or the address cannot be had', async () => {
    const { result, api } = setup([]);
    await flush();
    let waiting!: Promise<unknown>;
    await act(async () => {
      waiting = result.current.connect({ branch: 's1' });
      waiting.catch(() => {});
    });
    await flush();
    emit('mercadopago-oauth-success', { provider: 'mercadopago', business_id: 'b1', params: {} });
    await expect(waiting).rejects.toThrow(
      'Conexión completada pero no encontramos la cuenta nueva. Refrescá la página.',
    );

    // The failure's own text is never shown: the failure table's, else the screen's sentence.
    for (const [failure, description] of [
      [new Error('HTTP 500 — caído'), 'Ocurrió un error al generar la URL de autorización'],
      [new CallFailure("Couldn't connect to server", 'unreached'), getErrorMessage('CONNECTION_LOST')],
    ] as const) {
      api.requestAuthUrl.mockRejectedValueOnce(failure);
      await act(async () => {
        await expect(result.current.connect({ branch: 's1' })).rejects.toBe(failure);
      });
      expect(toast).toHaveBeenLastCalledWith({ title: 'Error', description, variant: 'destructive', duration: 5000 });
    }
    expect(result.current.isGeneratingUrl).toBe(false);
  });
});
