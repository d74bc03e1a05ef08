// Opens http, https, mailto and tel URLs, and files the program saved, with
// the system's default program.

import { invoke } from './bridge';

export async function open(url: string): Promise<void> {
  await invoke('plugin:shell|open', { path: url });
}
