// The production program (see production.test.mjs) where a shop's network
// is not what it should be: a server whose certificate no trusted CA
// signed, that names another host, that ran out, or that speaks only TLS
// 1.0 or 1.1 is refused by both network stacks before anything is sent (the
// terminator's HTTP layer receives nothing), and the sign-in says why; a
// network whose only way out is an HTTP CONNECT proxy named by HTTPS_PROXY or
// https_proxy is gone through by the native commands and by WebKit alike,
// with the hosts of NO_PROXY reached directly.
import './support/own-namespace.mjs';

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { callBridge, closeQuor } from './support/quor-window.mjs';
import { startConnectProxy } from './support/connect-proxy.mjs';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { hostsNaming, imageHost, openProductionWindow, serviceHosts, startShopNetwork, submitSignIn, watchedErrors } from './support/production-hosts.mjs';

// The texts under the sign-in form's fields.
const formError = By.css('form p[class*="text-red-700"]');

// What the page's own calls do against the server: a read of the core
// service, and the notification socket with a token in its address.
const pageCalls = `
  const done = arguments[arguments.length - 1];
  const read = fetch('https://core.quor.com.ar/zelv-core/api/v1/warehouses', { cache: 'no-store', headers: { Authorization: 'Bearer acc.probe' } })
    .then((answer) => 'answered ' + answer.status, (error) => 'refused');
  const socket = new Promise((resolve) => {
    const ws = new WebSocket('wss://api.quor.com.ar/api/messaging/ws?business_id=biz-almacen&user_id=u&token=acc.probe');
    ws.onopen = () => { ws.close(); resolve('open'); };
    ws.onerror = () => resolve('refused');
  });
  Promise.all([read, socket]).then(done);`;

// What the sign-in says of each refusal.
const certificateRefused = 'No se pudo verificar el certificado del servidor, así que no se envió nada. Revisá que la fecha y la hora de la computadora sean correctas y, si la red usa un proxy, que no intercepte las conexiones seguras.';
const tlsRefused = 'No se pudo hacer una conexión segura con el servidor, así que no se envió nada. Si la red usa un proxy, revisá que permita conexiones seguras (TLS 1.2 o superior).';
// TLS 1.0 and 1.1 need the server's OpenSSL at security level 0 to be offered at all.
const oldTls = (version) => ({ tlsOptions: { minVersion: version, maxVersion: version, ciphers: 'DEFAULT@SECLEVEL=0' } });
// Each server a shop must not talk to, as the terminator's settings made from the test's certificates, and the sign-in's text.
const refusals = [
  ['a certificate from a CA no trust store holds', (certificates) => ({ certificate: (host) => certificates.untrustedCertificate(host) }), certificateRefused],
  ["another host's certificate", (certificates) => {
    const otherHost = certificates.serverCertificate('otro.ejemplo.com.ar');
    return { certificate: () => otherHost };
  }, certificateRefused],
  ['an expired certificate', (certificates) => ({ certificate: (host) => certificates.serverCertificate(host, { expired: true }) }), certificateRefused],
  ['a server of TLS 1.0 only', () => oldTls('TLSv1'), tlsRefused],
  ['a server of TLS 1.1 only', () => oldTls('TLSv1.1'), tlsRefused],
];

