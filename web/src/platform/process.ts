// Ends or restarts the program. A restart writes the settings first and starts
// a new process of the (possibly just updated) executable.

import { invoke } from './bridge';

export async function relaunch(): Promise<void> {
  await invoke('plugin:process|restart');
}

export async function exit(code = 0): Promise<void> {
  await invoke('plugin:process|exit', { code });
}
