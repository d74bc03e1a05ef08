// Experiment: the bridge round trip on the sign-in screen measured by the
// start-up probe as the bench does (500 ms after the screen is ready), then
// again on the same screen once the backdrop has come to rest (after its 4 s
// fade-in). Usage (under Xvfb): node native/bench/sign-in-late-probe.mjs [runs]

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { openQuor } from '../../web/tests/e2e/support/quor-window.mjs';

const runs = Number(process.argv[2] ?? 3);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const values = (file) =>
  Object.fromEntries(
    readFileSync(file, 'utf8')
      .split('\n')
      .map((line) => /^([\w-]+)=(.*)$/.exec(line))
      .filter(Boolean)
      .map((m) => [m[1], Number(m[2])]),
  );

for (let run = 0; run < runs; run++) {
  const dir = mkdtempSync(path.join(tmpdir(), 'quor-late-'));
  const probe = path.join(dir, 'probe');
  const quor = await openQuor({ env: { QUOR_STARTUP_PROBE: probe } });
  try {
    const deadline = Date.now() + 60000;
    while (!('round-trip-version-signin-ms' in values(probe)) && Date.now() < deadline) await sleep(100);
    await sleep(6000);
    await quor.driver.executeScript("dispatchEvent(new CustomEvent('quor:probe-round-trips'))");
    while (!('round-trip-version-signed-in-ms' in values(probe)) && Date.now() < deadline + 30000) await sleep(100);
    const v = values(probe);
    console.log(
      `run ${run + 1}: early unknown ${v['round-trip-unknown-signin-ms']} version ${v['round-trip-version-signin-ms']}; ` +
        `at rest unknown ${v['round-trip-unknown-signed-in-ms']} version ${v['round-trip-version-signed-in-ms']} (ms)`,
    );
  } finally {
    await quor.close();
    quor.cleanup();
    rmSync(dir, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  }
}
