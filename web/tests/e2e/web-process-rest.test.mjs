// The window's web process is asked to give back what its page freed once the
// window rests: the program's extension, loaded into the web process, answers
// the rest's message after asking its engine for a collection (the start-up
// probe marks the answer). Without the extension the window works as before.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { openSignedIn, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { closeQuor, openQuor, programAlone } from './support/quor-window.mjs';
import { waitFor, windowWaitMs } from './support/page.mjs';

// The first rest comes 30 s after the last bridge call, answer or key.
const restWaitMs = 30_000 + 2 * windowWaitMs;

const probeMarks = (probe) => {
  try {
    return readFileSync(probe, 'utf8').split('\n').map((line) => line.split(' ')[0]);
  } catch {
    return [];
  }
};

describe('the web process at rest', () => {
  it('is asked to collect once the window rests, and its extension answers', async () => {
    const folder = mkdtempSync(path.join(tmpdir(), 'quor-rest-'));
    const probe = path.join(folder, 'probe');
    const { office, quor } = await openSignedIn({ route: '/notificaciones', env: { QUOR_STARTUP_PROBE: probe } });
    try {
      await waitFor(() => probeMarks(probe).includes('web-process-collected'), restWaitMs, 'the collection at rest');
    } finally {
      await closeQuor(quor);
      await office.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });

  it('runs without its extension', async () => {
    // Whatever of these started ends with the test, also when the next one fails to start.
    const alone = programAlone();
    let office;
    let quor;
    try {
      office = await startFakeBackOffice();
      quor = await openQuor({ binary: alone.binary });
      await signIn(quor.driver, office.url);
      await pointPageAt(quor.driver, office.url, '/notificaciones');
      const bell = 'return Boolean(document.querySelector(\'button[aria-label="Notificaciones"]\'))';
      await waitFor(() => quor.driver.executeScript(bell), windowWaitMs, 'the signed-in window');
    } finally {
      if (quor) await closeQuor(quor);
      await office?.close();
      alone.remove();
    }
  });
});
