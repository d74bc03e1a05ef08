import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { callBridge, closeQuor, endProcess, instanceOwnerPid, launchQuor, openQuor, quorBinary, waitForNewInstance } from './support/quor-window.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';

const run = promisify(execFile);

// Records every native event the page receives, as the page's own listeners would see it.
const recordEvents = `
  const events = window.__QUOR_EVENTS__;
  window.__seen = [];
  const emit = events.emit;
  events.emit = (name, payload) => { window.__seen.push({ name, payload }); emit(name, payload); };`;

async function seenEvents(driver, count, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const seen = await driver.executeScript('return window.__seen');
    if (seen.length >= count || Date.now() > deadline) return seen;
    await new Promise((r) => setTimeout(r, 100));
  }
}


describe('plugins in the real window', () => {
  let quor;
  let scratch;
  before(async () => {
    quor = await openQuor();
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-plugins-'));
    await quor.driver.wait(until.elementLocated(By.css('#root *')), 15000);
  });
  after(async () => {
    await closeQuor(quor);
    rmSync(scratch, { recursive: true, force: true });
  });

  it('a second launch hands its OAuth link to the running window and ends', async () => {
    const { driver, dataHome } = quor;
    await driver.executeScript(recordEvents);
    const env = { XDG_DATA_HOME: dataHome };
    // "integrations" as the host is no integrations path: nothing reaches the page.
    assert.equal(await launchQuor(['quor://integrations/mercadopago/success?business_id=b0'], env), 0);
    assert.equal(
      await launchQuor(['quor:///integrations/mercadopago/success?business_id=b1&x=a+b&y=%C3%B1'], env),
      0,
    );
    assert.equal(await launchQuor(['quor://app/integrations/mercadolibre/error'], env), 0);
    const seen = await seenEvents(driver, 2);
    assert.deepEqual(seen, [
      {
        name: 'mercadopago-oauth-success',
        payload: { provider: 'mercadopago', business_id: 'b1', params: { business_id: 'b1', x: 'a b', y: 'ñ' } },
      },
      { name: 'mercadolibre-oauth-error', payload: { provider: 'mercadolibre', error: 'unknown_error', params: {} } },
    ]);
    // The key order of the payload is part of the contract.
    const raw = await driver.executeScript('return JSON.stringify(window.__seen[0].payload)');
    assert.match(raw, /^\{"provider":.*"business_id":.*"params":/);
  });

  it('a save dialog driven with xdotool picks the file the fs plugin then writes', async () => {
    const { driver } = quor;
    const target = path.join(scratch, 'reporte.csv');
    const answer = callBridge(driver, 'plugin:dialog|save', {
      options: { title: 'Guardar reporte', defaultPath: 'precios.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] },
    });
    await answerSaveDialog('Guardar reporte', target);
    const chosen = await answer;
    assert.equal(chosen.ok, true, chosen.error);
    assert.equal(JSON.parse(chosen.value), target);

    const written = await callBridge(driver, 'plugin:fs|write_file', {
      path: target,
      data: Buffer.from('código;precio\n1;10,50\n').toString('base64'),
    });
    assert.equal(written.ok, true, written.error);
    assert.equal(readFileSync(target, 'utf8'), 'código;precio\n1;10,50\n');
    const read = await callBridge(driver, 'plugin:fs|read_file', { path: target });
    assert.equal(Buffer.from(JSON.parse(read.value), 'base64').toString('utf8'), 'código;precio\n1;10,50\n');
  });

  it('answers the version and refuses what the window is not granted', async () => {
    const { driver } = quor;
    const version = await callBridge(driver, 'plugin:app|version');
    assert.equal(JSON.parse(version.value), '2.0.76');
    for (const cmd of ['plugin:window|set_title', 'plugin:deep-link|get_current', 'plugin:fs|size']) {
      const refused = await callBridge(driver, cmd, {});
      assert.equal(refused.error, `Command ${cmd} not allowed by ACL`);
    }
    const outside = await callBridge(driver, 'plugin:fs|read_file', { path: '/etc/hostname' });
    assert.equal(outside.ok, false);
    assert.match(outside.error, /^Command plugin:fs\|read_file not allowed by ACL: /);
  });

  it("shows the page's browser notifications on the desktop", async () => {
    const { driver } = quor;
    assert.equal(await driver.executeScript('return Notification.permission'), 'granted');
    await driver.executeScript("new Notification('Nuevo mensaje', { body: 'Pedido 42 listo' })");
    // dunst, the session's notification service here, is started by the bus on the first notice.
    const deadline = Date.now() + 10000;
    let shown = 0;
    while (Date.now() < deadline && shown === 0) {
      const counts = await Promise.all(
        ['displayed', 'waiting', 'history'].map((which) =>
          run('dunstctl', ['count', which]).then(({ stdout }) => Number(stdout.trim()), () => 0),
        ),
      );
      shown = counts.reduce((a, b) => a + b, 0);
      if (shown === 0) await new Promise((r) => setTimeout(r, 200));
    }
    assert.ok(shown > 0, 'no notification reached the notification service');
  });
});

describe('restart after an update', () => {
  it('writes the settings, starts the same program anew and ends the old one', async () => {
    const quor = await openQuor();
    let restartedPid;
    try {
      const { driver, dataHome } = quor;
      // A page that leaves the store alone: a signed-in screen would sign the made-up token out.
      await driver.get('app://localhost/__e2e/session');
      await driver.wait(until.elementLocated(By.css('#root *')), 15000);
      const firstPid = await instanceOwnerPid();
      await callBridge(driver, 'plugin:store|load', { path: 'settings.json' });
      await callBridge(driver, 'plugin:store|set', { path: 'settings.json', key: 'token', value: 't-9' });
      // The reply may never come: the window goes away with the process.
      driver.executeAsyncScript(
        `const done = arguments[0];
         window.dispatchEvent(new CustomEvent('quor:ipc', { detail: JSON.stringify({ id: 1, cmd: 'plugin:process|restart', args: {} }) }));
         setTimeout(done, 100);`,
      ).catch(() => {});
      restartedPid = await waitForNewInstance(firstPid);
      assert.ok(restartedPid && restartedPid !== firstPid, 'no new instance took over');
      const file = path.join(dataHome, 'ar.com.quor.desktop', 'settings.json');
      assert.equal(JSON.parse(readFileSync(file, 'utf8')).token, 't-9');
      const cmdline = readFileSync(`/proc/${restartedPid}/cmdline`, 'utf8').split('\0');
      assert.equal(cmdline[0], quorBinary);
    } finally {
      if (restartedPid) await endProcess(restartedPid);
      await closeQuor(quor);
    }
  });
});
