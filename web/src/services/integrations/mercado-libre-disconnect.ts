// Ending the business's Mercado Libre connection.

import { publicApiRoot } from '@/lib/config';
import type { Navigate } from '@/platform/invoke-command';
import { invokeRenewing } from '@/services/session/renewing-command';

/**
 * A POST with the provider as its body, through the REST command, so it
 * carries the token and business id like every write; the credential-free
 * fetch would send a bare GET and take any answer for success.
 */
export function disconnectMercadoLibre(navigate?: Navigate): Promise<unknown> {
  return invokeRenewing('rest_post', { url: `${publicApiRoot}/v1/integrations/disconnect`, body: { provider: 'mercadolibre' }, headers: null }, navigate);
}
