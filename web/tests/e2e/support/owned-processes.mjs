// Every process an end-to-end file starts, and whatever those start in turn
// (WebKitWebDriver, the window, its web processes, Chromium for a PDF, a copy
// restarted after an update, xdotool), carries this file's mark in its
// environment: QUOR_E2E_OWNER, inherited through every spawn and exec. When
// the file exits, is interrupted, or is ended at its bound (node's test
// runner sends SIGTERM), every process with the mark is ended by its pid, so
// none outlives the file to hold the runner's output pipe open. A watchdog
// outside the file does the same when the file dies without running a
// handler (SIGKILL). The fake back office and the proxies run inside the
// file's own process and end with it.
//
// Imported for its effect by quor-window.mjs, so every file that opens a
// window is guarded.

import { spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { readdirSync, readFileSync } from 'node:fs';
import { constants } from 'node:os';

const markName = 'QUOR_E2E_OWNER';
export const ownerMark = randomUUID();
process.env[markName] = ownerMark;

/** The processes (other than this one) whose environment holds `name`=`value`; zombies hold none. */
export function pidsMarked(value = ownerMark, name = markName) {
  const entry = `${name}=${value}`;
  const pids = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name) || Number(name) === process.pid) continue;
    try {
      if (readFileSync(`/proc/${name}/environ`, 'latin1').split('\0').includes(entry)) pids.push(Number(name));
    } catch {
      // gone, or another user's
    }
  }
  return pids;
}

function signalMarked(signal) {
  for (const pid of pidsMarked()) {
    try {
      process.kill(pid, signal);
    } catch {
      // gone meanwhile
    }
  }
}

// On a signal the children get a moment to end (the window saves its
// settings); at exit nothing can wait, so they are killed.
let ending = false;
async function endOn(signal) {
  if (ending) return;
  ending = true;
  signalMarked('SIGTERM');
  const deadline = Date.now() + 2000;
  while (pidsMarked().length && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 100));
  process.exit(128 + constants.signals[signal]);
}
for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) process.on(signal, () => endOn(signal));
process.on('exit', () => signalMarked('SIGKILL'));

// The watchdog reads its standard input, a pipe from this process, until it
// closes: that is this process's end, however it came. It then kills what
// still holds the mark. It runs in a session of its own and carries none of
// the run's marks, so neither a signal to the file's group nor a sweep of
// the file's processes ends it before it has done its own.
const unmarked = Object.fromEntries(Object.entries(process.env).filter(([name]) => !name.startsWith('QUOR_E2E_')));
const watchdog = spawn(
  '/bin/sh',
  [
    '-c',
    `cat >/dev/null
     grep -lsxzF "$1" /proc/[0-9]*/environ | sed 's#^/proc/\\([0-9]*\\)/environ$#\\1#' | xargs -r kill -KILL 2>/dev/null`,
    'quor-e2e-watchdog',
    `${markName}=${ownerMark}`,
  ],
  { detached: true, stdio: ['pipe', 'ignore', 'ignore'], env: unmarked },
);
watchdog.unref();
watchdog.stdin.unref();
watchdog.stdin.on('error', () => {});
