// Telling the messaging service that notifications were read.

import { markAllReadUrl } from '@/lib/config';
import { failureDescription } from '@/lib/errors/error-text';
import type { Navigate } from '@/platform/invoke-command';
import { invokeRenewing } from '@/services/session/renewing-command';
import { saysFailure } from '@/services/answer-failure';

// The service answers its body whatever the HTTP status, so a refusal comes
// back as data: one carrying an error (or saying it did not succeed) is a
// failure, not a success (services/answer-failure.ts).

/** A refusal that came back as data; `originalError` is the answer, as the error texts read it. */
export class MarkReadError extends Error {
  constructor(readonly originalError: unknown) {
    super('mark-all-as-read refused');
  }
}

/** Sends `mark_all_read` and answers the service's data as it came. */
export function sendMarkRead(userId: string, notificationIds: string[], navigate?: Navigate): Promise<unknown> {
  return invokeRenewing<unknown>('mark_all_read', { params: { userId, notificationIds }, boUrl: markAllReadUrl }, navigate);
}

/** Like `sendMarkRead`, but an answer carrying an error rejects with `MarkReadError`. */
export async function markRead(userId: string, notificationIds: string[], navigate?: Navigate): Promise<unknown> {
  const data = await sendMarkRead(userId, notificationIds, navigate);
  if (saysFailure(data)) throw new MarkReadError(data);
  return data;
}

export const markReadFailureSentence = 'No se pudo marcar como leídas las notificaciones.';

/** The toast text of a failed mark: the sentence, then the code's text when the answer had one. */
export function markReadFailureText(error: unknown): string {
  return failureDescription(markReadFailureSentence, error);
}
