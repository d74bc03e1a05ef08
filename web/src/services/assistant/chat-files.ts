// The bytes of a file the assistant generated in a conversation.

import { chatCredentials } from './chat-client';
import { chatHeaders, conversationFileUrl } from './chat-stream';

export type GeneratedFile = { fileId?: string; downloadUrl?: string };

/** The file's bytes: the assistant's own endpoint, else its downloadUrl without credentials. */
export async function generatedFileBytes(conversationId: string | null, file: GeneratedFile): Promise<Uint8Array> {
  if (conversationId && file.fileId) {
    try {
      const url = conversationFileUrl(conversationId, file.fileId);
      const response = await fetch(url, { headers: chatHeaders(url, await chatCredentials()) });
      if (response.ok) return new Uint8Array(await response.arrayBuffer());
    } catch {
      // The fallback below.
    }
  }
  if (!file.downloadUrl) throw new Error('Sin dirección de descarga');
  const response = await fetch(file.downloadUrl, { credentials: 'omit' });
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}
