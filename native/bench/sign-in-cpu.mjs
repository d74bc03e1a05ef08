// CPU share of the web process on the sign-in screen, focused, over 10 s:
// first standing open, then with the pointer moving over it (run by `make
// bench` through scripts/bench.sh, under Xvfb with the end-to-end tests'
// software rendering). QUOR_BINARY measures another build.

import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { pointPageAt, startFakeBackOffice } from '../../web/tests/e2e/support/fake-backoffice.mjs';
import { openQuor } from '../../web/tests/e2e/support/quor-window.mjs';
import { clockTicks, cpuTicks, processName, quorPid, tree } from '../../web/tests/e2e/support/processes.mjs';
import { focusWindow } from '../../web/tests/e2e/support/x-window.mjs';

const settleMs = 3000;
const windowMs = 10_000;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const office = await startFakeBackOffice();
const quor = await openQuor();
try {
  const { driver } = quor;
  await pointPageAt(driver, office.url, '/login');
  await driver.wait(async () => (await driver.executeScript('return document.querySelectorAll("canvas").length')) > 0, 15000);
  const pid = quorPid(quor.driverPid);
  await focusWindow(pid);
  const focused = await driver.executeScript('return document.hasFocus()');
  await pause(settleMs);

  const webProcesses = tree(pid).filter((child) => processName(child).startsWith('WebKitWebProc'));
  const busy = () => webProcesses.reduce((sum, child) => sum + cpuTicks(child), 0);
  const share = async (during) => {
    const before = busy();
    const started = Date.now();
    await during();
    return `${(((busy() - before) / clockTicks / ((Date.now() - started) / 1000)) * 100).toFixed(1)} % of a core`;
  };
  const standing = await share(() => pause(windowMs));
  const pointerMoving = await share(async () => {
    for (let step = 0; step < windowMs / 100; step += 1) {
      await promisify(execFile)('xdotool', ['mousemove', String(400 + (step % 40) * 10), String(300 + (step % 20) * 10)]);
      await pause(100);
    }
  });
  console.log(`web process CPU on the sign-in screen over ${windowMs / 1000} s (window focused: ${focused}):`);
  console.log(`  standing open: ${standing} (target < 5 %)`);
  console.log(`  pointer moving over it: ${pointerMoving}`);
} finally {
  await quor.close();
  quor.cleanup();
  await office.close();
}
