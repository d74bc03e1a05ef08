// The home screen in the real window at 1200 x 800 against the fake back
// office: the owner's figures and charts, the amounts switch, and an employee
// without the reports right. The owner's screen goes to build/ for a look.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);

describe('the home screen in the window', () => {
  let quor;
  let office;
  const driver = () => quor.driver;
  const cardsText = () => driver().executeScript('return document.querySelector(\'[data-testid="figure-cards"]\')?.innerText ?? ""');

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await driver().get('app://localhost/');
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('shows the owner the month against the last one, and hides the amounts on request', async () => {
    await signIn(driver(), office.url);
    // Amounts start hidden without a stored choice; the test machine shows them.
    await driver().executeScript('localStorage.setItem("showData", "true")');
    await pointPageAt(driver(), office.url, '/');
    await driver().wait(until.elementLocated(By.css('[data-testid="greeting"]')), 15000);
    assert.match(await driver().findElement(By.css('[data-testid="greeting"]')).getText(), /^Buen(os|as) (días|tardes|noches), Laura$/);
    const cards = await waitFor(async () => {
      const text = await cardsText();
      return text.includes('25,0% respecto al mes anterior') && text;
    }, 15000, 'the month figures');
    assert.match(cards, /\$ 1\.250,00/);
    assert.match(cards, /86,50 kg/);
    await driver().wait(until.elementLocated(By.css('[data-testid="chart-area"] svg')), 15000);
    await driver().wait(until.elementLocated(By.css('[data-testid="chart-line"] svg')), 5000);
    // The demo business has done all seven start-up steps.
    await driver().wait(until.elementLocated(byText('h2', '¡Felicitaciones! Ya estás listo para usar Quor')), 10000);
    mkdirSync(path.join(repoRoot, 'build'), { recursive: true });
    await new Promise((resolve) => setTimeout(resolve, 500));
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'dashboard-owner.png'));
    await driver().executeScript('document.querySelector(\'[data-testid="chart-area"]\').scrollIntoView({ block: "center" })');
    await screenshotWindow(driver(), path.join(repoRoot, 'build', 'dashboard-owner-charts.png'));

    await clickWhenReady(driver(), byText('button', 'Ocultar valores'));
    const hidden = await waitFor(async () => {
      const text = await cardsText();
      return !text.includes('1.250') && text;
    }, 5000, 'hidden amounts');
    assert.match(hidden, /\$ ---/);
    assert.match(hidden, /--- kg/);
    assert.doesNotMatch(hidden, /respecto al mes anterior/);
    await driver().findElement(byText('button', 'Mostrar valores'));
  });

  it('shows the demo employee, who may not read the reports, no figures', async () => {
    await driver().get('app://localhost/__e2e/session');
    await signIn(driver(), office.url, 'empleado@quor.com.ar');
    await pointPageAt(driver(), office.url, '/');
    await driver().wait(until.elementLocated(By.css('[data-testid="greeting"]')), 15000);
    await waitFor(async () => /Pablo$/.test(await driver().findElement(By.css('[data-testid="greeting"]')).getText()), 5000, 'the employee greeting');
    await driver().findElement(byText('a', 'Nueva venta mostrador'));
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.deepEqual(await driver().findElements(By.css('[data-testid="figure-cards"]')), []);
    assert.deepEqual(await driver().findElements(byText('button', 'Ocultar valores')), []);
  });
});
