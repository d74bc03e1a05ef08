// The page's own fetches that carry the access token (the assistant's bulk
// analysis and its stream, the chat's files): a 401 takes the one shared
// renewal and the call is opened once more with the new token, as every
// other client does. Nothing of a refused answer has been read, so opening
// again shows nothing twice.

import type { LimitedAnswer } from '@/lib/limited-fetch';
import { readSettingText } from '@/platform/settings-store';
import { renewalCount, renewedToken } from './token-renewal';

/**
 * Opens the call with the stored token and, when it is refused with a 401,
 * once more with the renewed one. The refused answer is handed back when no
 * renewal can be had (no refresh token; a refused renewal has already ended
 * the session), for the caller to report like any failed answer.
 */
export async function openRenewing(open: (token: string) => Promise<LimitedAnswer>): Promise<LimitedAnswer> {
  const sentAt = renewalCount();
  const answer = await open((await readSettingText('token')) ?? '');
  if (answer.response.status !== 401) return answer;
  let token: string | undefined;
  try {
    token = await renewedToken(sentAt);
  } catch {
    // Refused: the renewal deleted the credentials and ended the session.
  }
  if (!token) return answer;
  answer.discard();
  return open(token);
}
