// A desktop whose only program for PDF and CSV files (and, with `browser`,
// https links) is a stand-in that writes the path or address it was asked to
// open into a file, so that opening works under Xvfb (which has no viewer or
// browser) and can be checked. Pass `env` to openQuor; it leaves
// XDG_DATA_HOME, where the program keeps its store.

import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export function makeStandInDesktop({ browser = false } = {}) {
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
  // Links go to the stand-in as addresses (%u), files as paths (%f).
  writeFileSync(
    path.join(root, 'data', 'applications', 'recorder-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Recorder browser\nExec=${recorder} %u\nMimeType=x-scheme-handler/https;\n`,
  );
  const defaults = types.map((type) => `${type}=recorder.desktop`);
  if (browser) defaults.push('x-scheme-handler/https=recorder-browser.desktop');
  writeFileSync(path.join(root, 'config', 'mimeapps.list'), `[Default Applications]\n${defaults.join('\n')}\n`);
  return {
    env: {
      XDG_CONFIG_HOME: path.join(root, 'config'),
      XDG_DATA_DIRS: `${path.join(root, 'data')}:/usr/share`,
    },
    /** The paths and addresses the stand-in was asked to open, in order. */
    openedPaths: () => (existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : []),
    cleanup: () => rmSync(root, { recursive: true, force: true }),
  };
}
