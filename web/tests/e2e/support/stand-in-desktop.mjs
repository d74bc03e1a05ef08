// A desktop whose only program for PDF and CSV files is a stand-in that
// writes the path it was asked to open into a file, so that opening a saved
// file works under Xvfb (which has no viewer) and can be checked. Pass `env`
// to openQuor; it leaves XDG_DATA_HOME, where the program keeps its store.

import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export function makeStandInDesktop() {
  const root = mkdtempSync(path.join(tmpdir(), 'quor-desktop-'));
  const opened = path.join(root, 'opened.txt');
  const recorder = path.join(root, 'recorder.sh');
  mkdirSync(path.join(root, 'data', 'applications'), { recursive: true });
  mkdirSync(path.join(root, 'config'), { recursive: true });
  writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
  chmodSync(recorder, 0o755);
  const types = ['application/pdf', 'text/csv'];
  writeFileSync(
    path.join(root, 'data', 'applications', 'recorder.desktop'),
    `[Desktop Entry]\nType=Application\nName=Recorder\nExec=${recorder} %f\nMimeType=${types.join(';')};\n`,
  );
  writeFileSync(
    path.join(root, 'config', 'mimeapps.list'),
    `[Default Applications]\n${types.map((type) => `${type}=recorder.desktop`).join('\n')}\n`,
  );
  return {
    env: {
      XDG_CONFIG_HOME: path.join(root, 'config'),
      XDG_DATA_DIRS: `${path.join(root, 'data')}:/usr/share`,
    },
    /** The paths the stand-in was asked to open, in order. */
    openedPaths: () => (existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : []),
    cleanup: () => rmSync(root, { recursive: true, force: true }),
  };
}
