// The sign-in against a server whose certificate the program cannot verify
// (signed by a CA of this test's own, which no trust store holds): the form
// says so in the failure table's words, not "Hubo un problema, intente más
// tarde", and the server receives no request.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { pointPageAt } from './support/fake-backoffice.mjs';
import { waitFor } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const certificateText =
  'No se pudo verificar el certificado del servidor, así que no se envió nada. Revisá que la fecha y la hora de la computadora sean correctas y, si la red usa un proxy, que no intercepte las conexiones seguras.';

/** An HTTPS server on loopback with a self-signed certificate; counts the requests that reach it. */
async function untrustedServer() {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'quor-untrusted-'));
  execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', `${dir}/key.pem`, '-out', `${dir}/cert.pem`, '-days', '2', '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'], { stdio: 'ignore' });
  const server = { requests: 0 };
  server.https = https.createServer({ key: readFileSync(`${dir}/key.pem`), cert: readFileSync(`${dir}/cert.pem`) }, (request, response) => {
    server.requests += 1;
    response.writeHead(500).end();
  });
  await new Promise((resolve) => server.https.listen(0, '127.0.0.1', resolve));
  server.url = `https://127.0.0.1:${server.https.address().port}`;
  server.close = () => {
    server.https.close();
    rmSync(dir, { recursive: true, force: true });
  };
  return server;
}

describe('the sign-in against a certificate that cannot be verified', () => {
  let quor;
  let server;

  before(async () => {
    server = await untrustedServer();
    quor = await openQuor();
  });
  after(async () => {
    await closeQuor(quor);
    server?.close();
  });

  it('says the certificate could not be verified, what to check, and that nothing was sent; the server gets nothing', async () => {
    const { driver } = quor;
    await driver.manage().window().setRect({ width: 1200, height: 800 });
    await pointPageAt(driver, server.url, '/login');
    const email = await driver.wait(until.elementLocated(By.id('email')), 15000);
    await email.sendKeys('demo@quor.com.ar');
    await driver.findElement(By.id('password')).sendKeys('demo1234');
    await driver.findElement(By.css('button[type="submit"]')).click();
    await waitFor(async () => (await driver.findElements(By.xpath(`//*[text()="${certificateText}"]`))).length > 0, 15000, 'the certificate text');
    assert.equal((await driver.findElements(By.xpath('//*[text()="Hubo un problema, intente más tarde"]'))).length, 0);
    assert.equal(server.requests, 0);
    if (process.env.QUOR_E2E_SHOTS) {
      await screenshotWindow(driver, path.join(repoRoot, 'build', 'sign-in-certificate-1200.png'));
      await driver.manage().window().setRect({ width: 760, height: 800 });
      await screenshotWindow(driver, path.join(repoRoot, 'build', 'sign-in-certificate-760.png'));
    }
  });
});
