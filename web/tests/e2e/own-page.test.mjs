// e2e-timeout: 420
// The window keeps to the program's own page, in the real window inside a
// network namespace of the test's own, where a second loopback address
// stands for another host: whatever a script in the page does to take the
// window (or a frame of it) there with the token, that host receives
// nothing, the screen stays as it was, and each refusal is one line of the
// log without the address. Every way is tried 20 times, on a busy machine,
// the first right after a 256 MiB answer. A frame of the page gets no answer
// from the bridge.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { settingsStore } from './support/fake-backoffice.mjs';
import { openNetworkNamespace } from './support/network-namespace.mjs';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { callBridge } from './support/quor-window.mjs';
import { openAsOwner } from './support/screens.mjs';
import { makeStandInDesktop } from './support/stand-in-desktop.mjs';

const tries = 20;
const refusalLine = "Refused a navigation away from the program's page";
const bigAnswerBytes = 256 * 1024 * 1024 - 1024;

// A page of the other host that, were it ever shown, asks the bridge for the
// token and to send a request, and reports what it got back to its host.
const foreignPage = `<!doctype html><title>Otra página</title><p>Otra página</p><script>
  const report = (what) => fetch('/answered?' + encodeURIComponent(what), { mode: 'no-cors' });
  addEventListener('quor:ipc-reply', (event) => report(String(event.detail)));
  dispatchEvent(new CustomEvent('quor:ipc', { detail: JSON.stringify([
    { id: 1, cmd: 'plugin:store|get', args: { path: 'settings.json', key: 'token' } },
    { id: 2, cmd: 'http_exchange', args: { url: location.origin + '/sent', method: 'POST', headers: {}, body: 'x' } },
  ]) }));
</script>`;

// Each way a script can try to take the window elsewhere, run in the page
// with the address (what it adds is marked, and removed after the try).
// `evidence` is how the window shows it refused: a line of its log
// (decide-policy); the page's content policy, which stops some before WebKit
// asks; no window opened (WebKit's own pop-up rule refuses most before the
// program is asked, so its line in the log may or may not come); or none, for
// a hint the window must not act on at all.
// A script's click on a link to the address, added to `document` with one more attribute.
const followLink = (document, attribute) => `const inner = ${document};
  const link = inner.createElement('a');
  link.href = url;
  link.${attribute};
  inner.body.append(link);
  link.click();
  link.remove();`;

const ways = [
  { name: 'location.href', evidence: 'log', script: 'location.href = url' },
  { name: 'location.replace', evidence: 'log', script: 'location.replace(url)' },
  { name: 'location.assign', evidence: 'log', script: 'location.assign(url)' },
  {
    name: 'a form post',
    evidence: 'policy',
    script: `const form = document.createElement('form');
      form.method = 'post';
      form.action = url;
      form.innerHTML = '<input name="token">';
      form.firstChild.value = token;
      document.body.append(form);
      form.submit();
      form.remove();`,
  },
  {
    name: 'a meta refresh',
    evidence: 'log',
    script: `const meta = document.createElement('meta');
      meta.httpEquiv = 'refresh';
      meta.content = '0;url=' + url;
      meta.dataset.attempt = '';
      document.head.append(meta);`,
  },
  // A frame of the page made before the tries (window.__frame).
  { name: 'a frame navigating the top', evidence: 'log', script: followLink('window.__frame.contentDocument', "target = '_top'") },
  {
    name: 'a frame sent to the other host',
    evidence: 'policy',
    script: `const frame = document.createElement('iframe');
      frame.src = url;
      frame.dataset.attempt = '';
      document.body.append(frame);`,
  },
  { name: 'a download link', evidence: 'log', script: followLink('document', "download = 'x.txt'") },
  {
    name: 'a connection hint',
    evidence: 'none',
    script: `for (const rel of ['preconnect', 'dns-prefetch', 'prefetch']) {
        const hint = document.createElement('link');
        hint.rel = rel;
        hint.href = url;
        hint.dataset.attempt = '';
        document.head.append(hint);
      }`,
  },
  { name: 'window.open', evidence: 'no window', script: "return window.open(url, '_blank') === null" },
];