describe('the production build refuses a server it cannot trust, with nothing sent', () => {
  let shop;
  let quor;
  before(async () => {
    shop = await startShopNetwork();
    // Nothing reaches a good server from this window: it starts behind the first refusal.
    await shop.serveWith(refusals[0][1](shop.certificates));
    quor = await openProductionWindow();
  });
  after(async () => {
    await closeQuor(quor);
    await shop?.close();
  });

  for (const [name, server, signInSays] of refusals) {
    it(`refuses ${name} in the sign-in and in the page's own calls, and receives nothing`, async () => {
      const { driver } = quor;
      const front = await shop.serveWith(server(shop.certificates));
      // The native client: the sign-in by the form.
      await submitSignIn(driver);
      // The attempt reached the server (the form's last text is cleared as it starts), then its text shows.
      await waitFor(() => front.counts().connections > 0, windowWaitMs, 'the sign-in to connect');
      const said = await waitFor(async () => {
        const texts = await Promise.all((await driver.findElements(formError)).map((element) => element.getText()));
        return (await driver.findElements(By.css('button[type="submit"]:not([disabled])'))).length > 0 && texts.length > 0 && texts.join(' / ');
      }, windowWaitMs, `the sign-in's answer to ${name}`);
      const nativeConnections = front.counts().connections;
      // WebKit: the page's own read and its socket.
      const [read, socket] = await driver.executeAsyncScript(pageCalls);
      const counts = front.counts();
      console.log(`refused ${name}: the sign-in says "${said}"; terminator ${JSON.stringify(counts)}; page read ${read}, socket ${socket}`);
      assert.equal(said, signInSays);
      assert.ok(nativeConnections >= 1, 'the native client connected');
      assert.ok(counts.connections > nativeConnections, 'WebKit connected');
      assert.deepEqual([read, socket], ['refused', 'refused']);
      assert.deepEqual([counts.requests, counts.upgrades], [{}, {}], 'nothing was received');
      assert.deepEqual(await loggedRequests(shop.office.url), [], 'the back office received nothing');
      assert.equal(await driver.executeScript('return location.pathname'), '/login');
      assert.deepEqual((await watchedErrors(driver)).violations, []);
    });
  }
});

describe('the production build behind a CONNECT proxy, the only way out', () => {
  let shop;
  let proxy;
  before(async () => {
    shop = await startShopNetwork();
    // Only the image store, which NO_PROXY names, is reached directly; no other service name resolves here.
    shop.namespace.setHosts(hostsNaming([imageHost]));
    proxy = await startConnectProxy({ route: (host, port) => (port === 443 && serviceHosts.includes(host) && host !== imageHost ? { address: '127.0.0.1', port: 443 } : null) });
  });
  after(async () => {
    await proxy?.close();
    await shop?.close();
  });

  for (const [name, env] of [
    ['HTTPS_PROXY and NO_PROXY', (url) => ({ HTTPS_PROXY: url, NO_PROXY: `${imageHost},localhost,127.0.0.1` })],
    ['https_proxy and no_proxy', (url) => ({ https_proxy: url, no_proxy: `${imageHost},localhost,127.0.0.1` })],
  ]) {
    it(`signs in, reads, listens and shows pictures through the proxy of ${name}`, async () => {
      const lines = proxy.lines.length;
      const quor = await openProductionWindow({ env: env(proxy.url) });
      try {
        const { driver } = quor;
        await submitSignIn(driver);
        await driver.wait(until.elementLocated(By.xpath('//main//*[contains(normalize-space(.), "Nueva venta mostrador")]')), windowWaitMs);
        await driver.wait(until.elementLocated(By.css('[data-testid="notification-bell"][data-status="Connected"]')), windowWaitMs);
        const imagesBefore = shop.front().counts().requests[imageHost] ?? 0;
        await driver.executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', '/inventario/productos?productId=prd-cafe');
        const picture = `img[src="https://${imageHost}/biz-almacen/product/cafe.png"]`;
        await waitFor(() => driver.executeScript('const img = document.querySelector(arguments[0]); return img?.complete && img.naturalWidth > 0', picture), windowWaitMs, 'the picture, straight from the image store');
        // A native command to a host of NO_PROXY goes straight there too.
        const direct = JSON.parse((await callBridge(driver, 'rest_get', { url: `https://${imageHost}/biz-almacen/product/missing.png`, params: null, headers: null })).value);
        assert.equal(direct.error?.status, 404, JSON.stringify(direct));
        assert.ok((shop.front().counts().requests[imageHost] ?? 0) >= imagesBefore + 2);

        const tunnels = proxy.lines.slice(lines);
        const times = new Map();
        for (const line of tunnels) times.set(line, (times.get(line) ?? 0) + 1);
        for (const [line, count] of times) console.log(`proxy: ${line}${count > 1 ? ` (${count} times)` : ''}`);
        for (const host of ['bff.quor.com.ar', 'api.quor.com.ar', 'core.quor.com.ar']) assert.ok(tunnels.includes(`CONNECT ${host}:443`), `${host} through the proxy`);
        assert.ok(!tunnels.some((line) => line.includes(imageHost)), 'the image store straight, as NO_PROXY says');
        assert.deepEqual(await watchedErrors(driver), { errors: [], violations: [] });
      } finally {
        await closeQuor(quor);
      }
    });
  }
});
