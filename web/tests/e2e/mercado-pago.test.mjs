// The Mercado Pago set-up in the real window: a shop without an account
// starts the wizard at the connection, the authorisation address goes to the
// (stand-in) browser, the callback arrives as a second `quor` launch, the
// seller's branch is imported and a register created even though its Point
// terminal link fails; an accounts list holding a null and a malformed entry
// still shows its accounts, and a failed one shows its error with a retry.

import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { closeQuor, launchQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { makeStandInDesktop } from './support/stand-in-desktop.mjs';

const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);


describe('the Mercado Pago set-up in the window', () => {
  let quor;
  let office;
  let desktop;
  const driver = () => quor.driver;
  const step = async () => (await driver().findElement(By.css('[data-step]')).getAttribute('data-step'));
  async function typeInto(css, text) {
    const input = await driver().wait(until.elementLocated(By.css(css)), 10000);
    await input.sendKeys(text);
  }

  before(async () => {
    office = await startFakeBackOffice();
    desktop = makeStandInDesktop({ browser: true });
    quor = await openQuor({ env: desktop.env });
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await driver().get('app://localhost/');
    await signIn(driver(), office.url);
    await pointPageAt(driver(), office.url, '/configuracion/integraciones/mercado-pago');
    await driver().wait(until.elementLocated(By.css('[data-shop="wh-centro"]')), 20000);
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
    desktop?.cleanup();
  });

  it('connects an account, imports its branch and ends with a QR-only register when the terminal link fails', async () => {
    await clickWhenReady(driver(), By.xpath('//*[@data-shop="wh-centro"]//button[normalize-space(.)="Configurar local"]'));
    await driver().wait(until.elementLocated(byText('h2', 'Conectar cuenta MP')), 10000);
    assert.equal(await step(), '1');
    await typeInto('#mp-business-name', 'Almacén Don Pepe');
    await clickWhenReady(driver(), byText('button', 'Conectar'));
    const opened = await waitFor(() => desktop.openedPaths().find((entry) => entry.startsWith('https://auth.mercadopago.com.ar/')), 15000, 'the authorisation address in the browser');
    assert.match(opened, /client_id=quor-demo/);
    await driver().wait(until.elementLocated(toastWith('Esperando autorización en MP...')), 5000);

    // The provider's own error word ("access_denied") is never shown: the wizard says only its title, and "Conectar" starts again.
    assert.equal(await launchQuor(['quor:///integrations/mercadopago/error?error=access_denied'], { XDG_DATA_HOME: quor.dataHome }), 0);
    const refused = await driver().wait(until.elementLocated(byText('div', 'No pudimos completar la conexión')), windowWaitMs);
    assert.equal((await driver().findElements(toastWith('access_denied'))).length, 0);
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'mercado-pago-connect-failure.png'));
    await driver().executeScript('arguments[0].closest("[data-variant]")?.querySelector(\'[aria-label="Cerrar"]\')?.click()', refused);
    await clickWhenReady(driver(), byText('button', 'Conectar'));
    await driver().wait(until.elementLocated(toastWith('Esperando autorización en MP...')), 15000);

    await fetch(`${office.url}/__test/mercadopago/accounts`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ businessId: 'biz-almacen', userId: 555, businessName: 'Don Pepe MP' }) });
    assert.equal(await launchQuor(['quor:///integrations/mercadopago/success?user_id=555'], { XDG_DATA_HOME: quor.dataHome }), 0);
    await driver().wait(until.elementLocated(byText('h2', 'Sucursal de Mercado Pago')), 15000);
    await clickWhenReady(driver(), byText('button', 'Importar'), 10000);
    await driver().wait(until.elementLocated(toastWith('Local creado. Ahora podés agregar cajas adentro.')), 10000);
    const [imported] = await loggedRequests(office.url, { method: 'POST', path: '/api/v1/integrations/payment/import-mp-store' });
    assert.equal(imported.body.externalId, 'wh-centro');
    assert.equal(imported.body.mpUserId, 555);

    await clickWhenReady(driver(), By.xpath('//*[@data-branch and @data-shop="wh-centro"]//button[normalize-space(.)="Agregar caja"]'), 15000);
    await driver().wait(until.elementLocated(byText('h2', 'Caja del depósito')), 10000);
    await typeInto('#register-name', 'Caja 1');
    await typeInto('#register-terminal', 'PAX_A910__SN1');
    await failNext(office.url, { method: 'PATCH', path: '/api/v1/integrations/payment/pos/*/*/point-terminal', answer: { status: 500, body: { error: { message: 'Point no disponible' } } } });
    await clickWhenReady(driver(), byText('button', 'Crear caja'));
    await driver().wait(until.elementLocated(toastWith('Caja vinculada al depósito.')), 15000);
    await driver().wait(until.elementLocated(By.xpath('//*[@data-register]//*[normalize-space(.)="Sólo QR"]')), 10000);
    const created = await loggedRequests(office.url, { method: 'POST', path: '/api/v1/integrations/payment/pos' });
    assert.equal(created.length, 1);
  });

  it('shows the accounts of a list holding a null and a malformed entry, and a failed list with its retry', async () => {
    const accountsPath = '/api/v1/integrations/oauth/accounts';
    const picture = (name) => screenshotWindow(driver(), path.join(repoRoot, 'build', `${name}.png`));
    const accounts = [null, { userId: 777, alias: 'Caja norte', isLiveMode: true, connectedAt: '2026-03-01T12:00:00.000Z' }, { alias: 5, businessName: ['x'] }];
    // The page reads the list once (no retries for it): one answer each.
    await failNext(office.url, { method: 'GET', path: accountsPath, answer: { status: 200, body: { data: accounts } } });
    await pointPageAt(driver(), office.url, '/configuracion/integraciones/mercado-pago');
    await driver().wait(until.elementLocated(By.xpath('//p[contains(normalize-space(.), "Caja norte")]')), 15000);
    await driver().wait(until.elementLocated(By.xpath('//p[contains(normalize-space(.), "Cuenta desconocida")]')), 5000);
    assert.equal((await driver().findElements(byText('p', 'Aún no conectaste ninguna cuenta'))).length, 0);
    await picture('mercado-pago-odd-accounts');

    await failNext(office.url, { method: 'GET', path: accountsPath, answer: { status: 200, body: { data: { accounts: 'none' } } } });
    await pointPageAt(driver(), office.url, '/configuracion/integraciones/mercado-pago');
    await driver().wait(until.elementLocated(By.xpath('//*[@role="alert"][.//*[normalize-space(.)="No se pudieron cargar las cuentas"]]')), 15000);
    assert.equal((await driver().findElements(byText('p', 'Aún no conectaste ninguna cuenta'))).length, 0, 'a failed read is not an empty list');
    await picture('mercado-pago-accounts-failed');
    await clickWhenReady(driver(), byText('button', 'Reintentar'), 10000);
    // The account the first test connected is back.
    await driver().wait(until.elementLocated(By.xpath('//p[contains(normalize-space(.), "Don Pepe MP")]')), 15000);
  });
});
