// Employees in the real window at 1200 x 800 against the fake back office: the
// owner adds one with only "Visualizar" on "Clientes" in "Local Centro", the
// new employee signs in with its own password and meets only what it may see,
// and the owner edits it again without touching the password.

import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdirSync } from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { failNext, loggedRequests, pointPageAt, settingsStore, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor } from './support/page.mjs';

const shotsDir = path.join(repoRoot, 'build');
const withText = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}] | //a[normalize-space(.)=${JSON.stringify(text)}]`);
const lostAnswer = 'Se cortó la conexión antes de la respuesta. Revisá si la operación se registró antes de intentar de nuevo.';
const employee = { name: 'Sofía', lastName: 'Luna', email: 'sofia.luna@correo.com.ar', password: 'clave-segura-1' };

describe('employees and their permissions', () => {
  let quor;
  let office;
  const driver = () => quor.driver;
  const element = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const pathname = () => driver().executeScript('return location.pathname');
  const waitForPath = (expected) => waitFor(async () => (await pathname()) === expected, 15000, `the route ${expected}`);
  const shows = async (text) => (await driver().findElements(toastWith(text))).length > 0;
  const type = async (id, text) => (await element(By.id(id))).sendKeys(text);
  const shoot = async (name) => {
    // Two frames, so the picture shows what was last laid out.
    await driver().executeAsyncScript('const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));');
    await screenshotWindow(driver(), path.join(shotsDir, `users-${name}.png`));
  };

  before(async () => {
    mkdirSync(shotsDir, { recursive: true });
    office = await startFakeBackOffice();
    quor = await openQuor();
    await driver().manage().window().setRect({ width: 1200, height: 800 });
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('shows the employees with their financial data, weekly hours, shops and permissions', async () => {
    await signIn(driver(), office.url, 'demo@quor.com.ar');
    await pointPageAt(driver(), office.url, '/usuarios');
    await (await element(withText('Carolina Méndez'))).click();
    await element(withText('Horarios Disponibles'));
    const card = await (await element(By.xpath('//*[@data-testid="user-card"][.//*[normalize-space(.)="Carolina Méndez"]]'))).getText();
    for (const text of ['Comisión por Servicios', '15%', 'Lunes', '09:00 - 13:00', 'Martes', '09:00 - 13:00, 16:00 - 19:00', 'Domingo', 'Cerrado', 'Local Palermo', '$ 320.000,00']) {
      assert.ok(card.includes(text), `the card shows ${text}`);
    }
    await shoot('list');
  });

  it('adds an employee with only "Visualizar" on "Clientes", "Local Centro" and commission "2,5"', async () => {
    await (await element(button('Agregar'))).click();
    await waitForPath('/usuarios/agregar');
    await type('user-name', employee.name);
    await type('user-last-name', employee.lastName);
    await type('user-email', employee.email);
    await type('user-password', employee.password);
    assert.equal(await (await element(By.id('user-password'))).getAttribute('autocomplete'), 'new-password');
    await type('user-commission', '2,5');
    await (await element(By.id('perm-_clientes_administrar-r'))).click();
    const save = await element(button('Agregar usuario'));
    assert.equal(await save.isEnabled(), false, 'no shop, no save');
    await (await element(By.id('shop-wh-centro'))).click();
    await driver().wait(until.elementIsEnabled(save), 5000);
    await driver().executeScript('document.getElementById("user-name").scrollIntoView({ block: "center" })');
    await shoot('editor');
    // A first try whose answer never comes: the face says so in the failure table's words, with
    // the advice to check first and no "intente nuevamente"; "Volver a intentar" keeps the form.
    await failNext(office.url, { method: 'POST', path: '/zelv-core/api/v1/auth/local/signup', answer: { drop: true } });
    await save.click();
    await element(withText(`Hubo un error al agregar el usuario: ${lostAnswer}`));
    await shoot('add-failure');
    await (await element(button('Volver a intentar'))).click();
    await (await element(button('Agregar usuario'))).click();
    await element(withText('El usuario se agregó correctamente.'));

    const [signup] = (await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/auth/local/signup' })).filter((entry) => !entry.dropped);
    assert.equal(signup.status, 201);
    assert.equal(signup.body.commission, 2.5);
    assert.equal(signup.body.password, '[oculto]');
    assert.deepEqual(
      signup.body.paths.filter((module) => module.permissions.length > 0).map((module) => [module.path, module.permissions]),
      [['/clientes/administrar', ['r']]],
    );
    assert.deepEqual(signup.body.assignedWarehouses, ['wh-centro']);
  });

  it('lets the new employee in with its own password: "Clientes" without "Deuda inicial" in the menu, no "Usuarios", no "Agregar", no users page', async () => {
    await settingsStore(driver(), 'delete', { key: 'token' });
    await pointPageAt(driver(), office.url, '/login');
    await type('email', employee.email);
    await type('password', employee.password);
    await (await element(By.css('button[type="submit"]'))).click();
    await waitForPath('/');
    const user = await driver().executeScript('return JSON.parse(localStorage.getItem("auth-storage")).state.user');
    assert.deepEqual([user.email, user.type, user.assignedWarehouses], [employee.email, 'employee', ['wh-centro']]);
    // On the clients list, with the menu expanded: "Clientes" holds only what reading clients opens.
    await pointPageAt(driver(), office.url, '/clientes');
    await element(By.css('[data-testid="route-guard"][data-access="granted"]'));
    await (await element(By.css('[aria-label="Mostrar u ocultar el menú"]'))).click();
    const menu = await element(By.css('aside[data-state="expanded"]'));
    await driver().wait(until.elementLocated(By.css('aside a[href="/clientes/deudores"]')), 10000);
    const links = await Promise.all((await menu.findElements(By.css('a'))).map(async (link) => [await link.getAttribute('href'), (await link.getAttribute('textContent')).trim()]));
    const hrefs = links.map(([href]) => new URL(href, 'app://localhost').pathname);
    assert.ok(links.some(([, text]) => text === 'Administrar Clientes'), 'Administrar Clientes');
    assert.ok(links.some(([, text]) => text === 'Deudores'), 'Deudores');
    assert.ok(!hrefs.includes('/clientes/deuda-inicial'), 'no "Deuda inicial"');
    assert.ok(!hrefs.includes('/usuarios'), 'no "Usuarios"');
    await element(withText('ana.perez@correo.com.ar'));
    assert.equal((await driver().findElements(button('Agregar'))).length, 0, 'no "Agregar" on the clients list');

    await pointPageAt(driver(), office.url, '/usuarios');
    await waitFor(() => shows('No autorizado 😰'), 10000, 'the refusal on /usuarios');
  });

  it('edits the employee without a password: no newPassword is sent and the old one still works', async () => {
    await signIn(driver(), office.url, 'demo@quor.com.ar');
    await pointPageAt(driver(), office.url, '/usuarios');
    await (await element(withText(`${employee.name} ${employee.lastName}`))).click();
    await clickWhenReady(driver(), button('Editar'));
    await waitFor(async () => (await pathname()).startsWith('/usuarios/editar/'), 10000, 'the editor');
    assert.equal(await (await element(By.id('user-commission'))).getAttribute('value'), '2,5');
    await (await element(By.id('perm-_clientes_administrar-w'))).click();
    await (await element(button('Editar usuario'))).click();
    await element(withText('El usuario se editó correctamente.'));

    const [update] = await loggedRequests(office.url, { method: 'PUT', path: '/zelv-core/api/v1/auth/update/*' });
    assert.equal(update.status, 200);
    assert.ok(!('newPassword' in update.body), 'no newPassword');
    assert.deepEqual(update.body.paths.find((module) => module.path === '/clientes/administrar').permissions, ['r', 'w']);
    const signin = await fetch(`${office.url}/api/v1/auth/local/signin`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ email: employee.email, password: employee.password }),
    });
    assert.equal(signin.status, 201);
  });
});
