// e2e-timeout: 480
// A large batch of answers (every one of 10,000 clients, about 12 MB) on its
// two ways to the page, in the real window: through the web process
// extension, its rows in pieces of about 2 MB the page reads one a task, and,
// from a window without the extension (the program alone in a folder of its
// own), fetched part by part from the app's scheme, each part served once.
// Either way the debtors' screen shows the client who owes the most first.

import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { programAlone } from './support/quor-window.mjs';
import { openAsOwner } from './support/screens.mjs';

const slowRead = 90_000; // 10,000 clients through the window on a busy 2-core machine
const topDebtor = ['buy-gen-09999', 'Cliente 09999 Generado'];

// Each batch the page is handed, as it comes: its length, or where its parts
// wait; and each piece of a table handed over in pieces.
const watchBatches = `window.__batches = [];
  addEventListener('quor:ipc-piece', (event) => window.__batches.push({ piece: event.detail.length }));
  addEventListener('quor:ipc-reply', (event) => {
    const notice = event.detail.startsWith('{') ? JSON.parse(event.detail) : null;
    window.__batches.push(notice ? { parts: notice.fetch } : { length: event.detail.length });
  });`;

async function debtorsThrough(screen) {
  const { tables } = screen.office.backOffice.data;
  tables.collections_initial_debts.push({
    id: 'idb-large-answers', businessId: 'biz-almacen', buyerId: topDebtor[0], buyerType: 'retail',
    amount: 95_000, remainingAmount: 95_000, effectiveCollection: 0, status: 'pending', observations: null,
    collections_initial_debt_collections: [], createdAt: '2025-03-01T10:00:00',
  });
  await screen.open('/notificaciones');
  await screen.driver.executeScript(watchBatches);
  await screen.go('/clientes/deudores');
  const first = By.xpath('(//main//li//button[@aria-expanded]/span)[1]');
  await screen.find(By.xpath(`//main//li//button[@aria-expanded]/span[normalize-space(.)=${JSON.stringify(topDebtor[1])}]`), slowRead);
  assert.equal(await (await screen.driver.findElement(first)).getText(), topDebtor[1]);
  return screen.driver.executeScript('return window.__batches');
}

describe('a large batch of answers', () => {
  const opened = [];
  let alone;
  after(async () => {
    for (const screen of opened) await screen.close();
    alone?.remove();
  });

  it('comes through the web process extension, its rows in pieces', { timeout: 240_000 }, async () => {
    const screen = await openAsOwner({ extraClients: 10_000 });
    opened.push(screen);
    const batches = await debtorsThrough(screen);
    const pieces = batches.filter((batch) => batch.piece);
    assert.ok(pieces.length >= 4, `the clients' rows in pieces: ${JSON.stringify(batches)}`);
    assert.ok(pieces.every((batch) => batch.piece < 3_000_000), `no piece much over 2 MB: ${JSON.stringify(pieces)}`);
    assert.ok(!batches.some((batch) => batch.length > 1_000_000), 'no batch whole in one event');
    assert.ok(!batches.some((batch) => batch.parts), 'nothing to fetch');
  });

  it('without the extension, is fetched part by part, each part served once', { timeout: 240_000 }, async () => {
    alone = programAlone();
    const screen = await openAsOwner({ extraClients: 10_000, binary: alone.binary });
    opened.push(screen);
    const batches = await debtorsThrough(screen);
    const parts = batches.flatMap((batch) => batch.parts ?? []);
    assert.ok(parts.length > 1, `the clients' batch in parts: ${JSON.stringify(batches)}`);
    const again = await screen.driver.executeAsyncScript(`const [parts, done] = arguments;
      Promise.all(parts.map((part) => fetch(part, { cache: 'no-store' }).then((answer) => answer.status, () => 'refused'))).then(done);`, parts);
    assert.ok(again.every((status) => status !== 200), `a part is served once: ${again}`);
  });
});
