// What the wizard's first step says when a connection did not complete.

import { failureText } from '@/lib/errors/error-text';
import { failureLine } from '@/lib/errors/failure-sentence';
import { integrationAnswerText } from '@/services/integrations/bff-failure';
import { OAuthWaitEnded } from '../../use-mercadopago-oauth';

/**
 * "No pudimos completar la conexión: {why}": the hook's own Spanish reason for
 * ending the wait, or the failure table's text for a failed call (a lost
 * connection, an answer's code, what the integration's answer says); the
 * title alone for the provider's own error word or a failure nothing names.
 */
export function connectionFailureText(error: unknown): string {
  const lead = 'No pudimos completar la conexión';
  if (error instanceof OAuthWaitEnded) return error.end === 'provider_error' ? lead : failureLine(lead, error.message, '');
  return failureLine(lead, failureText(error, '', integrationAnswerText), '');
}
