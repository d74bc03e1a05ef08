// Connects a provider (Mercado Libre) through the web site and the system
// browser, and reacts to the provider's OAuth events while mounted.

import { useQueryClient } from '@tanstack/react-query';
import { useCallback, useEffect, useRef } from 'react';
import { onOAuthError, onOAuthSuccess, type OAuthSuccessPayload } from '@/platform/deep-link';
import { open } from '@/platform/shell';
import { useToast } from '@/ui/toast/use-toast';
import { webSiteUrl } from '@/lib/config';
import { oauthStartParams, oauthStartUrl, waitingDescription, type OAuthProvider } from './oauth-start';

export function useOAuthConnect(
  provider: OAuthProvider,
  businessId: string,
  onSuccess?: (payload: OAuthSuccessPayload) => void,
  onError?: (error: string) => void,
): { handleConnect: () => Promise<void> } {
  const { toast } = useToast();
  const queryClient = useQueryClient();
  // The listeners follow the provider and the callbacks only; the toast and
  // the cache are reached through a ref so a re-render does not resubscribe.
  const shared = useRef({ toast, queryClient });
  shared.current = { toast, queryClient };

  useEffect(() => {
    let active = true;
    const stops: (() => void)[] = [];
    const keep = (stop: () => void) => (active ? stops.push(stop) : stop());
    void onOAuthSuccess(provider, (payload) => {
      const { toast, queryClient } = shared.current;
      console.log('OAuth success:', payload);
      toast({
        title: 'Conexión exitosa',
        description: '¡Mercado Libre conectado exitosamente!',
        variant: 'success',
        duration: 5000,
      });
      void queryClient.invalidateQueries({ queryKey: ['integrations'] });
      void queryClient.invalidateQueries({ queryKey: ['business-config'] });
      onSuccess?.(payload);
    }).then(keep);
    void onOAuthError(provider, (payload) => {
      const { toast } = shared.current;
      console.error('OAuth error:', payload);
      toast({
        title: 'Error',
        description: `Ocurrió un error: ${payload.error}`,
        variant: 'destructive',
        duration: 5000,
      });
      onError?.(payload.error);
    }).then(keep);
    return () => {
      active = false;
      stops.forEach((stop) => stop());
    };
  }, [provider, onSuccess, onError]);

  const handleConnect = useCallback(async () => {
    try {
      const params = oauthStartParams(businessId, provider, Date.now());
      await open(oauthStartUrl(webSiteUrl, provider, params));
      toast({ title: 'Esperando autorización', description: waitingDescription(provider), variant: 'info' });
    } catch (error) {
      console.error('Failed to open OAuth URL:', error);
      toast({
        title: 'Error',
        description: 'Ocurrió un error al abrir el navegador',
        variant: 'destructive',
        duration: 5000,
      });
    }
  }, [businessId, provider, toast]);

  return { handleConnect };
}
