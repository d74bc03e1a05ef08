// Answers of the wrong shape in the real window: a list that is not a list is
// that list's failure, with its text and "Reintentar", never the error screen,
// and the screen reads again once the back office answers well.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, resetBackOffice } from './support/fake-backoffice.mjs';
import { byText, openAsOwner } from './support/screens.mjs';

const errorScreen = By.xpath('//h1[normalize-space(.)="Algo salió mal"]');

describe('answers of the wrong shape', () => {
  let owner;
  const moveTo = (route) =>
    owner.driver.executeScript('history.pushState(null, "", arguments[0]); dispatchEvent(new PopStateEvent("popstate"));', route);
  // Every read of the list while the switch is on; the reset clears it.
  const answerAlways = (path, body) => failNext(owner.office.url, { method: 'GET', path, times: 100, answer: { status: 200, body } });

  before(async () => {
    owner = await openAsOwner();
  });
  after(async () => owner?.close());

  it('shows the shops\' failure on "/ventas/crear" and loads them on "Reintentar"', async () => {
    await answerAlways('/api/v1/warehouses', { data: {} });
    await owner.open('/ventas/crear');
    await owner.find(byText('h5', 'Error al cargar locales'), 30000);
    assert.equal((await owner.driver.findElements(errorScreen)).length, 0);
    await resetBackOffice(owner.office.url);
    await owner.click(byText('button', 'Reintentar'));
    // The shops are there: the choice (or the only shop) instead of the failure.
    await owner.find(By.xpath('//button[normalize-space(.)="Selecciona un local..."] | //p[normalize-space(.)="Local Centro"]'), 15000);
    assert.equal((await owner.driver.findElements(byText('h5', 'Error al cargar locales'))).length, 0);
  });

  it('keeps "/chat" alive with its list\'s failure, and moves on to "/" without a reload', async () => {
    await answerAlways('/api/conversations', { conversations: { 0: null } });
    await owner.open('/chat');
    await owner.find(byText('h5', 'Error al cargar conversaciones'), 30000);
    assert.equal((await owner.driver.findElements(errorScreen)).length, 0);
    assert.equal((await owner.driver.findElements(By.xpath('//p[normalize-space(.)="No hay conversaciones aún"]'))).length, 0);
    await resetBackOffice(owner.office.url);
    await owner.driver.executeScript('window.__sameDocument = true;');
    await moveTo('/');
    await owner.find(By.xpath('//main'), 15000);
    assert.equal(new URL(await owner.driver.getCurrentUrl()).pathname, '/');
    assert.equal(await owner.driver.executeScript('return window.__sameDocument === true'), true, 'no reload');
  });
});
