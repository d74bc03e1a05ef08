// Figures as an Argentine shop reads them in the real window: a weight with a
// decimal comma, and a money field that groups what is typed.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { waitFor } from './support/page.mjs';
import { openAsOwner } from './support/screens.mjs';

const withText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);

describe('figures as Argentina writes them', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());

  it('shows a loose product\'s stock as "4,5 kg"', async () => {
    await screen.open('/inventario/sueltos/wh-centro');
    await screen.find(withText('Stock total: 4,5 kg'), 20000);
    const text = await screen.driver.executeScript('return document.body.innerText');
    assert.doesNotMatch(text, /\d\.\d+ (kg|g|lts|ml)\b/, 'no quantity written with a decimal point');
  });

  it('groups a typed collection amount as the expense field does', async () => {
    await screen.open('/cobros/agregar');
    const field = await screen.find(By.id('payment-amount'), 20000);
    await field.sendKeys('8000');
    await waitFor(async () => (await field.getAttribute('value')) === '8.000', 5000, 'the amount shown as 8.000');
    await field.sendKeys(',5');
    await waitFor(async () => (await field.getAttribute('value')) === '8.000,5', 5000, 'the amount shown as 8.000,5');
    await screen.screenshot('figures-collection-amount');
  });
});