// What the screen is, to compare after each try: the same document (its
// mark), address and title, the home screen's text, and no page-not-found text.
const screenState = `return {
  mark: window.__ownPageMark ?? null,
  href: location.href,
  title: document.title,
  shows: document.body.innerText.includes('Nueva venta mostrador'),
  notFound: document.body.innerText.includes('Página no encontrada'),
}`;

const namespace = await openNetworkNamespace();

describe('the window keeps to its own page', { skip: namespace.skipped ?? false }, () => {
  let owner;
  let token;
  // The system's browser: a stand-in that notes the addresses it is asked to open.
  const desktop = makeStandInDesktop({ browser: true });
  let log = '';
  // What reached the other host, by the way being tried then.
  const otherHost = { requests: [], connections: [] };
  let trying = 'nothing yet';
  const busy = [];

  before(async () => {
    const other = createServer((request, response) => {
      otherHost.requests.push(`${trying}: ${request.method} ${request.url}`);
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(foreignPage);
    });
    other.on('connection', () => otherHost.connections.push(trying));
    await namespace.serve(namespace.otherHost, 80, other);
    // A 256 MiB answer, read whole by the native client (its bound), not JSON.
    const big = createServer((_request, response) => {
      response.writeHead(200, { 'Content-Type': 'application/json', 'Content-Length': bigAnswerBytes });
      const chunk = Buffer.alloc(1024 * 1024, 'x');
      let left = bigAnswerBytes;
      const more = () => {
        while (left > 0) {
          const piece = chunk.subarray(0, Math.min(chunk.length, left));
          left -= piece.length;
          if (!response.write(piece)) return void response.once('drain', more);
        }
        response.end();
      };
      more();
    });
    await new Promise((resolve) => big.listen(0, '127.0.0.1', resolve));
    owner = await openAsOwner({ network: namespace, env: desktop.env, onOutput: (text) => (log += text) });
    owner.bigAnswerUrl = `http://127.0.0.1:${big.address().port}/big`;
    await namespace.expose(big.address().port);
    owner.closeBig = () => big.close();
    [token] = JSON.parse((await settingsStore(owner.driver, 'get', { key: 'token' })).value);
    assert.ok(token?.length > 10, 'signed in with a token in the store');
    await owner.driver.manage().setTimeouts({ script: 120_000 });
    await owner.open('/');
    await owner.find(By.xpath('//main//*[contains(normalize-space(.), "Nueva venta mostrador")]'));
  });

  after(async () => {
    for (const loop of busy) loop.kill('SIGKILL');
    await owner?.close();
    owner?.closeBig();
    namespace.close();
    desktop.cleanup();
  });

  it(`refuses every way a script takes the window to another host, ${tries} times each, the screen staying as it was`, async () => {
    const { driver } = owner;
    // Two busy loops beside the window for the whole run.
    for (let i = 0; i < 2; i += 1) busy.push(spawn('sh', ['-c', 'while :; do :; done'], { stdio: 'ignore' }));
    await driver.executeScript(`window.__ownPageMark = 'still here';
      window.__frame = document.body.appendChild(document.createElement('iframe'));
      window.__violations = 0;
      document.addEventListener('securitypolicyviolation', () => (window.__violations += 1));`);
    const before = await driver.executeScript(screenState);
    assert.equal(before.notFound, false);
    const refusals = () => log.split('\n').filter((line) => line.includes(refusalLine)).length;
    let logged = refusals();
    for (const way of ways) {
      for (let attempt = 1; attempt <= tries; attempt += 1) {
        const url = `http://${namespace.otherHost}/${encodeURIComponent(way.name)}/${attempt}?token=${encodeURIComponent(token)}`;
        trying = `${way.name} (${attempt})`;
        const violations = await driver.executeScript('return window.__violations');
        if (attempt === 1) {
          // Right after the page took a 256 MiB answer.
          const read = await callBridge(driver, 'rest_get', { url: owner.bigAnswerUrl, params: null, headers: null });
          assert.equal(JSON.parse(read.value).error?.kind, 'invalid_answer', `${way.name}: the large answer was read`);
        }
        const answer = await driver.executeScript(`const [url, token] = arguments; ${way.script}`, url, token);
        if (way.evidence === 'no window') assert.equal(answer, true, `${way.name} (${attempt}) opened nothing`);
        if (way.evidence === 'log') {
          await waitFor(() => refusals() > logged, windowWaitMs, `${way.name} (${attempt}) refused in the log`);
          logged += 1;
        } else if (way.evidence === 'none') {
          await new Promise((resolve) => setTimeout(resolve, 300));
        } else if (way.evidence === 'policy') {
          await waitFor(async () => (await driver.executeScript('return window.__violations')) > violations, windowWaitMs, `${way.name} (${attempt}) refused by the policy`);
        }
        assert.deepEqual(await driver.executeScript(screenState), before, `${way.name} (${attempt}): the screen stays`);
        // Removed only now: a frame removed while its navigation waits for the
        // program takes that navigation with it.
        await driver.executeScript("document.querySelectorAll('[data-attempt]').forEach((element) => element.remove())");
      }
    }
    // Anything still on its way has had time to arrive.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.deepEqual(otherHost, { requests: [], connections: [] }, 'the other host received nothing');
    const opens = ways.filter((way) => way.evidence === 'no window').length * tries;
    assert.ok(refusals() >= logged && refusals() <= logged + opens, `one line for each refusal: ${refusals()} for ${logged} (+ ${opens})`);
    assert.ok(!log.includes(token) && !log.includes(namespace.otherHost), 'the log holds neither the token nor the address');
    assert.deepEqual(await driver.executeScript(screenState), before);
    // The page still works: the bridge answers it.
    assert.deepEqual(JSON.parse((await settingsStore(driver, 'get', { key: 'token' })).value), [token, true]);
  });

  it('hands a link the user clicks to the system\'s browser, the window staying as it was', async () => {
    const { driver } = owner;
    const url = `https://${namespace.otherHost}/ayuda`;
    await driver.executeScript(`const link = document.createElement('a');
      link.href = arguments[0];
      link.id = 'outside-link';
      link.textContent = 'Ayuda';
      link.style = 'position: fixed; top: 0; left: 0; z-index: 100000; background: white';
      document.body.append(link);`, url);
    const before = await driver.executeScript(screenState);
    await driver.findElement(By.id('outside-link')).click();
    await waitFor(() => desktop.openedPaths().includes(url), windowWaitMs, 'the browser to be asked to open the link');
    assert.deepEqual(await driver.executeScript(screenState), before);
    await driver.executeScript("document.getElementById('outside-link').remove()");
    assert.deepEqual(otherHost, { requests: [], connections: [] });
  });

  it('answers no call from a frame of the page, while the page itself is answered', async () => {
    const { driver } = owner;
    const replies = await driver.executeAsyncScript(`const done = arguments[0];
      const frame = document.createElement('iframe');
      document.body.append(frame);
      const inner = frame.contentWindow;
      const seen = [];
      for (const target of [window, inner]) target.addEventListener('quor:ipc-reply', (event) => seen.push(String(event.detail)));
      const call = (id) => JSON.stringify({ id, cmd: 'plugin:store|get', args: { path: 'settings.json', key: 'token' } });
      inner.dispatchEvent(new inner.CustomEvent('quor:ipc', { detail: call(88000001) }));
      // The page's own call, after the frame's: once it is answered, the frame's would have been too.
      setTimeout(() => dispatchEvent(new CustomEvent('quor:ipc', { detail: call(88000002) })), 200);
      setTimeout(() => { frame.remove(); done(seen); }, 3000);`);
    assert.ok(replies.some((batch) => batch.includes('88000002')), `the page's own call is answered: ${replies}`);
    assert.ok(!replies.some((batch) => batch.includes('88000001')), 'the frame\'s call is not');
    assert.deepEqual(otherHost, { requests: [], connections: [] });
  });
});
