// Days and moments in the window of a desktop whose locale is not Spanish
// ("C.UTF-8", and en_US for the field alone) in Buenos Aires time: a
// collection dated by typing, its cheque's due day, a desk opened now, and
// the date field under an English desktop.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, dayField, inDialog, openAsOwner, typeDay } from './support/screens.mjs';

// The fake back office runs in this process and dates its demo data by its local day.
const zone = 'America/Argentina/Buenos_Aires';
process.env.TZ = zone;
const windowEnv = (locale) => ({ TZ: zone, LANG: locale, LC_ALL: locale, LANGUAGE: '' });

const pad = (value) => String(value).padStart(2, '0');
const shortMonths = ['ene', 'feb', 'mar', 'abr', 'may', 'jun', 'jul', 'ago', 'sep', 'oct', 'nov', 'dic'];
const typed = (date) => `${pad(date.getDate())}/${pad(date.getMonth() + 1)}/${date.getFullYear()}`;
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const withText = (text) => By.xpath(`//*[contains(normalize-space(.), ${JSON.stringify(text)})]`);
const dialogEntry = (text) => By.xpath(`//*[@role="dialog"]//button[contains(normalize-space(.), ${JSON.stringify(text)})]`);

// What the page believes about its language and formats.
const pageLocale = (driver) =>
  driver.executeScript('return { language: navigator.language, intl: Intl.DateTimeFormat().resolvedOptions().locale, day: new Date(2026, 11, 20).toLocaleDateString() };');

