// The export test page in the real window, as both save-dialog tests use it: a
// fake back office, a stand-in desktop (which records what the program opens),
// the window signed in on "/__e2e/export", and a scratch folder for the files
// the dialogs save. `close` ends all of it.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pointPageAt, signIn, startFakeBackOffice } from './fake-backoffice.mjs';
import { closeQuor, openQuor } from './quor-window.mjs';
import { makeStandInDesktop } from './stand-in-desktop.mjs';

export async function openExportHarness({ env = {}, scratchPrefix }) {
  const office = await startFakeBackOffice();
  const desktop = makeStandInDesktop();
  const quor = await openQuor({ env: { ...desktop.env, ...env } });
  const scratch = mkdtempSync(path.join(tmpdir(), scratchPrefix));
  const { user } = await signIn(quor.driver, office.url);
  const query = new URLSearchParams({ office: office.url, business: user.businessId });
  await pointPageAt(quor.driver, office.url, `/__e2e/export?${query}`);
  const close = async () => {
    await closeQuor(quor);
    desktop.cleanup();
    await office.close();
    rmSync(scratch, { recursive: true, force: true });
  };
  return { office, desktop, quor, scratch, user, close };
}
