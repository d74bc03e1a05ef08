// Coupons in the real window against the fake back office: an amount-off
// coupon for every client created, found by its code, opened (its barcode
// drawn), deactivated and deleted; the list with one coupon open at
// 1200 x 800 for the eye; and a coupon of a kind this page does not know,
// listed, opened and edited without the error screen.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests, openSignedIn, pointPageAt } from './support/fake-backoffice.mjs';
import { clickWhenReady, waitFor } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const core = '/zelv-core/api/v1';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const text = (words) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(words)}) and not(*[contains(normalize-space(.), ${JSON.stringify(words)})])]`);
const rowOf = (name) => By.xpath(`//li[@data-testid="promotion-row"][.//span[normalize-space(.)=${JSON.stringify(name)}]]`);

describe('coupons in the window', () => {
  let office;
  let quor;
  let code;
  let couponId;
  const driver = () => quor.driver;
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const click = async (locator, timeoutMs = 10000) => {
    await find(locator, timeoutMs);
    await clickWhenReady(driver(), locator, timeoutMs);
  };

  before(async () => {
    ({ office, quor } = await openSignedIn());
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('creates a "cartAmount" coupon for all clients', async () => {
    await pointPageAt(driver(), office.url, '/cupones/crear');
    await (await find(By.id('promotion-name'))).sendKeys('Descuento de invierno');
    await (await find(By.css('select[aria-label="Tipo del cupón"] option[value="cartAmount"]'))).click();
    await (await find(By.css('input[aria-label="Monto de descuento:"]'))).sendKeys('1500');
    const submit = await find(By.xpath('//button[@type="submit"][normalize-space(.)="Crear cupón"]'));
    await waitFor(async () => submit.isEnabled(), 5000, 'the submit button to wait no more');
    await submit.click();
    await find(text('El cupón se creó correctamente.'));
    const [call] = await loggedRequests(office.url, { method: 'POST', path: `${core}/coupon/coupons` });
    assert.deepEqual(call.body, {
      name: 'Descuento de invierno', isActive: true, discountType: 'cartAmount', isAllVariants: true, isAllBuyer: true,
      configuration: { cartAmountConfig: { amountDiscount: 1500, minimumPurchase: 0 } }, products: null, applyingBuyersIds: null, deadline: null, limitQuantity: 0,
    });
    await click(button('Volver a cupones'));
    const row = await find(rowOf('Descuento de invierno'));
    code = await row.findElement(By.css('[data-testid="coupon-code"]')).getText();
    assert.match(code, /^\S+$/);
  });

  it('finds it by its code and opens it with its barcode drawn', async () => {
    await click(By.xpath('//button[contains(normalize-space(.), "Filtros")]'));
    await (await find(By.css('input[placeholder="Buscar un cupón por código..."]'))).sendKeys(code);
    await click(button('Aplicar filtros'));
    await find(text(`Código: ${code}`));
    await waitFor(async () => (await driver().findElements(By.css('[data-testid="promotion-row"]'))).length === 1, 10000, 'only the coupon with that code');
    await click(By.xpath(`${rowOf('Descuento de invierno').value}//div[@aria-expanded]`));
    const bars = await find(By.css('[data-testid="coupon-barcode"] rect, [data-testid="coupon-barcode"] path'));
    assert.ok(bars);
    await find(text('Monto de descuento por el total de la compra'));
    mkdirSync(path.join(repoRoot, 'build/screenshots'), { recursive: true });
    await screenshotWindow(driver(), path.join(repoRoot, 'build/screenshots/coupons-expanded.png'));
  });

  it('deactivates it and then deletes it', async () => {
    await click(button('Desactivar cupón'));
    await click(By.xpath('//div[@role="alertdialog"]//button[normalize-space(.)="Desactivar"]'));
    await find(text('Cupón desactivado'));
    const [toggle] = await loggedRequests(office.url, { method: 'PUT', path: `${core}/coupon/coupons/*/toggle-active` });
    couponId = toggle.path.split('/').at(-2);
    assert.equal(toggle.status, 200);
    await find(By.xpath(`${rowOf('Descuento de invierno').value}//*[normalize-space(.)="Inactivo"]`));

    await click(button('Eliminar cupón'));
    await click(By.xpath('//div[@role="alertdialog"]//button[normalize-space(.)="Eliminar"]'));
    await find(text('Cupón eliminado'));
    const [removal] = await loggedRequests(office.url, { method: 'DELETE', path: `${core}/coupon/coupons/${couponId}` });
    assert.equal(removal.status, 200);
    await find(text('No hay cupones'));
  });

  it('lists, opens and edits a coupon whose kind the page does not know', async () => {
    const answer = await fetch(`${office.url}/__test/promotions`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ kind: 'coupon', name: 'Cupón de otra versión', code: 'OTRAVERSION', discountType: 'bogoFree', configuration: { freeUnits: 1 } }),
    });
    const { id } = await answer.json();
    await pointPageAt(driver(), office.url, '/cupones');
    const row = rowOf('Cupón de otra versión');
    await find(By.xpath(`${row.value}//*[normalize-space(.)="Tipo de descuento desconocido"]`));
    await click(By.xpath(`${row.value}//div[@aria-expanded]`));
    await find(By.css('[data-testid="coupon-card"]'));
    mkdirSync(path.join(repoRoot, 'build'), { recursive: true });
    await screenshotWindow(driver(), path.join(repoRoot, 'build/coupon-unknown-kind.png'));

    await pointPageAt(driver(), office.url, `/cupones/editar/${id}`);
    await find(By.css('[data-testid="unknown-kind"]'));
    assert.equal(await (await find(By.css('select[aria-label="Tipo del cupón"]'))).getAttribute('value'), '-1');
    assert.equal(await (await find(By.id('promotion-name'))).getAttribute('value'), 'Cupón de otra versión');
    assert.equal((await driver().findElements(text('Volver al inicio'))).length, 0, 'no error screen');
    await screenshotWindow(driver(), path.join(repoRoot, 'build/coupon-unknown-kind-edit.png'));
  });
});
