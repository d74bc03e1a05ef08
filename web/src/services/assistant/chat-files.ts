// The bytes of a file the assistant generated in a conversation.

import { StalledCall } from '@/lib/call-limit';
import { limitedFetch } from '@/lib/limited-fetch';
import { chatCredentials } from './chat-client';
import { chatHeaders, conversationFileUrl } from './chat-stream';
import { openRenewing } from '../session/renewing-fetch';

export type GeneratedFile = { fileId?: string; downloadUrl?: string };

async function okBytes(url: string, init: RequestInit | ((token: string) => Promise<RequestInit>)): Promise<Uint8Array> {
  // The assistant's own endpoint carries the token, so a refusal takes the shared renewal.
  const answer = typeof init === 'function' ? await openRenewing(async (token) => limitedFetch(url, await init(token))) : await limitedFetch(url, init);
  if (!answer.response.ok) {
    answer.discard();
    throw new Error(`HTTP ${answer.response.status}`);
  }
  return answer.bytes();
}

/**
 * The file's bytes: the assistant's own endpoint, else its downloadUrl
 * without credentials. A call that stalled has spent the limit: the download
 * fails with it rather than waiting a second limit on the other address.
 */
export async function generatedFileBytes(conversationId: string | null, file: GeneratedFile): Promise<Uint8Array> {
  if (conversationId && file.fileId) {
    try {
      const url = conversationFileUrl(conversationId, file.fileId);
      return await okBytes(url, async (token) => ({ headers: chatHeaders(url, await chatCredentials(token)) }));
    } catch (error) {
      if (error instanceof StalledCall) throw error;
      // The fallback below.
    }
  }
  if (!file.downloadUrl) throw new Error('Sin dirección de descarga');
  return okBytes(file.downloadUrl, { credentials: 'omit' });
}
