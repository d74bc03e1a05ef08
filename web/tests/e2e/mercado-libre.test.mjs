// The Mercado Libre page in the real window: the OAuth callback arrives as a
// second `quor` launch with the link, and "Desconectar" reaches the fake back
// office as a credentialed POST; a failed disconnect leaves it connected; a
// status read that fails is a failure with "Reintentar", never "No conectado".

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, pointPageAt, resetBackOffice, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import path from 'node:path';
import { closeQuor, launchQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);


async function setStatus(officeUrl, state) {
  await fetch(`${officeUrl}/__test/integrations/status`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ provider: 'mercadolibre', state }) });
}

describe('the Mercado Libre page in the window', () => {
  let quor;
  let office;
  const driver = () => quor.driver;
  const status = () => driver().findElement(By.css('[data-testid="ml-status"]')).getText();

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
    await driver().get('app://localhost/');
    await signIn(driver(), office.url);
    await pointPageAt(driver(), office.url, '/configuracion/integraciones/mercado-libre');
    await driver().wait(until.elementLocated(byText('button', 'Conectar')), 20000);
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('a callback link from a second launch connects it, and "Desconectar" posts the provider with the business', async () => {
    await setStatus(office.url, 'connected');
    assert.equal(await launchQuor(['quor:///integrations/mercadolibre/success?business_id=biz-almacen'], { XDG_DATA_HOME: quor.dataHome }), 0);
    await driver().wait(until.elementLocated(toastWith('¡Mercado Libre conectado exitosamente!')), 15000);
    await driver().wait(until.elementLocated(byText('button', 'Desconectar')), 10000);
    assert.equal(await status(), 'Conectado');

    await clickWhenReady(driver(), byText('button', 'Desconectar'));
    await driver().wait(until.elementLocated(byText('h2', '¿Estás seguro?')), 5000);
    await clickWhenReady(driver(), By.xpath('//*[@role="alertdialog"]//button[normalize-space(.)="Desconectar"]'));
    await driver().wait(until.elementLocated(toastWith('Mercado Libre desconectado exitosamente')), 10000);
    const [sent] = await loggedRequests(office.url, { method: 'POST', path: '/api/v1/integrations/disconnect' });
    assert.deepEqual(sent.body, { provider: 'mercadolibre' });
    assert.equal(sent.businessid, 'biz-almacen');
    assert.equal(sent.status, 200);
    await waitFor(async () => (await status()) === 'No conectado', 10000, 'the status read again');
  });

  it('a failing disconnect shows the failure and the card stays connected', async () => {
    await setStatus(office.url, 'connected');
    await pointPageAt(driver(), office.url, '/configuracion/integraciones/mercado-libre');
    await driver().wait(until.elementLocated(byText('button', 'Desconectar')), 15000);
    await failNext(office.url, { method: 'POST', path: '/api/v1/integrations/disconnect', answer: { status: 500, body: { message: 'caído' } } });
    await clickWhenReady(driver(), byText('button', 'Desconectar'));
    await clickWhenReady(driver(), By.xpath('//*[@role="alertdialog"]//button[normalize-space(.)="Desconectar"]'));
    await driver().wait(until.elementLocated(toastWith('Ocurrió un error al desconectar Mercado Libre')), 10000);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await status(), 'Conectado');
  });

  it('shows a status read that fails as its failure, and "Reintentar" brings the status back', async () => {
    await setStatus(office.url, 'connected');
    const answers = [
      ['a 500', { status: 500, body: { message: 'Internal Server Error' } }],
      ['null data', { status: 200, body: null }],
      ['a cut connection', { drop: true }],
    ];
    for (const [name, answer] of answers) {
      // Every try of the read while the switch is on.
      await failNext(office.url, { method: 'GET', path: '/api/v1/integrations/status', times: 10, answer });
      await pointPageAt(driver(), office.url, '/configuracion/integraciones/mercado-libre');
      await driver().wait(until.elementLocated(byText('button', 'Reintentar')), 20000);
      const page = await driver().findElement(By.css('main')).getText();
      assert.match(page, /No se pudo/, name);
      assert.doesNotMatch(page, /No conectado|Conectar/, name);
      if (name === 'a 500') await screenshotWindow(driver(), path.join(repoRoot, 'build', 'mercado-libre-status-failure.png'));
      await resetBackOffice(office.url);
      await setStatus(office.url, 'connected');
      await clickWhenReady(driver(), byText('button', 'Reintentar'));
      await driver().wait(until.elementLocated(byText('button', 'Desconectar')), 15000);
      assert.equal(await status(), 'Conectado', name);
    }
  });
});
