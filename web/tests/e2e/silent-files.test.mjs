// e2e-timeout: 480
// The page's own file calls to a silent server, in the real window: a store
// image put to its signed address and a file the assistant generated, each
// held unanswered by the fake back office. Each ends at the page's limit (a
// minute) with its Spanish text and "Reintentar", and "Reintentar" brings
// the file once the server answers again. One window after the other: the
// screenshots are taken from the display, where a second window would lie
// over the first.

import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { callBridge } from './support/quor-window.mjs';
import { dataOf, failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { choosePng } from './support/file-inputs.mjs';
import { closeToasts, toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, openAsOwner } from './support/screens.mjs';

const stallLimitMs = 60_000;
// The error must be on the screen within the limit and 5 s; the wait for it
// is longer, so a late one fails on the assertion, with its time, not here.
const waitForFailureMs = stallLimitMs + 30_000;
const timeoutText = 'La operación demoró demasiado tiempo.';
const failureWithRetry = (scope) =>
  By.xpath(`${scope}//*[@role="alert"][contains(normalize-space(.), ${JSON.stringify(timeoutText)})]//button[normalize-space(.)="Reintentar"]`);

/** The one call held so far on `pattern`, once it is there. */
async function heldCall(office, method, pattern) {
  return waitFor(async () => (await loggedRequests(office.url, { method, path: pattern })).find((entry) => entry.held), 20_000, `${method} ${pattern} to be held`);
}

/** Asserts the failure came within the limit and 5 s of the call, and that the call itself ended. */
async function endedWithinLimit(office, method, pattern, shownAt) {
  const entry = await waitFor(
    async () => (await loggedRequests(office.url, { method, path: pattern })).find((logged) => logged.held && logged.endedAt),
    15_000,
    `the held ${method} to be given up`,
  );
  const heldAt = Date.parse(entry.at);
  const shownAfter = shownAt - heldAt;
  const endedAfter = Date.parse(entry.endedAt) - heldAt;
  assert.ok(shownAfter >= stallLimitMs - 1000 && shownAfter < stallLimitMs + 5000, `the failure showed ${shownAfter} ms after the call`);
  assert.ok(endedAfter < stallLimitMs + 5000, `the call was given up ${endedAfter} ms after it was sent`);
}

const opened = [];
const scratch = mkdtempSync(path.join(tmpdir(), 'quor-silent-files-'));
/** A signed-in window of its own; the one before it is closed first. */
async function ownerWindow() {
  for (const screen of opened.splice(0)) await screen.close();
  const screen = await openAsOwner();
  opened.push(screen);
  return screen;
}
after(async () => {
  for (const screen of opened) await screen.close();
  rmSync(scratch, { recursive: true, force: true });
});

describe('file calls to a silent server', { concurrency: 1 }, () => {
  it('a store image whose signed address never answers fails at the limit, and "Reintentar" uploads it', { timeout: 220_000 }, async () => {
    const screen = await ownerWindow();
    const { office, driver, open, find, click } = screen;
    const store = dataOf(await callBridge(driver, 'rest_post', { url: `${office.url}/zelv-core/api/v1/ecommerce/activate`, body: { slug: 'silenciosa', templateId: 'bold' }, headers: null })).data;
    await open(`/mi-tienda-online/${store.id}/apariencia`);
    await click(By.xpath('//button[@role="radio"][.//span[normalize-space(.)="Dividido"]]'), 20_000);
    await find(By.css('#hero-image-file'));

    await failNext(office.url, { method: 'PUT', path: '/uploads/**', answer: { hold: true } });
    await choosePng(driver, '#hero-image-file');
    await heldCall(office, 'PUT', '/uploads/**');
    const retry = await find(failureWithRetry(''), waitForFailureMs);
    const shownAt = Date.now();
    assert.deepEqual(await driver.findElements(By.css('img[data-testid="hero-image"]')), [], 'the image stays as it was');
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', retry);
    await screen.screenshot('silent-store-image');
    await endedWithinLimit(office, 'PUT', '/uploads/**', shownAt);

    await click(failureWithRetry(''));
    const image = await find(By.css('img[data-testid="hero-image"]'), 20_000);
    assert.match(await image.getAttribute('src'), new RegExp(`^${office.url}/uploads/biz-almacen/ecommerce/`));
    assert.deepEqual(await driver.findElements(By.xpath('//*[@role="alert"][.//button[normalize-space(.)="Reintentar"]]')), []);
    const puts = await loggedRequests(office.url, { method: 'PUT', path: '/uploads/**' });
    assert.deepEqual(puts.map((entry) => [Boolean(entry.held), entry.status]), [[true, null], [false, 200]]);
  });

  it('a chat file whose endpoint never answers fails at the limit, and "Reintentar" saves it where chosen', { timeout: 220_000 }, async () => {
    const screen = await ownerWindow();
    const { office, driver, open, find, click } = screen;
    await open('/chat');
    await find(byText('h2', 'Quor Agentic'), 20_000);
    await (await find(By.css('[data-testid="chat-input"]:not([disabled])'), 15_000)).sendKeys('¿Cuánto vendí este mes? | @reports');
    await click(By.css('[data-testid="chat-send"]:not([disabled])'));
    // The answer has ended once its conversation is listed.
    await find(By.xpath('//*[@data-testid="conversation-row"][.//span[normalize-space(.)="¿Cuánto vendí este mes?"]]'), 20_000);
    await find(byTestId('file-chip'), 10_000);

    const files = '/api/conversations/*/files/*';
    const target = path.join(scratch, 'ventas.csv');
    await failNext(office.url, { method: 'GET', path: files, answer: { hold: true } });
    await click(byTestId('file-chip'));
    await answerSaveDialog('^Guardar$', target);
    await heldCall(office, 'GET', files);
    const chip = '//*[@data-testid="file-chip"]/..';
    await find(failureWithRetry(chip), waitForFailureMs);
    const shownAt = Date.now();
    await screen.screenshot('silent-chat-file');
    await endedWithinLimit(office, 'GET', files, shownAt);
    await driver.manage().window().setRect({ width: 760, height: 800 });
    await screen.screenshot('silent-chat-file-narrow');
    await driver.manage().window().setRect({ width: 1200, height: 800 });
    assert.deepEqual(await loggedRequests(office.url, { method: 'GET', path: '/api/public-files/**' }), [], 'no second wait on the other address');

    await closeToasts(driver);
    await click(failureWithRetry(chip));
    await find(toastWith('Archivo descargado'), 20_000);
    assert.match(readFileSync(target, 'utf8'), /^mes;ventas;tickets\r\n[\s\S]*diciembre;1512300,75;498\r\n$/);
    const got = await loggedRequests(office.url, { method: 'GET', path: files });
    assert.deepEqual(got.map((entry) => [Boolean(entry.held), entry.status]), [[true, null], [false, 200]]);
  });
});
