// The window's figures as ratios to a bare WebKitGTK window (bare_webkit_floor),
// over alternating pairs of runs on the same display, so that they hold on a
// shared, noisy machine. Run by `make bench` (scripts/bench.sh) under Xvfb.
//
// Each pair runs the floor and the program one after the other (the order
// alternates from pair to pair), each started fresh, without WebDriver:
//  - start-up: process start to the page's first answered bridge call (floor:
//    to its first script message) and to the sign-in screen ready for input
//    (floor: its first painted frame), read from the programs' start-up probe;
//  - bridge round trip on the sign-in screen, in batches: an unknown command's
//    rejection and a real command (the app version) against the floor's raw
//    script-message round trip;
//  - proportional set size of the process tree (the program and every
//    WebKit child) at the sign-in screen, and its private memory (pages no
//    other process maps: what the tree itself costs the machine).
// Then the program signed in (through WebDriver, which runs outside the
// program's process tree) on the notifications page: its tree's size and the
// probe's round trips there, against the floor's of the same pair.
//
// QUOR_BENCH_PAIRS (default 7) sets the number of pairs; QUOR_BENCH_SMAPS=dir
// keeps the smaps listings of the last pair's processes. For a before/after
// comparison, QUOR_BINARY runs another build of the program in every run;
// QUOR_BENCH_PROGRAM only in the fresh runs (the signed-in runs, which use
// QUOR_BINARY or build/quor, are then left out, as they are with
// QUOR_BENCH_SIGNED_IN=0). Signed in, the tree is read again after the
// window's first rest (about 35 s more a pair; QUOR_BENCH_AT_REST=0 leaves it out).

import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { instanceOwnerPid, quorBinary as signedInBinary, repoRoot } from '../../web/tests/e2e/support/quor-window.mjs';
import { openSignedIn } from '../../web/tests/e2e/support/fake-backoffice.mjs';
import { tree } from '../../web/tests/e2e/support/processes.mjs';
import { printRatio } from './ratios.mjs';
import { clearConsoleForRest } from './screen-visits.mjs';

const pairs = Number(process.env.QUOR_BENCH_PAIRS ?? 7);
const smapsDir = process.env.QUOR_BENCH_SMAPS;
const floorBinary = path.join(repoRoot, 'build/native/bare_webkit_floor');
const quorBinary = process.env.QUOR_BENCH_PROGRAM ?? signedInBinary;
const withSignedIn = !process.env.QUOR_BENCH_PROGRAM && process.env.QUOR_BENCH_SIGNED_IN !== '0';
const readsAtRest = withSignedIn && process.env.QUOR_BENCH_AT_REST !== '0';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const nowUs = () => Number(process.hrtime.bigint() / 1000n); // CLOCK_MONOTONIC, as g_get_monotonic_time

function commandOf(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0')[0].split('/').pop();
  } catch {
    return '?';
  }
}

/** Proportional set size and private memory of the tree in kB, and each process's share. */
function pssOf(pid, keepAs) {
  let total = 0;
  let privateTotal = 0;
  const parts = [];
  for (const member of tree(pid)) {
    try {
      const rollup = readFileSync(`/proc/${member}/smaps_rollup`, 'utf8');
      const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(rollup)?.[1] ?? 0);
      const kb = field('Pss');
      total += kb;
      privateTotal += field('Private_Clean') + field('Private_Dirty');
      parts.push(`${commandOf(member)} ${(kb / 1024).toFixed(0)} MB`);
      if (keepAs && smapsDir) {
        mkdirSync(smapsDir, { recursive: true });
        writeFileSync(path.join(smapsDir, `${keepAs}-${commandOf(member)}-${member}.smaps`), readFileSync(`/proc/${member}/smaps`));
      }
    } catch {
      // gone, or a helper without a readable map
    }
  }
  return { kb: total, privateKb: privateTotal, parts };
}

