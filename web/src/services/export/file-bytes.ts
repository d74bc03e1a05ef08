// A file's bytes for the viewer: fetched within the size limit, a failed
// answer an error naming its status.

import { limitedFetch } from '@/lib/limited-fetch';

export async function fetchFileBytes(url: string, signal: AbortSignal): Promise<{ bytes: Uint8Array; type: string }> {
  const { response, bytes, discard } = await limitedFetch(url, { signal });
  if (!response.ok) {
    discard();
    throw new Error(`HTTP ${response.status}`);
  }
  return { bytes: await bytes(), type: response.headers.get('content-type') ?? '' };
}
