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

/** Connected only on an answer that says `connected: true`; a failure or an empty answer is not connected. */
export async function readMercadoLibreStatus(): Promise<ProviderStatus> {
  try {
    const answer = await invokeCommand<{ connected?: unknown } | null>('fetch_veltrum_public', { url: mercadoLibreStatusUrl });
    return { connected: answer?.connected === true };
  } catch (error) {
    console.error('Error fetching integration status:', error);
    return { connected: false };
  }
}

// Under "integrations", so the OAuth hook's refresh after a connection reaches it.
export const mercadoLibreStatusKey = (businessId: string | undefined) => ['integrations', 'mercadolibre', 'status', businessId];

export function useMercadoLibreStatus() {
  const businessId = useBusinessId();
  return useQuery({ queryKey: mercadoLibreStatusKey(businessId), queryFn: readMercadoLibreStatus, staleTime: 5 * 60 * 1000, retry: 1 });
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
