// Every end-to-end run ends: a file that hangs, one that no longer answers
// signals and one killed outright, each made here in a temporary folder with
// a short bound, each with a real window and a fake back office open. The
// run of scripts/e2e.sh ends soon after the bound, names the file, and leaves
// none of the file's processes (the file itself, which holds the fake back
// office, WebKitWebDriver and the window) running.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { after, describe, it } from 'node:test';
import { startTimeMs } from '../web/tests/e2e/support/processes.mjs';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const support = (name) => JSON.stringify(pathToFileURL(path.join(repoRoot, 'web/tests/e2e/support', name)).href);
const bound = 15;
const grace = 10;
const killedAtGrace = `did not end within ${grace} s of its ${bound} s bound`;

/** A test file that opens the window and the fake back office, writes their pids and start times, then does `then`. */
const hangingFile = (then) => `// e2e-timeout: ${bound}
import { writeFileSync } from 'node:fs';
import { it } from 'node:test';
import { startFakeBackOffice } from ${support('fake-backoffice.mjs')};
import { quorPid, startTimeMs } from ${support('processes.mjs')};
import { openQuor } from ${support('quor-window.mjs')};

it('opens the window and then never ends', async () => {
  await startFakeBackOffice();
  const { driverPid } = await openQuor();
  const pids = [process.pid, driverPid, quorPid(driverPid)];
  writeFileSync(process.env.HANGING_PIDS, JSON.stringify(pids.map((pid) => [pid, startTimeMs(pid)])));
  ${then}
});
`;

// `killed`: whether the runner had to be killed after the grace, or the
// file's own guard (its signal handler, its watchdog) ended everything first.
const cases = [
  { name: 'a test that never ends is ended at its bound', then: 'await new Promise(() => {});', killed: false },
  { name: 'a file that answers no signal is killed soon after its bound', then: 'Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0);', killed: true },
  // Its window still holds the runner's output pipe: the watchdog ends it.
  { name: 'a file killed outright takes its window with it', then: "process.kill(process.pid, 'SIGKILL');", killed: false },
];

/** Alive: the pid still names the process that started then, and it is no zombie. */
function alive([pid, startedMs]) {
  try {
    return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${pid}/stat`, 'utf8')) && startTimeMs(pid) === startedMs;
  } catch {
    return false;
  }
}

const withoutTestContext = ({ NODE_TEST_CONTEXT: _runner, ...env }) => env;

function runE2e(file, env) {
  return new Promise((resolve) => {
    const started = Date.now();
    const child = spawn('bash', [path.join(repoRoot, 'scripts/e2e.sh'), file], {
      cwd: repoRoot,
      // Without the mark of this runner, which makes a nested one skip its files.
      env: { ...withoutTestContext(process.env), ...env, QUOR_E2E_GRACE: String(grace) },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let output = '';
    child.stdout.on('data', (chunk) => (output += chunk));
    child.stderr.on('data', (chunk) => (output += chunk));
    child.on('close', (code) => resolve({ code, output, seconds: (Date.now() - started) / 1000 }));
  });
}

describe('scripts/e2e.sh ends every run', () => {
  const scratch = mkdtempSync(path.join(tmpdir(), 'quor-e2e-ends-'));
  after(() => rmSync(scratch, { recursive: true, force: true }));

  for (const [index, { name, then, killed }] of cases.entries()) {
    it(name, { timeout: (bound + grace + 120) * 1000 }, async () => {
      const file = path.join(scratch, `hanging-${index}.test.mjs`);
      const pidsFile = path.join(scratch, `pids-${index}.json`);
      writeFileSync(file, hangingFile(then));
      const { code, output, seconds } = await runE2e(file, { HANGING_PIDS: pidsFile });
      assert.notEqual(code, 0, output);
      assert.ok(seconds < bound + 60, `ended after ${seconds} s:\n${output}`);
      assert.match(output, new RegExp(`not ok \\d+ - ${file}`), 'the file named as failing');
      assert.equal(output.includes(killedAtGrace), killed, output);
      assert.ok(existsSync(pidsFile), `the window never opened:\n${output}`);
      const pids = JSON.parse(readFileSync(pidsFile, 'utf8'));
      assert.equal(pids.length, 3);
      assert.deepEqual(pids.filter(alive), [], 'none of the file, WebKitWebDriver and the window is left');
    });
  }
});
