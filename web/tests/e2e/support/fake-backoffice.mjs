// Starts the fake back office in this process on a free loopback port, so
// end-to-end tests never collide with `make run` or with each other.

import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { repoRoot } from './quor-window.mjs';

export async function startFakeBackOffice(options) {
  const { createBackOffice } = await import(pathToFileURL(path.join(repoRoot, 'fake-backoffice/src/server.mjs')).href);
  const backOffice = createBackOffice(options);
  const url = await backOffice.listen(0);
  return { backOffice, url, close: () => backOffice.close() };
}

/** Unwraps a bridge reply of an application command into its envelope. */
export function envelopeOf(reply) {
  if (!reply.ok) throw new Error(`bridge refused the call: ${reply.error}`);
  return JSON.parse(reply.value);
}

/** The data of a successful envelope; a failure envelope throws its message. */
export function dataOf(reply) {
  const envelope = envelopeOf(reply);
  if (envelope.error) throw new Error(envelope.error.message);
  return envelope.result?.data ?? null;
}
