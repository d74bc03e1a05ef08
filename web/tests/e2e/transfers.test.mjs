// Goods transfers in the window, as the shop would walk one: the demo
// employee of Local Centro asks 10 milks for Local Palermo from Local Centro
// and may do nothing more with the request; the owner approves 6 from
// Distribuidora Norte and 4 from Mayorista Sur, sends it and saves its
// delivery note through the save dialog; the employee receives it, and the
// stock has moved.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, it } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, closeToasts, toastWith, waitFor } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';
import { makeStandInDesktop } from './support/stand-in-desktop.mjs';

const run = promisify(execFile);
const route = '/inventario/transferencia-de-mercaderia';
const button = (text) => By.xpath(`//button[normalize-space(.)=${JSON.stringify(text)}]`);
const inDialog = (text) => By.xpath(`//*[@role="dialog"]//button[normalize-space(.)=${JSON.stringify(text)}]`);
const shown = (text) => By.xpath(`//*[normalize-space(.)=${JSON.stringify(text)}]`);

describe('goods transfers in the window', () => {
  let office;
  let desktop;
  let quor;
  let scratch;
  let transferId;
  const driver = () => quor.driver;
  const click = (locator, timeoutMs = 10000) => clickWhenReady(driver(), locator, timeoutMs);
  /** A picture of the window into build/, after the colour transitions (screenshotWindow waits for them). */
  const picture = async (name) => {
    await screenshotWindow(driver(), path.join(repoRoot, 'build', `${name}.png`));
  };
  const find = (locator, timeoutMs = 15000) => driver().wait(until.elementLocated(locator), timeoutMs);
  const open = (to) => pointPageAt(driver(), office.url, to);
  const tables = () => office.backOffice.data.tables;
  const entries = (inventoryId) => Object.fromEntries(tables().inventory_inventory_suppliers.filter((row) => row.inventoryId === inventoryId).map((row) => [row.supplierId, row.availableStock]));
  /**
   * Replaces what a field holds as a user would: erasing it with the keyboard,
   * then typing. (WebDriver's clear also leaves the field, and the stepper shows
   * its number again on leaving: a key typed after it went astray once under load.)
   */
  const retype = async (locator, text) => {
    const field = await find(locator);
    const held = (await field.getAttribute('value')) ?? '';
    await field.sendKeys(Key.END, ...Array.from(held, () => Key.BACK_SPACE), text);
    await waitFor(async () => (await (await find(locator)).getAttribute('value')) === text, 5000, `${text} in ${locator}`);
  };
  const manage = async () => {
    await open(`${route}?transferId=${transferId.slice(0, 8)}`);
    await click(By.xpath(`//*[@data-testid="transfer-${transferId}"]//button[normalize-space(.)="Gestionar transferencia"]`));
    await find(By.xpath('//*[@role="dialog"]//*[normalize-space(.)="Gestionar transferencia de inventario"]'));
  };

  before(async () => {
    office = await startFakeBackOffice();
    desktop = makeStandInDesktop();
    quor = await openQuor({ env: desktop.env });
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-transfers-'));
  });
  after(async () => {
    await closeQuor(quor);
    desktop?.cleanup();
    await office?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it('lets the employee ask 10 "Leche entera 1 L" for Local Palermo from Local Centro, and then do nothing more with it', async () => {
    await signIn(driver(), office.url, 'empleado@quor.com.ar');
    await open(`${route}/agregar`);
    await click(By.xpath('(//button[@role="combobox"])[1]'));
    await click(By.xpath('//*[@role="option"]/button[starts-with(normalize-space(.), "Local Palermo")]'));
    await click(By.xpath('(//button[@role="combobox"])[2]'));
    await click(By.xpath('//*[@role="option"]/button[starts-with(normalize-space(.), "Local Centro")]'));
    await click(button('Siguiente paso'));
    await find(shown('Local Palermo le está solicitando productos a Local Centro. Selecciona los productos que deseas solicitar.'));
    await find(shown('Ingresa un valor en el campo de búsqueda para ver los resultados...'));
    await (await find(By.css('input[placeholder="Buscar un producto..."]'))).sendKeys('Leche');
    const card = '//*[@data-testid="transfer-product-prd-leche"]';
    await find(By.xpath(`${card}//*[contains(., "(Stock en el local destinatario: 50)")]`));
    await click(By.xpath(`${card}//button[@role="checkbox"]`));
    await find(By.xpath('//section[@aria-label="Productos agregados"]//*[normalize-space(.)="Leche entera 1 L - Variante única"]'));
    await picture('transfer-create-products');
    await click(button('Siguiente paso'));
    await retype(By.css('input[aria-label="Cantidad de Leche entera 1 L - Variante única"]'), '10');
    const create = await find(button('Crear solicitud'));
    await create.click();
    await create.click().catch(() => undefined);
    await waitFor(async () => (await driver().executeScript('return location.pathname')) === route, 10000, 'the way back to the list');

    const calls = await loggedRequests(office.url, { method: 'POST', path: '/zelv-core/api/v1/inventory/transfer' });
    assert.equal(calls.length, 1, 'one request, however often it was pressed');
    assert.deepEqual(calls[0].body, {
      businessId: 'biz-almacen',
      requestedBy: { id: 'usr-employee', name: 'Pablo Ríos', avatar: null },
      warehouseRequestId: 'wh-palermo',
      warehouseDispatchId: 'wh-centro',
      products: [{ productId: 'prd-leche', inventoryId: 'inv-2', quantity: 10 }],
    });
    transferId = tables().inventory_inventory_transfers.at(-1).id;
    await find(toastWith('Solicitud de transferencia creada'));
    await manage();
    await find(By.xpath('//*[@role="dialog"]//*[normalize-space(.)="No hay acciones disponibles."]'));
    assert.deepEqual(await driver().findElements(inDialog('Aprobar transferencia')), []);
    // The requester may still take it back.
    await find(inDialog('Cancelar transferencia'));
  });

  it('lets the owner approve 6 from Distribuidora Norte and 4 from Mayorista Sur, send it and save its delivery note', async () => {
    await signIn(driver(), office.url);
    await open(route);
    await find(By.xpath(`//*[@data-testid="transfer-${transferId}"]`));
    await picture('transfers-list');
    await manage();
    const norte = '//*[@role="dialog"]//*[@data-testid="supplier-entry-inv-2-sup-distrinorte"]';
    const sur = '//*[@role="dialog"]//*[@data-testid="supplier-entry-inv-2-sup-mayorista"]';
    await find(shown('Todas las unidades han sido asignadas'));
    await retype(By.xpath(`${norte}//input`), '6');
    await find(shown('4 unidades restantes por asignar'));
    const approve = await find(inDialog('Aprobar transferencia'));
    assert.equal(await approve.isEnabled(), false, 'held while 4 units have no supplier');
    await click(By.xpath(`${sur}//button[@role="checkbox"]`));
    await find(shown('Todas las unidades han sido asignadas'));
    await closeToasts(driver());
    await picture('transfer-dialog');
    await driver().manage().window().setRect({ width: 700, height: 800 });
    await picture('transfer-dialog-narrow');
    await driver().manage().window().setRect({ width: 1200, height: 800 });

    await click(inDialog('Aprobar transferencia'));
    await find(toastWith('La transferencia ha sido aprobada correctamente!'));
    const [approval] = await loggedRequests(office.url, { method: 'PUT', path: `/zelv-core/api/v1/inventory/transfer/${transferId}/approve` });
    assert.deepEqual(approval.body.suppliers.map((entry) => [entry.supplierId, entry.quantity]), [['sup-distrinorte', 6], ['sup-mayorista', 4]]);
    await click(inDialog('Marcar en camino'));
    await find(toastWith('La transferencia ha sido marcada en camino correctamente!'));
    await find(By.xpath('//*[@role="dialog"]//li[@aria-current="step"][normalize-space(.)="3En camino"]'));

    await click(inDialog('Imprimir remito'));
    const target = path.join(scratch, 'remito leche #1.pdf');
    await answerSaveDialog('^Guardar$', target);
    await find(toastWith('PDF descargado'), 60000);
    const { stdout: text } = await run('pdftotext', ['-layout', target, '-']);
    assert.match(text, /Leche entera 1 L/);
    assert.match(text, /Local que solicita:\s+Local Palermo/);
    assert.match(text, /Local que transfiere:\s+Local Centro/);
  });

  it('lets the employee finish it: Centro holds 24 and 16, Palermo 30', async () => {
    await signIn(driver(), office.url, 'empleado@quor.com.ar');
    await manage();
    await click(inDialog('Marcar finalizado'));
    await find(toastWith('La transferencia ha sido finalizada correctamente!'));
    await find(By.xpath('//*[@role="dialog"]//*[normalize-space(.)="No hay acciones disponibles."]'));
    assert.deepEqual(entries('inv-2'), { 'sup-distrinorte': 24, 'sup-mayorista': 16 });
    assert.equal(tables().inventory_inventories.find((row) => row.id === 'inv-12').stock, 30);
  });
});
