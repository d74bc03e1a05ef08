// The client screens in the real window against the fake back office: a
// retail client created once for a double click, with an address picked
// through the Places stand-in, an initial debt added from its card and found
// by amount, a client disabled, and a debtor's "Deuda del cliente" saved as
// PDF through the save dialog.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { makeStandInDesktop } from './support/stand-in-desktop.mjs';

const run = promisify(execFile);
const core = '/zelv-core/api/v1';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const byPlaceholder = (text) => By.css(`input[placeholder=${JSON.stringify(text)}]`);
const cardOf = (name) => By.xpath(`//li[.//button[@aria-expanded]//span[normalize-space(.)=${JSON.stringify(name)}]]`);

describe('clients in the window', () => {
  let office;
  let desktop;
  let quor;
  let scratch;
  const driver = () => quor.driver;
  const click = (locator, timeoutMs = 10000) => clickWhenReady(driver(), locator, timeoutMs);
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const open = (route) => pointPageAt(driver(), office.url, route);
  const openCard = async (name) => {
    await find(cardOf(name));
    await click(By.xpath(`${cardOf(name).value}//button[@aria-expanded]`));
  };

  before(async () => {
    office = await startFakeBackOffice();
    desktop = makeStandInDesktop();
    quor = await openQuor({ env: desktop.env });
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-clients-'));
    await signIn(driver(), office.url);
  });
  after(async () => {
    await closeQuor(quor);
    desktop?.cleanup();
    await office?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it('creates a retail client with DNI, a telephone and an address picked from the search', async () => {
    await open('/clientes/agregar');
    await (await find(byPlaceholder('Nombre del usuario'))).sendKeys('Rosa');
    await (await find(byPlaceholder('Apellido del usuario'))).sendKeys('Díaz');
    await (await find(By.xpath('//label[normalize-space(.)="Número de documento"]/following-sibling::div//input'))).sendKeys('33444555');
    await click(button('Agregar teléfono'));
    await (await find(By.css('input[type="tel"]'))).sendKeys('11 5555-0000');
    await click(button('Agregar teléfono'));
    await find(By.xpath('//*[normalize-space(.)="Teléfonos agregados:"]'));

    await (await find(By.css('input[aria-label="Buscar dirección"]'))).sendKeys('Thames');
    await click(By.xpath('//div[contains(@class,"pac-item")][contains(., "Thames 1650")]'));
    const postalCode = await find(By.xpath('//label[starts-with(normalize-space(.),"Código Postal")]/following-sibling::div//input'));
    assert.equal(await postalCode.getAttribute('value'), 'C1414');
    await click(button('Agregar dirección'));
    await find(By.xpath('//*[contains(normalize-space(.), "Thames 1650 - C1414, Buenos Aires, Ciudad Autónoma de Buenos Aires, Argentina")]'));
    const submit = await find(By.xpath('//button[@type="submit"][normalize-space(.)="Agregar cliente"]'));
    await driver().actions().doubleClick(submit).perform();
    await find(By.xpath('//*[normalize-space(.)="El cliente se agregó correctamente."]'));

    const calls = await loggedRequests(office.url, { method: 'POST', path: `${core}/people/buyers` });
    assert.equal(calls.length, 1, 'one client for a double click');
    const [call] = calls;
    assert.equal(call.status, 201);
    assert.ok(!('password' in call.body), 'no password without store access');
    assert.deepEqual(
      { taxCondition: call.body.taxCondition, identificationType: call.body.identificationType, buyerType: call.body.buyerType, phones: call.body.phones, address: call.body.address },
      {
        taxCondition: 'CONSUMIDOR_FINAL',
        identificationType: 'dni',
        buyerType: 'retail',
        phones: [{ default: false, phone: '11 5555-0000' }],
        address: [{ street: 'Thames', streetNumber: '1650', postalCode: 'C1414', city: 'Buenos Aires', state: 'Ciudad Autónoma de Buenos Aires', country: 'Argentina' }],
      },
    );
    assert.deepEqual(await loggedRequests(office.url, { method: 'POST', path: `${core}/auth/local/signup` }), []);
  });

  it('adds an initial debt of 1.500,50 from the card and finds it with "Mayor que" 1000', async () => {
    await open('/clientes');
    await (await find(byPlaceholder('Buscar por nombre...'))).sendKeys('Rosa');
    await openCard('Rosa Díaz');
    await click(button('Agregar deuda inicial'));
    await find(By.xpath('//strong[normalize-space(.)="Rosa Díaz"]'));
    await (await find(byPlaceholder('Ingrese el monto de la deuda...'))).sendKeys('1500,50');
    await click(button('Agregar deuda'));
    await find(By.xpath('//*[normalize-space(.)="La deuda inicial se agregó correctamente."]'));
    const [call] = await loggedRequests(office.url, { method: 'POST', path: `${core}/collection/initial-debt` });
    assert.equal(call.body.amount, '1.500,50');
    assert.equal(call.body.buyerType, 'retail');

    await open('/clientes/deuda-inicial');
    await find(By.xpath('//span[normalize-space(.)="Ana Pérez"]'));
    await click(By.xpath('//button[starts-with(normalize-space(.),"Filtros")]'));
    await (await find(By.css('input[aria-label="Monto de la deuda: Mayor que"]'))).sendKeys('1000');
    await click(button('Aplicar filtros'));
    await find(By.xpath('//*[normalize-space(.)="Monto mayor a $ 1.000,00"]'));
    await find(By.xpath('//span[normalize-space(.)="Rosa Díaz"]'));
    await waitFor(async () => (await driver().findElements(By.xpath('//span[normalize-space(.)="Ana Pérez"]'))).length === 0, 10000, "Ana's 99,25 to leave the list");
  });

  it('shows the client list with a card opened, then disables a client and it leaves the list', async () => {
    await open('/clientes');
    await openCard('Ana Pérez');
    const opened = await find(By.xpath('//*[normalize-space(.)="Información Personal"]'));
    await driver().executeScript('arguments[0].closest("li").scrollIntoView({ block: "end" });', opened);
    mkdirSync(path.join(repoRoot, 'build'), { recursive: true });
    await screenshotWindow(driver(), path.join(repoRoot, 'build/clients-list.png'));

    await openCard('Jorge Fernández');
    await click(By.xpath(`${cardOf('Jorge Fernández').value}//button[normalize-space(.)="Deshabilitar"]`));
    await find(By.xpath('//*[normalize-space(.)="¿Estás seguro de que quieres deshabilitar al cliente Jorge Fernández?"]'));
    await click(By.xpath('//*[@role="alertdialog"]//button[normalize-space(.)="Deshabilitar"]'));
    await find(toastWith('El cliente Jorge Fernández ha sido deshabilitado correctamente!'));
    await waitFor(async () => (await driver().findElements(cardOf('Jorge Fernández'))).length === 0, 10000, 'Jorge to leave the list');
    const calls = await loggedRequests(office.url, { method: 'PUT', path: `${core}/people/buyers/*` });
    assert.deepEqual(calls.map((entry) => [entry.path, entry.body]), [[`${core}/people/buyers/buy-jorge`, { businessId: 'biz-almacen' }]]);
  });

  it('saves "Deuda del cliente" of a debtor as PDF with the name and the total', async () => {
    await open('/clientes/deudores');
    await openCard('Ana Pérez');
    // The footer covers the bottom of the scrolled content: bring the button to the middle.
    await driver().executeScript('arguments[0].scrollIntoView({ block: "center" });', await find(button('Más opciones')));
    await click(button('Más opciones'));
    await click(By.xpath('//*[@role="menuitem"][normalize-space(.)="Deuda del cliente"]'));
    const target = path.join(scratch, 'deuda de Ana.pdf');
    await answerSaveDialog('^Guardar$', target);
    await find(toastWith('PDF descargado'), 60000);
    const { stdout: text } = await run('pdftotext', ['-layout', target, '-']);
    assert.match(text, /Cliente: Ana Pérez/);
    // The unpaid order of 1.591,25 (the one partly paid is not listed) and the initial debt of 99,25.
    assert.match(text, /Deuda \(inicial \+ ordenes\) : \$ 1\.690,50/);
    assert.match(text, /ord-2001/);
  });
});
