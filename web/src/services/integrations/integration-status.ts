// The connection status of both integrations, read by the configuration
// page's cards and by each integration's own page.

import { useQuery } from '@tanstack/react-query';
import { publicApiRoot } from '@/lib/config';
import { invokeCommand } from '@/platform/invoke-command';
import { BffClient } from '../bff-client';
import { useBusinessId } from '../session/auth-store';
import { withRetries } from './bff-failure';

export type ProviderStatus = { connected: boolean };
export type MercadoPagoStatus = { connected: boolean; accountsCount: number };

export const mercadoLibreStatusUrl = `${publicApiRoot}/v1/integrations/status?provider=mercadolibre`;

/** The failure of a status read whose answer does not say whether the account is connected. */
export const unknownStatusText = 'No se pudo saber si Mercado Libre está conectado.';

/**
 * Connected or not only as the answer says it (`connected` true or false). A
 * failed read, a cut one or an answer without the flag (a 500's body, null)
 * is a failure, shown with "Reintentar": calling it "No conectado" would offer
 * to connect an account that may well be connected.
 */
export async function readMercadoLibreStatus(): Promise<ProviderStatus> {
  const answer = await invokeCommand<{ connected?: unknown } | null>('fetch_veltrum_public', { url: mercadoLibreStatusUrl });
  if (typeof answer?.connected !== 'boolean') throw new Error(unknownStatusText);
  return { connected: answer.connected };
}

// Under "integrations", so the OAuth hook's refresh after a connection reaches it.
export const mercadoLibreStatusKey = (businessId: string | undefined) => ['integrations', 'mercadolibre', 'status', businessId];

export function useMercadoLibreStatus() {
  const businessId = useBusinessId();
  return useQuery({ queryKey: mercadoLibreStatusKey(businessId), queryFn: readMercadoLibreStatus, staleTime: 5 * 60 * 1000 });
}

export const mercadoPagoStatusKey = ['mp', 'status'] as const;

/** The member `data` of a BFF integrations answer. */
export function dataOf<T>(answer: { data?: T } | null | undefined): T | undefined {
  return answer?.data;
}

export function useMercadoPagoStatus() {
  return useQuery({
    queryKey: mercadoPagoStatusKey,
    queryFn: async () => {
      const status = dataOf(await withRetries(() => BffClient.get<{ data?: MercadoPagoStatus }>({ url: '/api/v1/integrations/oauth/status' })));
      return { connected: status?.connected === true, accountsCount: Number(status?.accountsCount) || 0 };
    },
    staleTime: 60_000,
    retry: false,
  });
}

/** "1 cuenta conectada", "2 cuentas conectadas". */
export const accountsText = (count: number) => `${count} ${count === 1 ? 'cuenta conectada' : 'cuentas conectadas'}`;
