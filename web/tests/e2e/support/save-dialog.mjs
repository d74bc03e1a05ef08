// Answers the program's GTK save dialog as a user would: waits for the
// window of that title, types the full path of the file and presses Enter.
// Runs under Xvfb (scripts/e2e.sh), where xdotool reaches the dialog.

import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A save dialog opened without a suggested name keeps "Guardar" insensitive
// until GTK has looked at the typed name, 200 ms after the last key; an Enter
// sooner than that is dropped. Waiting longer answers any dialog alike.
const SETTLE_AFTER_TYPING_MS = 500;

async function isShown(window) {
  const { stdout } = await run('xdotool', ['search', '--onlyvisible', '--name', '.']).catch(() => ({ stdout: '' }));
  return stdout.split('\n').includes(window);
}

/** `title` is a regular expression over window names, as xdotool takes it. */
export async function answerSaveDialog(title, target) {
  const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--name', title], { timeout: 20000 }).catch(() => {
    throw new Error(`no save dialog "${title}" opened`);
  });
  const dialog = stdout.trim().split('\n')[0];
  // The dialog maps before its name field takes keys.
  await pause(1000);
  await run('xdotool', ['windowfocus', '--sync', dialog]);
  await run('xdotool', ['key', '--clearmodifiers', 'ctrl+a']);
  await run('xdotool', ['type', '--delay', '20', target]);
  await pause(SETTLE_AFTER_TYPING_MS);
  await run('xdotool', ['key', 'Return']);
  for (let waited = 0; waited < 5000; waited += 100) {
    if (!(await isShown(dialog))) return;
    await pause(100);
  }
  // A dialog left open would block the window, and with it the test's close.
  await run('xdotool', ['windowfocus', '--sync', dialog]);
  await run('xdotool', ['key', 'Escape']);
  throw new Error(`the save dialog "${title}" did not take ${target}`);
}
