// Connects a Mercado Pago account: asks the back office for the authorisation
// address, opens it in the system browser and waits for the callback event.
// At most one wait is pending; it ends by the success or error event, cancel,
// a new connect, or unmounting.

import { useQueryClient } from '@tanstack/react-query';
import { useCallback, useEffect, useRef, useState } from 'react';
import { onOAuthError, onOAuthSuccess } from '@/platform/deep-link';
import { open } from '@/platform/shell';
import { useToast } from '@/ui/toast/use-toast';
import { chooseConnectedAccount, type ConnectedAccount } from './choose-account';
import { mercadoPagoAccountsKey } from '@/services/integrations/mercado-pago';
import { integrationAnswerText } from '@/services/integrations/bff-failure';
import { failureText } from '@/lib/errors/error-text';

/** What the hook needs of the back office (the BFF client of the screens). */
export type MercadoPagoOAuthApi<Variables> = {
  /** POST /api/v1/integrations/oauth/auth-url (with the screen's retry rule); answers data.authUrl. */
  requestAuthUrl(variables: Variables): Promise<string>;
  /** GET /api/v1/auth/me, then loginSuccess with the user. */
  refreshUser(): Promise<void>;
  /** GET /api/v1/integrations/oauth/accounts: the member data of the answer. */
  fetchAccounts(): Promise<ConnectedAccount[]>;
};

export type MercadoPagoConnection = { account: ConnectedAccount; params: Record<string, string> };

type Wait = { resolve(value: MercadoPagoConnection): void; reject(reason: Error): void };

/**
 * How a wait ended without a failed call: cancelled (nothing to say), replaced by
 * a new connect, the new account missing from the list, or the provider's own
 * error word from the callback address (never shown: it is the provider's, not ours).
 */
export type WaitEnd = 'cancelled' | 'replaced' | 'account_missing' | 'provider_error';

/** A wait the hook itself ended: the screens judge it by `end`, never by its message. */
export class OAuthWaitEnded extends Error {
  constructor(
    message: string,
    readonly end: WaitEnd,
  ) {
    super(message);
    this.name = 'OAuthWaitEnded';
  }
}

const cancelled = () => new OAuthWaitEnded('Flujo OAuth cancelado', 'cancelled');


export function useMercadoPagoOAuth<Variables>(api: MercadoPagoOAuthApi<Variables>) {
  const { toast } = useToast();
  const queryClient = useQueryClient();
  const [isGeneratingUrl, setGeneratingUrl] = useState(false);
  const pending = useRef<Wait | null>(null);
  const apiRef = useRef(api);
  apiRef.current = api;
  const toastRef = useRef(toast);
  toastRef.current = toast;

  const takeWait = () => {
    const wait = pending.current;
    pending.current = null;
    return wait;
  };

  useEffect(() => {
    let active = true;
    const stops: (() => void)[] = [];
    const keep = (stop: () => void) => (active ? stops.push(stop) : stop());
    void onOAuthSuccess('mercadopago', async (payload) => {
      const wait = takeWait();
      if (!wait) return;
      const params = payload.params ?? {};
      void queryClient.invalidateQueries({ queryKey: ['mp', 'status'] });
      try {
        await apiRef.current.refreshUser();
      } catch (error) {
        console.error('Failed to refresh /me', error);
      }
      try {
        const accounts = await queryClient.fetchQuery({
          queryKey: mercadoPagoAccountsKey,
          queryFn: () => apiRef.current.fetchAccounts(),
          staleTime: 0,
        });
        const account = chooseConnectedAccount(accounts, params);
        if (!account) {
          wait.reject(new OAuthWaitEnded('Conexión completada pero no encontramos la cuenta nueva. Refrescá la página.', 'account_missing'));
          return;
        }
        wait.resolve({ account, params });
      } catch (error) {
        wait.reject(error instanceof Error ? error : new Error('No pudimos refrescar la lista de cuentas'));
      }
    }).then(keep);
    void onOAuthError('mercadopago', (payload) => {
      const wait = takeWait();
      wait?.reject(new OAuthWaitEnded(payload.error || 'OAuth error', 'provider_error'));
    }).then(keep);
    return () => {
      active = false;
      stops.forEach((stop) => stop());
      takeWait()?.reject(cancelled());
    };
  }, [queryClient]);

  const connect = useCallback(
    async (variables: Variables): Promise<MercadoPagoConnection> => {
      takeWait()?.reject(new OAuthWaitEnded('Reemplazado por nueva conexión', 'replaced'));
      let authUrl: string;
      setGeneratingUrl(true);
      try {
        authUrl = await apiRef.current.requestAuthUrl(variables);
      } catch (error) {
        toastRef.current({
          title: 'Error',
          description: failureText(error, 'Ocurrió un error al generar la URL de autorización', integrationAnswerText),
          variant: 'destructive',
          duration: 5000,
        });
        throw error;
      } finally {
        setGeneratingUrl(false);
      }
      await open(authUrl);
      return new Promise<MercadoPagoConnection>((resolve, reject) => {
        pending.current = { resolve, reject };
      });
    },
    [],
  );

  const cancel = useCallback(() => {
    takeWait()?.reject(cancelled());
  }, []);

  return { connect, cancel, isGeneratingUrl };
}
