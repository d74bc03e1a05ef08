// Answers the program's GTK save dialog as a user would: waits for the
// window of that title, types the full path of the file and presses Enter.
// Runs under Xvfb (scripts/e2e.sh), where xdotool reaches the dialog.

import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

/** `title` is a regular expression over window names, as xdotool takes it. */
export async function answerSaveDialog(title, target) {
  const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--name', title]);
  const dialog = stdout.trim().split('\n')[0];
  // The dialog maps before its name field takes keys.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await run('xdotool', ['windowfocus', '--sync', dialog]);
  await run('xdotool', ['key', '--clearmodifiers', 'ctrl+a']);
  await run('xdotool', ['type', '--delay', '20', target]);
  await run('xdotool', ['key', 'Return']);
}
