// The program's window on the X display, reached with xdotool as a user's
// keyboard reaches it (runs under Xvfb, scripts/e2e.sh).

import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

/** Gives the window of `pid` the keyboard focus and answers its X window id. */
export async function focusWindow(pid) {
  const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--pid', String(pid), '--name', 'Quor'], { timeout: 20000 });
  const window = stdout.trim().split('\n')[0];
  await run('xdotool', ['windowfocus', '--sync', window]);
  return window;
}

/** Types `text` into whatever has the focus, `keysPerSecond` keys a second. */
export async function typeKeys(text, keysPerSecond) {
  await run('xdotool', ['type', '--delay', String(Math.round(1000 / keysPerSecond)), text]);
}
