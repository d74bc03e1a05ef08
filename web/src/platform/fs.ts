// Files the page reads and writes through the program. Paths are absolute and
// must lie in the user's home or temporary folder, or have been picked by the
// user in a dialog; the program refuses anything else.

import { invoke } from './bridge';
import { base64ToBytes, bytesToBase64 } from './base64';

export async function readFile(path: string): Promise<Uint8Array> {
  const encoded = await invoke<string>('plugin:fs|read_file', { path });
  return base64ToBytes(encoded);
}

/** Written whole or not at all: the old file stays until the new one is complete. */
export async function writeFile(path: string, data: Uint8Array): Promise<void> {
  await invoke('plugin:fs|write_file', { path, data: bytesToBase64(data) });
}

export function exists(path: string): Promise<boolean> {
  return invoke<boolean>('plugin:fs|exists', { path });
}
