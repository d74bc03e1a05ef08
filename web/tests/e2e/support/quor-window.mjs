// Starts the real `quor` window under WebKitWebDriver and returns a
// selenium-webdriver session on it. The caller runs inside Xvfb and a session
// bus (see scripts/e2e.sh).

import { execFile, spawn } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { Builder } from 'selenium-webdriver';
import { Name as Command } from 'selenium-webdriver/lib/command.js';
import { windowWaitMs } from './page.mjs';
// Every process this file starts ends with it, however it ends.
import './owned-processes.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../../../..');
export const quorBinary = process.env.QUOR_BINARY ?? path.join(repoRoot, 'build/quor');

/**
 * A copy of the program alone in a folder of its own, with no web process
 * extension beside it: the window as it runs without one. `remove` deletes it.
 */
export function programAlone() {
  const folder = mkdtempSync(path.join(tmpdir(), 'quor-alone-'));
  const binary = path.join(folder, 'quor');
  copyFileSync(quorBinary, binary);
  return { binary, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

async function waitForServer(url, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    try {
      const response = await fetch(`${url}/status`);
      if (response.ok) return;
    } catch {
      // not up yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('WebKitWebDriver did not start');
}

/**
 * Opens the program. `env` is added to its environment (XDG_DATA_HOME is a
 * fresh directory unless given, so every run starts with an empty store);
 * `binary` runs another copy of the program (a test that installs an update
 * over it must not replace build/quor). `network` runs the window inside a
 * network namespace (support/network-namespace.mjs); `onOutput` gets what
 * the window and WebKitWebDriver write, which still goes to the test's own
 * output too.
 */
export async function openQuor({ env = {}, args = [], binary = quorBinary, network, onOutput } = {}) {
  const dataHome = mkdtempSync(path.join(tmpdir(), 'quor-e2e-'));
  const port = await freePort();
  const [driverFile, driverArgs] = (network?.command ?? ((file, argv) => [file, argv]))('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1']);
  const driverProcess = spawn(driverFile, driverArgs, {
    env: {
      ...process.env,
      XDG_DATA_HOME: dataHome,
      WEBKIT_DISABLE_COMPOSITING_MODE: '1',
      WEBKIT_DISABLE_DMABUF_RENDERER: '1',
      ...env,
    },
    stdio: ['ignore', onOutput ? 'pipe' : 'inherit', onOutput ? 'pipe' : 'inherit'],
  });
  if (onOutput) {
    for (const [from, to] of [[driverProcess.stdout, process.stdout], [driverProcess.stderr, process.stderr]]) {
      from.on('data', (chunk) => {
        to.write(chunk);
        onOutput(chunk.toString());
      });
    }
  }
  let driver;
  try {
    const serverUrl = `http://127.0.0.1:${network ? await network.reach(port) : port}`;
    await waitForServer(serverUrl, windowWaitMs);
    driver = await new Builder()
      .usingServer(serverUrl)
      .withCapabilities({
        browserName: 'Quor',
        'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] },
      })
      .build();
    retrySearchesOverStaleNodes(driver);
    answerResizesToTheRectItHas(driver);
    pollWaitsAsWaitForDoes(driver);
  } catch (error) {
    driverProcess.kill('SIGTERM');
    rmSync(dataHome, { recursive: true, force: true });
    throw error;
  }
  // Ends the session, which closes the window as a user would. The data
  // directory stays until `cleanup` so that a test can read what was written.
  const close = async () => {
    try {
      await driver.quit();
    } finally {
      driverProcess.kill('SIGTERM');
    }
  };
  const cleanup = () => removeWhileWritten(dataHome);
  return { driver, dataHome, close, cleanup, driverPid: driverProcess.pid };
}

/**
 * Removes a run's data folder. The program (or a copy a test restarted) may
 * still be saving its settings and web data for a moment after its session
 * ends. Node's own retries only try the last `rmdir` again, never the files
 * written meanwhile, so the whole removal starts over instead.
 */
export function removeWhileWritten(folder, tries = 40) {
  for (let attempt = 1; ; attempt += 1) {
    try {
      rmSync(folder, { recursive: true, force: true });
      return;
    } catch (error) {
      if (!['ENOTEMPTY', 'EBUSY'].includes(error.code) || attempt === tries) throw error;
      Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 100);
    }
  }
}

// WebKitWebDriver fails a whole search with "Stale element found when trying
// to create the node handle" when a matching node leaves the page while the
// search runs (React re-rendering a streamed answer, say), and at times with
// a bare "unknown error" that says nothing at all. A search has no effect on
// the page, so it is simply run again on the new nodes.
const searchRace = (error) => error.name === 'StaleElementReferenceError' || (error.name === 'WebDriverError' && !error.message);
function retrySearchesOverStaleNodes(driver) {
  const searches = new Set([Command.FIND_ELEMENT, Command.FIND_ELEMENTS, Command.FIND_CHILD_ELEMENT, Command.FIND_CHILD_ELEMENTS]);
  const execute = driver.execute.bind(driver);
  driver.execute = async (command) => {
    for (let attempt = 1; ; attempt += 1) {
      try {
        return await execute(command);
      } catch (error) {
        if (!searches.has(command.getName()) || !searchRace(error) || attempt === 5) throw error;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
  };
}

// WebKitWebDriver answers a change of the window's rect only a second later,
// even when the window already has that rect (Xvfb has no window manager to
// say the change is done, so it waits its full time for one). The window
// opens at 1200 x 800, the size nearly every file asks for first: a rect the
// window already has is answered with it, as the call would, and the window
// is left alone. A different rect still goes to the window.
function answerResizesToTheRectItHas(driver) {
  const execute = driver.execute.bind(driver);
  driver.execute = async (command) => {
    if (command.getName() !== Command.SET_WINDOW_RECT) return execute(command);
    const asked = command.getParameters();
    const current = await driver.manage().window().getRect();
    const same = ['x', 'y', 'width', 'height'].every((side) => asked[side] === undefined || asked[side] === null || asked[side] === current[side]);
    return same ? current : execute(command);
  };
}

// selenium's `driver.wait` looks again every 200 ms unless told otherwise, so
// each wait that does not find its element at once ends on average 100 ms
// after it is there; the waits look every 100 ms, as page.mjs's waitFor does.
// The bound of each wait stays its own.
function pollWaitsAsWaitForDoes(driver) {
  const wait = driver.wait.bind(driver);
  driver.wait = (condition, timeoutMs, message, pollMs = 100) => wait(condition, timeoutMs, message, pollMs);
}

/**
 * Calls a native command through the page's bridge events, as the page does.
 * Answers {id, ok, value|error}, with the value as JSON text for the tests to read.
 */
export function callBridge(driver, cmd, args = {}) {
  return driver.executeAsyncScript(
    `const [cmd, args, done] = arguments;
     const id = Math.floor(Math.random() * 1e9);
     // A whole table comes with its rows in pieces, then where they go, then the batch without them.
     let pieces = [];
     let plan = null;
     const onPiece = (event) => pieces.push(event.detail);
     const onPlan = (event) => { plan = { ...JSON.parse(event.detail), rows: pieces }; pieces = []; };
     const putBack = (read, { path, rows }) => {
       const all = rows.flatMap((piece) => JSON.parse('[' + piece + ']'));
       if (!path.length) return all;
       let holder = read;
       for (const step of path.slice(0, -1)) holder = holder[step];
       holder[path.at(-1)] = all;
       return read;
     };
     const onReply = async (event) => {
       // A large batch only says where it waits (one fetch from the app's scheme).
       let read = JSON.parse(event.detail);
       if (plan) read = putBack(read, plan);
       plan = null;
       const batch = Array.isArray(read) ? read
         : read.ids?.includes(id)
           ? JSON.parse((await Promise.all(read.fetch.map(async (part) => (await fetch(part, { cache: 'no-store' })).text()))).join(''))
           : [];
       const reply = batch.find((answer) => answer.id === id);
       if (!reply) return;
       window.removeEventListener('quor:ipc-reply', onReply);
       window.removeEventListener('quor:ipc-piece', onPiece);
       window.removeEventListener('quor:ipc-pieces', onPlan);
       done(reply.ok ? { ...reply, value: JSON.stringify(reply.value) } : reply);
     };
     window.addEventListener('quor:ipc-piece', onPiece);
     window.addEventListener('quor:ipc-pieces', onPlan);
     window.addEventListener('quor:ipc-reply', onReply);
     window.dispatchEvent(new CustomEvent('quor:ipc', { detail: JSON.stringify({ id, cmd, args }) }));`,
    cmd,
    args,
  );
}

/** The pid of the process that holds the program's name on the session bus. */
export async function instanceOwnerPid() {
  const { stdout } = await promisify(execFile)('dbus-send', [
    '--session', '--print-reply', '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus',
    'org.freedesktop.DBus.GetConnectionUnixProcessID', 'string:ar.com.quor.desktop',
  ]);
  return Number(stdout.trim().split(/\s+/).pop());
}

/** Waits until a process other than `previousPid` holds the name (a restart), and answers its pid. */
export async function waitForNewInstance(previousPid, timeoutMs = 2 * windowWaitMs) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    const pid = await instanceOwnerPid().catch(() => undefined);
    if (pid && pid !== previousPid) return pid;
    await new Promise((r) => setTimeout(r, 200));
  }
  return undefined;
}

/** Ends a program this test did not start (a restarted copy, say) and waits until it is gone. */
export async function endProcess(pid, timeoutMs = 10000) {
  const alive = () => {
    try {
      // A zombie holds its pid until reaped, but is gone for what it writes.
      return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${pid}/stat`, 'utf8'));
    } catch {
      return false;
    }
  };
  try {
    process.kill(pid, 'SIGTERM');
  } catch {
    return;
  }
  const deadline = Date.now() + timeoutMs;
  while (alive() && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
  if (alive()) process.kill(pid, 'SIGKILL');
}

// Before a picture: two animation frames, so the last change is painted and
// the transitions it starts (a colour on hover, a dialog fading in) are
// running; then those transitions' end, at most `boundMs` later. Endless
// animations (a spinner, a skeleton's pulse) are not waited for.
const transitionsBoundMs = 400;
const paintedAndStill = `
  const [boundMs, done] = arguments;
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const ending = document.getAnimations().filter((animation) => animation.playState === 'running' && animation.effect?.getComputedTiming().endTime !== Infinity);
    const bound = new Promise((resolve) => setTimeout(resolve, boundMs));
    Promise.race([Promise.all(ending.map((animation) => animation.finished.catch(() => {}))), bound]).then(() => done());
  }));`;

/**
 * Saves what the window shows as a PNG, read from the X display. WebDriver's
 * own screenshot never answers while the page holds an open WebSocket (the
 * bell's notification socket), so the picture is taken beside it.
 */
export async function screenshotWindow(driver, file) {
  await driver.executeAsyncScript(paintedAndStill, transitionsBoundMs);
  const { x, y, width, height } = await driver.manage().window().getRect();
  await promisify(execFile)('import', ['-window', 'root', '-crop', `${width}x${height}+${Math.max(x, 0)}+${Math.max(y, 0)}`, '+repage', file]);
}

/** Ends the WebDriver session, if one started, and removes the run's data folder. */
export async function closeQuor(quor) {
  if (quor?.driver) await quor.close().catch(() => {});
  quor?.cleanup();
}

/**
 * Runs a second `quor` with `args` (a deep link hands its URL to the running
 * window over the session bus and exits) and answers its exit code.
 */
export function launchQuor(args, env) {
  return new Promise((resolve) => {
    const child = spawn(quorBinary, args, { env: { ...process.env, ...env }, stdio: 'ignore' });
    const timer = setTimeout(() => child.kill('SIGKILL'), 2 * windowWaitMs);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolve(code);
    });
  });
}
