// Saves through the program's GTK save dialog under the name it proposes: the
// folder is typed in front of the proposed name, which is left as it is, and
// Enter saves. The file then lands as `folder/{proposed name}`, so a test
// reads what the dialog proposed from the file it finds. Runs under Xvfb.

import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** `title` is a regular expression over window names, as xdotool takes it; `folder` ends without "/". */
export async function keepProposedName(title, folder) {
  const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--name', title], { timeout: 20000 }).catch(() => {
    throw new Error(`no save dialog "${title}" opened`);
  });
  const dialog = stdout.trim().split('\n')[0];
  // The dialog maps before its name field takes keys.
  await pause(1000);
  await run('xdotool', ['windowfocus', '--sync', dialog]);
  await run('xdotool', ['key', '--clearmodifiers', 'Home']);
  await run('xdotool', ['type', '--delay', '20', `${folder}/`]);
  // GTK looks at a typed name 200 ms after the last key; Enter before that is dropped.
  await pause(500);
  await run('xdotool', ['key', 'Return']);
  for (let waited = 0; waited < 5000; waited += 100) {
    const { stdout: shown } = await run('xdotool', ['search', '--onlyvisible', '--name', '.']).catch(() => ({ stdout: '' }));
    if (!shown.split('\n').includes(dialog)) return;
    await pause(100);
  }
  await run('xdotool', ['windowfocus', '--sync', dialog]);
  await run('xdotool', ['key', 'Escape']);
  throw new Error(`the save dialog "${title}" did not save into ${folder}`);
}
