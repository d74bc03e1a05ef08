// Answers the program's GTK save dialog as a user would: waits for the
// window of that title, types into its name field and presses Enter.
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

// `firstKey` places the cursor (select all, or go to the start of the
// proposed name), then `text` is typed and Enter saves.
async function typeAndSave(title, firstKey, text, failure) {
  const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--name', title], { timeout: 20000 }).catch(() => {
    throw new Error(`no save dialog "${title}" opened`);
  });
  const dialog = stdout.trim().split('\n')[0];
  // The dialog maps before its name field takes keys.
  await pause(1000);
  await run('xdotool', ['windowfocus', '--sync', dialog]);
  await run('xdotool', ['key', '--clearmodifiers', firstKey]);
  await run('xdotool', ['type', '--delay', '20', text]);
  await pause(SETTLE_AFTER_TYPING_MS);
  await run('xdotool', ['key', 'Return']);
  for (let waited = 0; waited < 5000; waited += 100) {
    if (!(await isShown(dialog))) return;
    await pause(100);
  }
  // A dialog left open would block the window, and with it the test's close.
  await run('xdotool', ['windowfocus', '--sync', dialog]);
  await run('xdotool', ['key', 'Escape']);
  throw new Error(failure);
}

/** `title` is a regular expression over window names, as xdotool takes it. */
export function answerSaveDialog(title, target) {
  return typeAndSave(title, 'ctrl+a', target, `the save dialog "${title}" did not take ${target}`);
}

/**
 * Saves under the name the dialog proposes: the folder is typed in front of
 * it, so the file lands as `folder/{proposed name}` and a test reads what the
 * dialog proposed from the file it finds. `folder` ends without "/".
 */
export function keepProposedName(title, folder) {
  return typeAndSave(title, 'Home', `${folder}/`, `the save dialog "${title}" did not save into ${folder}`);
}