describe('days and moments in Buenos Aires on a "C.UTF-8" desktop', () => {
  let screen;
  // Four days ahead: a collection may not be dated in the past. Today that is 20/12/2026.
  const ahead = new Date();
  ahead.setDate(ahead.getDate() + 4);
  const collectionDay = typed(ahead);
  const isoDay = `${ahead.getFullYear()}-${pad(ahead.getMonth() + 1)}-${pad(ahead.getDate())}`;
  const chequeNumber = '8800' + String(Date.now()).slice(-4);

  before(async () => {
    screen = await openAsOwner({ env: windowEnv('C.UTF-8') });
  });
  after(() => screen?.close());

  it('speaks Spanish (Argentina) whatever the desktop says', async () => {
    const locale = await pageLocale(screen.driver);
    assert.match(locale.language, /^es-AR$/i);
    assert.match(locale.intl, /^es-AR$/i);
    assert.equal(locale.day, '20/12/2026');
  });

  it('dates a collection by typing and its cheque by its due day, as typed on every screen', async () => {
    const { open, click, find, type, office, driver } = screen;
    await open('/cobros/agregar');
    await click(button('Seleccionar cliente'));
    await type(By.css('[role="dialog"] input[placeholder="Buscar por nombre..."]'), 'Ana');
    await click(dialogEntry('Ana Pérez'), 15000);
    await click(button('Agregar local'));
    await click(dialogEntry('Local Centro'));
    await type(By.id('payment-amount'), '1000', '1.000');
    await typeDay(driver, dayField(), '31/02/2026');
    await find(withText('La fecha 31/02/2026 no existe'));
    await typeDay(driver, dayField(), collectionDay);
    await click(By.css('button[aria-label="Cheque"]'));
    await click(button('Agregar cheque'));
    await type(By.id('cheque-number'), chequeNumber);
    await type(By.id('cheque-amount'), '1000', '1.000');
    await driver.executeScript(
      `const select = document.getElementById('cheque-bank'); const option = [...select.options].find((entry) => entry.text === 'Banco de la Nación Argentina');
       Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, option.value); select.dispatchEvent(new Event('change', { bubbles: true }));`,
    );
    await typeDay(driver, dayField('[role="dialog"]'), '15/01/2027');
    await click(inDialog('button', 'Agregar cheque'));
    await find(withText('Fecha de vencimento: 15/01/2027'));
    const field = await find(dayField());
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', field);
    assert.equal(await field.getAttribute('value'), collectionDay);
    await screen.screenshot('dates-add-collection');

    const create = await find(button('Crear cobro'));
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', create);
    await waitFor(async () => (await create.getAttribute('disabled')) === null, 10000, '"Crear cobro" to be enabled');
    await create.click();
    await find(withText('El cobro se agregó correctamente.'), 15000);
    const [posted] = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/collection/deposits' });
    // The forms send what the back office took before: local midnight of the day, without zone.
    assert.equal(posted.body.depositDate, `${isoDay}T00:00:00.000`);
    assert.equal(posted.body.paymentMethods.find((line) => line.checkInfo.length).checkInfo[0].dueDate, '2027-01-15T00:00:00.000');

    await open('/cobros');
    const firstRow = By.css('[data-testid^="payment-"] > div:first-child');
    // The list's "Fecha" column keeps one format, the dated day as its local midnight.
    const listed = `${pad(ahead.getDate())}/${shortMonths[ahead.getMonth()]}/${ahead.getFullYear()}, 00:00hs`;
    await waitFor(async () => (await (await find(firstRow)).getText()).includes(listed), 10000, `the newest collection listed as ${listed}`);
    const column = await driver.executeScript(
      'return [...document.querySelectorAll(\'[data-testid^="payment-"] > div:first-child\')].map((row) => row.textContent)',
    );
    for (const text of column) assert.match(text, /\d{2}\/[a-z]{3}\/\d{4}, \d{2}:\d{2}hs/, `one date format per row: ${text}`);
    await click(firstRow);
    await find(By.xpath(`//*[@data-testid="payment-detail"]//p[normalize-space(.)=${JSON.stringify(`Fecha del cobro: ${collectionDay}`)}]`));

    await open(`/caja/cheques?checkNumber=${chequeNumber}`);
    const row = By.xpath(`//*[starts-with(@data-testid, "cheque-chk-")][.//*[normalize-space(.)=${JSON.stringify(chequeNumber)}]]`);
    await waitFor(async () => (await (await find(row)).getText()).includes('15/01/2027'), 10000, 'the cheque due 15/01/2027 in the list');
    await click(By.xpath(`//*[starts-with(@data-testid, "cheque-chk-")][.//*[normalize-space(.)=${JSON.stringify(chequeNumber)}]]/button`));
    await find(withText('Fecha de vencimiento: 15/01/2027'));
    await open('/caja/cheques');
    await find(byTestId('cheque-chk-mixto'));
    await screen.screenshot('dates-cheques');
  });

  it('shows a desk opened now at the current local hour', async () => {
    const { open, click, type, find, driver } = screen;
    await open('/caja/local/wh-palermo');
    await find(byText('p', 'No hay una caja abierta para este local.'));
    await type(By.id('desk-opening-amount'), '0,00');
    const before = new Date();
    await click(byText('button', 'Abrir caja'));
    await find(toastWith('La caja se abrió con éxito.'));
    const months = ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'];
    // This process runs in Buenos Aires time too: its clock, a minute either side, is the window's.
    const shown = (at) => `${pad(at.getDate())}/${months[at.getMonth()]}/${at.getFullYear()} ${pad(at.getHours())}:${pad(at.getMinutes())}hs`;
    const accepted = [-1, 0, 1].map((minutes) => `La caja se abrió el: ${shown(new Date(before.getTime() + minutes * 60_000))}`);
    const header = await find(withText('La caja se abrió el:'));
    const text = await driver.executeScript('return [...document.querySelectorAll("p")].map((p) => p.textContent.trim()).find((t) => t.startsWith("La caja se abrió el:"))');
    assert.ok(accepted.includes(text), `${text} is one of ${accepted.join(' | ')}`);
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', header);
    await screen.screenshot('dates-cash-desk-header');
  });

  it('asks the commission advances for the typed week, however far back', async () => {
    const { open, click, find, office, driver } = screen;
    const daysAgo = (count) => {
      const date = new Date();
      date.setDate(date.getDate() - count);
      return date;
    };
    const [from, to] = [daysAgo(10), daysAgo(4)];
    await open('/caja/adelanto-de-comisiones');
    await click(By.css('#commission-employee option[value="emp-carolina"]'));
    await typeDay(driver, By.css('input[aria-label="Fecha desde..."]'), typed(from));
    await typeDay(driver, By.css('input[aria-label="Fecha hasta..."]'), typed(to));
    assert.equal(await (await find(By.css('input[aria-label="Fecha hasta..."]'))).getAttribute('value'), typed(to));
    await click(byText('button', 'Filtrar'));
    const iso = (date) => `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
    // The read carries the typed days as the local start of "desde" and end of "hasta".
    const asked = await waitFor(async () => {
      const sent = await loggedRequests(office.url, { method: 'GET', path: '**/reservations' });
      return sent.find((entry) => entry.query.dateTo !== undefined);
    }, 10000, 'the reservations read with the typed range');
    assert.match(asked.query.dateFrom, new RegExp(`^${iso(from)}T00:00:00`));
    assert.match(asked.query.dateTo, new RegExp(`^${iso(to)}T23:59:59`));
    assert.equal(await (await find(By.css('input[aria-label="Fecha hasta..."]'))).getAttribute('value'), typed(to));
    // "hasta" before "desde" is told by the field and keeps "Filtrar" off.
    await typeDay(driver, By.css('input[aria-label="Fecha hasta..."]'), typed(daysAgo(12)));
    await find(withText(`La fecha no puede ser anterior al ${typed(from)}`));
    assert.equal(await (await find(byText('button', 'Filtrar'))).getAttribute('disabled'), 'true');
  });
});

describe('the date field on an en_US desktop', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner({ env: windowEnv('en_US.UTF-8') });
  });
  after(() => screen?.close());

  it('still reads and writes dd/mm/aaaa', async () => {
    const { open, find, driver } = screen;
    const locale = await pageLocale(driver);
    assert.match(locale.language, /^es-AR$/i);
    assert.equal(locale.day, '20/12/2026');
    await open('/cobros/agregar');
    const field = await find(dayField());
    assert.equal(await field.getAttribute('placeholder'), 'dd/mm/aaaa');
    const ahead = new Date();
    ahead.setDate(ahead.getDate() + 4);
    await typeDay(driver, dayField(), typed(ahead));
    assert.equal(await field.getAttribute('value'), typed(ahead));
    await typeDay(driver, dayField(), '12/20/2026');
    await find(withText('La fecha 12/20/2026 no existe'));
  });
});