function readProbe(file) {
  const moments = {};
  const values = {};
  if (!existsSync(file)) return { moments, values };
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const valued = /^([\w-]+)=(.*)$/.exec(line);
    if (valued) values[valued[1]] = Number(valued[2]);
    const moment = /^([\w-]+) (\d+)$/.exec(line);
    if (moment) moments[moment[1]] = Number(moment[2]);
  }
  return { moments, values };
}

async function stop(child) {
  if (child.exitCode !== null) return;
  const exited = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  await Promise.race([exited, sleep(5000)]);
  if (child.exitCode === null) child.kill('SIGKILL');
}

/** One fresh run of a program with the probe on: its moments, values and size. */
async function probedRun(binary, label, finished, keepSmaps) {
  const dir = mkdtempSync(path.join(tmpdir(), 'quor-bench-'));
  const probeFile = path.join(dir, 'probe');
  const started = nowUs();
  const child = spawn(binary, [], {
    env: { ...process.env, QUOR_STARTUP_PROBE: probeFile, XDG_DATA_HOME: dir },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  try {
    const deadline = Date.now() + 60000;
    let probe = readProbe(probeFile);
    while (!(finished in probe.moments)) {
      if (Date.now() > deadline || child.exitCode !== null) throw new Error(`${label}: no probe report (${JSON.stringify(probe)})`);
      await sleep(50);
      probe = readProbe(probeFile);
    }
    const memory = pssOf(child.pid, keepSmaps ? label : undefined);
    const since = (name) => (probe.moments[name] - started) / 1000;
    return { since, values: probe.values, memory };
  } finally {
    await stop(child);
    rmSync(dir, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  }
}

/** The program signed in, on the notifications page: its tree's size and a round trip there. */
async function signedInRun(keepSmaps) {
  const dir = mkdtempSync(path.join(tmpdir(), 'quor-bench-'));
  const probeFile = path.join(dir, 'probe');
  const { office, quor } = await openSignedIn({ route: '/notificaciones', env: { QUOR_STARTUP_PROBE: probeFile } });
  try {
    const { driver } = quor;
    await driver.wait(async () => (await driver.executeScript('return document.body.innerText')).includes('Notificaciones'), 20000);
    await sleep(1500);
    const pid = await instanceOwnerPid();
    const memory = pssOf(pid, keepSmaps ? 'signed-in' : undefined);
    // The probe measures in its own world, the page's way, as on the sign-in screen.
    await driver.executeScript("dispatchEvent(new CustomEvent('quor:probe-round-trips'))");
    const deadline = Date.now() + 60000;
    let probe = readProbe(probeFile);
    while (!('measured-signed-in' in probe.moments)) {
      if (Date.now() > deadline) throw new Error('signed in: no round trips from the probe');
      await sleep(100);
      probe = readProbe(probeFile);
    }
    // Once the window has rested (its first rest comes 30 s after the last call, and makes the web
    // process collect): what a user's window holds most of the time it stays signed in.
    let atRest = { kb: NaN, privateKb: NaN, parts: [] };
    if (readsAtRest) {
      await clearConsoleForRest(driver);
      const restDeadline = Date.now() + 120_000;
      while (!('web-process-collected' in readProbe(probeFile).moments) && Date.now() < restDeadline) await sleep(500);
      // The collection's rounds and the heap's trim take a few seconds after the mark.
      await sleep(5000);
      atRest = pssOf(pid);
    }
    return { memory, atRest, values: probe.values };
  } finally {
    await quor.close();
    quor.cleanup();
    await office.close();
    rmSync(dir, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  }
}

const rows = {
  firstCall: [],
  signInReady: [],
  unknownRoundTrip: [],
  versionRoundTrip: [],
  signedInUnknownRoundTrip: [],
  signedInVersionRoundTrip: [],
  memoryAtSignIn: [],
  memorySignedIn: [],
  privateAtSignIn: [],
  privateSignedIn: [],
  privateAtRest: [],
};
let lastParts = {};
for (let pair = 0; pair < pairs; pair++) {
  const last = pair === pairs - 1;
  const runFloor = () => probedRun(floorBinary, 'floor', 'done', last);
  const runQuor = () => probedRun(quorBinary, 'quor', 'measured-signin', last);
  let floor;
  let quor;
  if (pair % 2 === 0) {
    floor = await runFloor();
    quor = await runQuor();
  } else {
    quor = await runQuor();
    floor = await runFloor();
  }
  const signedIn = withSignedIn ? await signedInRun(last) : { memory: { kb: NaN, privateKb: NaN, parts: [] }, atRest: { kb: NaN, privateKb: NaN, parts: [] }, values: {} };
  const pairOf = (ours, theirs) => ({ ours, theirs });
  rows.firstCall.push(pairOf(quor.since('first-call'), floor.since('first-message')));
  rows.signInReady.push(pairOf(quor.since('signin-ready'), floor.since('first-paint')));
  const raw = floor.values['round-trip-raw-ms'];
  rows.unknownRoundTrip.push(pairOf(quor.values['round-trip-unknown-signin-ms'], raw));
  rows.versionRoundTrip.push(pairOf(quor.values['round-trip-version-signin-ms'], raw));
  rows.signedInUnknownRoundTrip.push(pairOf(signedIn.values['round-trip-unknown-signed-in-ms'], raw));
  rows.signedInVersionRoundTrip.push(pairOf(signedIn.values['round-trip-version-signed-in-ms'], raw));
  rows.memoryAtSignIn.push(pairOf(quor.memory.kb / 1024, floor.memory.kb / 1024));
  rows.memorySignedIn.push(pairOf(signedIn.memory.kb / 1024, floor.memory.kb / 1024));
  rows.privateAtSignIn.push(pairOf(quor.memory.privateKb / 1024, floor.memory.privateKb / 1024));
  rows.privateSignedIn.push(pairOf(signedIn.memory.privateKb / 1024, floor.memory.privateKb / 1024));
  rows.privateAtRest.push(pairOf(signedIn.atRest.privateKb / 1024, floor.memory.privateKb / 1024));
  lastParts = { floor: floor.memory.parts, quor: quor.memory.parts, signedIn: signedIn.memory.parts };
  process.stderr.write(`window pair ${pair + 1} of ${pairs} done\n`);
}

console.log(`\nThe window against a bare WebKitGTK window (${pairs} alternating pairs; ratio = ours / floor)`);
printRatio('start to first answered bridge call (floor: first message)', rows.firstCall, 'ms', 1.2);
printRatio('start to sign-in ready for input (floor: first paint)', rows.signInReady, 'ms', 1.5);
printRatio('bridge round trip, unknown command, sign-in screen', rows.unknownRoundTrip, 'ms', 1.5);
printRatio('bridge round trip, app version, sign-in screen', rows.versionRoundTrip, 'ms', 1.5);
if (withSignedIn) {
  printRatio('bridge round trip, unknown command, notifications page', rows.signedInUnknownRoundTrip, 'ms', 1.5);
  printRatio('bridge round trip, app version, notifications page', rows.signedInVersionRoundTrip, 'ms', 1.5);
}
printRatio('process tree PSS at the sign-in screen', rows.memoryAtSignIn, 'MB', 1.1);
if (withSignedIn) printRatio('process tree PSS signed in, notifications page', rows.memorySignedIn, 'MB', 1.2);
printRatio('process tree private memory at the sign-in screen', rows.privateAtSignIn, 'MB', 1.2);
if (withSignedIn) printRatio('process tree private memory signed in, notifications page', rows.privateSignedIn, 'MB', 1.5);
if (readsAtRest) printRatio("process tree private memory signed in, notifications page, after the window's first rest", rows.privateAtRest, 'MB', 1.5);
console.log(`  last pair, by process: floor ${lastParts.floor.join(', ')}; sign-in ${lastParts.quor.join(', ')}; signed in ${lastParts.signedIn.join(', ')}`);
