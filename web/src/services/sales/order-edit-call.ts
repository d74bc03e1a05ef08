// One edit of an order as the core service takes it: the method, the path and
// the body, with an `isFailure` answer counted as a failure.

import { coreApiClient, unlessFailure } from '@/services/core-api-client';

export type EditCall = { method: 'POST' | 'PUT' | 'DELETE'; path: string; body?: unknown };

export async function runEdit({ method, path, body }: EditCall) {
  const answer = method === 'DELETE' ? await coreApiClient.delete(path) : method === 'POST' ? await coreApiClient.post(path, body) : await coreApiClient.put(path, body);
  return unlessFailure(answer.data);
}
