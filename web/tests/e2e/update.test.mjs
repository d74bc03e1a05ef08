// The update notice in the real window: a copy of the program, pointed (under
// automation) at a loopback update channel that offers a newer release signed
// with a key made for this run, shows the blocking notice; "Actualizar"
// installs the package over the copy and a new process of it takes over.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { chmodSync, copyFileSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeQuor, endProcess, instanceOwnerPid, openQuor, quorBinary, removeWhileWritten, waitForNewInstance } from './support/quor-window.mjs';
import { waitFor, windowWaitMs } from './support/page.mjs';

const run = promisify(execFile);
const byText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);

/** A release channel on loopback: the description of `release` for any version, and its package. */
function startUpdateChannel(release, packageBytes) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    if (request.url.startsWith('/update/')) {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      response.end(JSON.stringify({ ...release, url: `${origin()}/package` }));
    } else if (request.url === '/package') {
      response.writeHead(200, { 'Content-Type': 'application/octet-stream' });
      response.end(packageBytes);
    } else {
      response.writeHead(404).end();
    }
  });
  const origin = () => `http://127.0.0.1:${server.address().port}`;
  return new Promise((resolve) =>
    server.listen(0, '127.0.0.1', () => resolve({ origin: origin(), requests, close: () => server.close() })),
  );
}

describe('the update notice', () => {
  let scratch;
  let channel;
  let quor;
  let restartedPid;
  const copy = () => path.join(scratch, 'quor');

  before(async () => {
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-update-'));
    copyFileSync(quorBinary, copy());
    chmodSync(copy(), 0o755);
    // The new release: the same program with bytes of its own at the end, so
    // that the installed file can be told from the one it replaced.
    const packageFile = path.join(scratch, 'package');
    writeFileSync(packageFile, Buffer.concat([readFileSync(quorBinary), Buffer.from('\nQuor 9.9.9\n')]));
    const [publicKey, secretKey] = [path.join(scratch, 'key.pub'), path.join(scratch, 'key.sec')];
    await run('minisign', ['-G', '-W', '-p', publicKey, '-s', secretKey]);
    await run('minisign', ['-S', '-s', secretKey, '-m', packageFile, '-t', 'Quor 9.9.9']);
    const base64Of = (file) => readFileSync(file).toString('base64');
    channel = await startUpdateChannel(
      { version: '9.9.9', notes: 'Mejoras', pub_date: '2026-12-01T10:00:00Z', signature: base64Of(`${packageFile}.minisig`) },
      readFileSync(packageFile),
    );
    quor = await openQuor({
      binary: copy(),
      env: {
        QUOR_TEST_UPDATE_ENDPOINT: `${channel.origin}/update/{{target}}-{{arch}}/{{current_version}}`,
        QUOR_TEST_UPDATE_PUBKEY: base64Of(publicKey),
      },
    });
  });
  after(async () => {
    if (restartedPid) await endProcess(restartedPid);
    await closeQuor(quor);
    channel?.close();
    if (scratch) removeWhileWritten(scratch);
  });

  it("blocks the window with the newer release, and 'Actualizar' installs it and restarts", async () => {
    const { driver } = quor;
    await driver.get('app://localhost/__e2e/update');
    await driver.wait(until.elementLocated(byText('¡Hay una actualización disponible!')), windowWaitMs);
    await driver.findElement(byText('Actualiza a Quor v9.9.9 para continuar'));
    assert.match(channel.requests[0], /^\/update\/linux-[\w]+\/\d+\.\d+\.\d+$/);

    const firstPid = await instanceOwnerPid();
    const expected = readFileSync(path.join(scratch, 'package'));
    await driver.findElement(By.xpath('//button[normalize-space(.)="Actualizar"]')).click();
    await waitFor(() => readFileSync(copy()).equals(expected), 2 * windowWaitMs, 'the package installed over the copy');
    assert.ok(channel.requests.includes('/package'));
    restartedPid = await waitForNewInstance(firstPid);
    assert.ok(restartedPid, 'no new process took over');
    assert.equal(readFileSync(`/proc/${restartedPid}/cmdline`, 'utf8').split('\0')[0], copy());
  });
});
