// The bell, the desktop notification and a waiting workflow in the real
// window, fed by this run's own fake back office through its socket.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { closeQuor, openQuor } from './support/quor-window.mjs';

const run = promisify(execFile);

/** Every notice the session's notification service (dunst) has seen. */
async function desktopNoticeCount() {
  const counts = await Promise.all(
    ['displayed', 'waiting', 'history'].map((which) => run('dunstctl', ['count', which]).then(({ stdout }) => Number(stdout.trim()), () => 0)),
  );
  return counts.reduce((a, b) => a + b, 0);
}

describe('notifications and workflows in the window', () => {
  let office;
  let quor;
  let user;
  const driver = () => quor.driver;
  const text = async (testId) => (await driver().findElement(By.css(`[data-testid="${testId}"]`)).getText()).trim();
  const push = async (body) => {
    const response = await fetch(`${office.url}/__test/notifications`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ userId: user.id, businessId: user.businessId, ...body }),
    });
    assert.equal(response.status, 201);
    return (await response.json()).delivered;
  };

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
    await driver().wait(until.elementLocated(By.css('#root *')), 15000);
    ({ user } = await signIn(driver(), office.url));
    await openAndConnect('/notificaciones');
  });
  async function openAndConnect(route) {
    await pointPageAt(driver(), office.url, route);
    await driver().wait(until.elementLocated(By.css('[data-testid="notification-bell"][data-status="Connected"]')), 15000);
  }
  const pathname = () => driver().executeScript('return window.location.pathname');
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it("shows a pushed notification in the header's bell and on the desktop", async () => {
    // The demo data's one unread notification was loaded with the list.
    await waitFor(async () => (await text('notification-badge')) === '1', 10000, 'the loaded unread notification');
    const noticesBefore = await desktopNoticeCount();

    assert.equal(await push({ type: 'inventory.transfer.approved', title: 'Transferencia TR-12 aprobada' }), 1);
    await waitFor(async () => (await text('notification-badge')) === '2', 10000, 'the badge to count the new message');
    await driver().findElement(By.css('[data-testid="notification-bell"]')).click();
    const popover = await driver().wait(until.elementLocated(By.css('[data-testid="notification-popover"]')), 5000);
    await driver().wait(until.elementTextContains(popover, 'Transferencia TR-12 aprobada'), 5000);
    // WebKit's driver counts line-clamped text as hidden, so the description is read from the DOM.
    assert.match(await popover.getAttribute('textContent'), /La transferencia de inventario ha sido aprobada\./);
    assert.match(await popover.getText(), /Nueva venta/);

    await waitFor(async () => (await desktopNoticeCount()) > noticesBefore, 10000, 'a desktop notice');

    // Opening it marks it read and goes to its screen.
    await popover.findElement(By.xpath('.//button[contains(normalize-space(.), "Transferencia TR-12 aprobada")]')).click();
    await waitFor(async () => (await pathname()) === '/inventario/transferencia-de-mercaderia', 10000, 'the transfer screen');
    await waitFor(async () => (await text('notification-badge')) === '1', 10000, 'the badge to drop the opened message');
  });

  it('completes a waiting workflow when the event naming its id arrives', async () => {
    await openAndConnect('/__e2e/notifications');
    await driver().findElement(By.xpath('//button[normalize-space(.)="Iniciar proceso"]')).click();
    await driver().wait(until.elementLocated(toastWith('Procesando precios')), 5000);
    const correlationId = await waitFor(() => text('workflow-id'), 5000, 'the correlation id');
    assert.equal(await text('workflow-state'), 'pendiente');

    // Another job's event of the same type leaves it waiting.
    await push({ type: 'pricing.csv.processed', title: 'Precios', payload: { status: 'completed', jobId: `${correlationId}-otro` } });
    await push({ type: 'pricing.csv.processed', title: 'Precios', payload: { status: 'completed', jobs: [{ id: correlationId }] } });
    await driver().wait(until.elementLocated(toastWith('Actualización completada')), 10000);
    await driver().wait(until.elementLocated(toastWith('Los cambios fueron aplicados correctamente.')), 1000);
    await waitFor(async () => (await text('workflow-state')) === 'libre', 5000, 'the workflow to end');
  });

  it('marks everything read through the messaging service', async () => {
    await driver().findElement(By.css('[data-testid="notification-bell"]')).click();
    const popover = await driver().wait(until.elementLocated(By.css('[data-testid="notification-popover"]')), 5000);
    await popover.findElement(By.xpath('.//button[normalize-space(.)="Marcar todo como leído"]')).click();
    await driver().wait(until.elementTextContains(popover, 'No tenés notificaciones pendientes'), 10000);
    assert.equal((await driver().findElements(By.css('[data-testid="notification-badge"]'))).length, 0);
  });
});
