// The screens that read every client of the shop, in the real window against
// a fake back office of 10,000 generated clients, three of whom owe the most:
// the home's five largest debts, the debtors in their order with their total
// (the walk-in client on neither, whichever screen read the clients), and the
// price viewer's client choice, which draws only the options in view and still
// finds and takes any client. Pictures at 1200 x 800 and 760 px wide go to build/.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, Key } from 'selenium-webdriver';
import { waitFor, windowWaitMs } from './support/page.mjs';
import { openAsOwner } from './support/screens.mjs';

const business = 'biz-almacen';
const slowRead = 90_000; // 10,000 clients through the window on a busy 2-core machine
// The three who owe the most, and what they owe (cents).
const topDebtors = [
  ['buy-gen-09999', 'Cliente 09999 Generado', 9_000_000],
  ['buy-gen-00002', 'Cliente 00002 Generado', 8_000_050],
  ['buy-gen-05000', 'Cliente 05000 Generado', 7_000_025],
];

const cents = (amount) => Math.round(Number(amount ?? 0) * 100);
/** "$ 1.234,50", as the page writes money. */
const pesos = (value) => `$ ${Math.trunc(value / 100).toLocaleString('de-DE')},${String(value % 100).padStart(2, '0')}`;
const fromPesos = (text) => Number(text.replace(/[^\d,]/g, '').replace(',', '.'));
const xpath = (text) => JSON.stringify(text);

describe('a shop of 10,000 clients', () => {
  let screen;
  let expectedTotal;
  const driver = () => screen.driver;
  const texts = (css) => driver().executeScript(`return [...document.querySelectorAll(${JSON.stringify(css)})].map((node) => node.innerText.trim())`);

  before(async () => {
    screen = await openAsOwner({ extraClients: 10_000 });
    const { tables } = screen.office.backOffice.data;
    tables.collections_initial_debts.push(
      ...topDebtors.map(([buyerId, , amount], index) => ({
        id: `idb-large-${index}`,
        businessId: business,
        buyerId,
        buyerType: 'retail',
        amount: amount / 100,
        remainingAmount: amount / 100,
        effectiveCollection: 0,
        status: 'pending',
        observations: null,
        collections_initial_debt_collections: [],
        createdAt: '2025-03-01T10:00:00',
      })),
      // The walk-in client owes more than anyone, and is no debtor on either screen.
      { id: 'idb-large-walk-in', businessId: business, buyerId: 'buy-default', buyerType: 'retail', amount: 95_000, remainingAmount: 95_000, effectiveCollection: 0, status: 'pending', observations: null, collections_initial_debt_collections: [], createdAt: '2025-03-01T10:00:00' },
    );
    // What the shop is owed: every initial debt left and every order not cancelled, of clients other than the walk-in one.
    const walkIn = new Set(tables.people_buyers.filter((buyer) => buyer.isDefault).map((buyer) => buyer.id));
    const owed = [
      ...tables.collections_initial_debts.filter((debt) => debt.businessId === business && !walkIn.has(debt.buyerId)).map((debt) => cents(debt.remainingAmount)),
      ...(tables.orders_orders ?? []).filter((order) => order.businessId === business && order.status !== 'cancelled' && !walkIn.has(order.buyerId)).map((order) => cents(order.currentRemainingAmount)),
    ];
    expectedTotal = owed.reduce((sum, value) => sum + value, 0);
  });
  after(() => screen?.close());

  it("the home's debts tab shows the five who owe most and their total", async () => {
    // Amounts start hidden without a stored choice.
    await driver().executeScript('localStorage.setItem("showData", "true")');
    await screen.open('/');
    await screen.click(By.xpath('//button[@role="tab"][normalize-space(.)="Deudas de clientes"]'));
    // The client's cell: its initial or avatar, then its name and e-mail.
    const names = await waitFor(async () => {
      const found = await texts('[role="tabpanel"] table tbody tr td:first-child span.font-medium');
      return found.length > 0 && found;
    }, slowRead, 'the debts tab');
    assert.equal(names.length, 5);
    assert.deepEqual(names.slice(0, 3), topDebtors.map(([, name]) => name));
    const badge = await driver().executeScript('return [...document.querySelectorAll(\'[role="tabpanel"] *\')].find((node) => node.children.length === 0 && node.textContent.startsWith("Total: "))?.textContent');
    assert.equal(badge.replace(/\s+/g, ' '), `Total: ${pesos(expectedTotal)}`);
    await screen.screenshot('large-shop-home-debts');
  });

  it('lists the debtors largest first, with the same total, from the answer the home read', async () => {
    // From the home's tab, as a user goes: the page's cache still holds its answer.
    await screen.click(By.xpath('//a[normalize-space(.)="Ver todos los deudores"]'));
    await screen.find(By.xpath(`//main//li//button[@aria-expanded]/span[normalize-space(.)=${xpath(topDebtors[0][1])}]`), slowRead);
    const rows = (await texts('main li > div > button[aria-expanded]')).map((text) => text.split('\n').map((cell) => cell.trim()).filter(Boolean));
    assert.deepEqual(rows.slice(0, 3).map(([name, , , total]) => [name, total]), topDebtors.map(([, name, amount]) => [name, pesos(amount)]));
    const totals = rows.map((row) => fromPesos(row[3]));
    assert.deepEqual(totals, [...totals].sort((a, b) => b - a), 'largest first');
    assert.ok(rows.length > 3, 'the demo debtors follow');
    const shown = await driver().findElement(By.xpath('//main//p[starts-with(normalize-space(.), "Total deuda:")]')).getText();
    assert.equal(shown.replace(/\s+/g, ' '), `Total deuda: ${pesos(expectedTotal)}`);
    await screen.screenshot('large-shop-debtors');
  });

  it("the price viewer's client choice draws a window of 10,005 clients, reaches the last by scrolling and takes one found by its name", async () => {
    await screen.open('/precios/listas-de-precios');
    const choice = By.xpath('//button[@role="combobox"][@aria-label="Seleccionar cliente"]');
    const listbox = 'ul[role="listbox"][aria-label="Seleccionar cliente"]';
    // The clients are all read before the choice lists them.
    await waitFor(async () => {
      await screen.click(choice);
      const count = await driver().executeScript(`return document.querySelector(${JSON.stringify(`${listbox} [role="option"]`)})?.getAttribute('aria-setsize') ?? null`);
      if (count === null) await driver().actions().sendKeys(Key.ESCAPE).perform();
      return count === '10005';
    }, slowRead, 'every client in the choice');
    const drawn = () => driver().executeScript(`return [...document.querySelectorAll(${JSON.stringify(`${listbox} [role="option"]`)})].map((option) => [Number(option.getAttribute('aria-posinset')), option.innerText.split('\\n')[0]])`);
    assert.ok((await drawn()).length < 60, 'only the options in view are drawn');
    await screen.screenshot('large-shop-client-choice');

    await driver().executeScript(`const list = document.querySelector(${JSON.stringify(listbox)}); list.scrollTop = list.scrollHeight;`);
    const last = await waitFor(async () => (await drawn()).find(([place]) => place === 10005), windowWaitMs, 'the last client drawn');
    assert.ok(last[1].length > 0);

    await screen.type(By.css('input[placeholder="Buscar cliente..."]'), 'villa crespo');
    await waitFor(async () => JSON.stringify((await drawn()).map(([, name]) => name)) === JSON.stringify(['Club Social Villa Crespo']), windowWaitMs, 'the one match');
    await screen.click(By.xpath(`//ul[@role="listbox"]//button[contains(normalize-space(.), "Club Social Villa Crespo")]`));
    let onButton;
    const buttonText = () => driver().executeScript('return document.querySelector(\'button[role="combobox"][aria-label="Seleccionar cliente"]\')?.textContent.trim()');
    await waitFor(async () => (onButton = await buttonText()) === 'Club Social Villa Crespo', windowWaitMs, 'the chosen client on the button').catch(async (error) => {
      await screen.screenshot('large-shop-failed-choice');
      throw new Error(`${error.message}: ${JSON.stringify(onButton)}`);
    });
    await screen.find(By.xpath('//*[starts-with(normalize-space(.), "Como seleccionaste un cliente mayorista")]'));
    await screen.screenshot('large-shop-price-viewer');
    await driver().manage().window().setRect({ width: 760, height: 800 });
    await screen.screenshot('large-shop-price-viewer-760');
    await screen.open('/clientes/deudores');
    await screen.find(By.xpath(`//main//li//button[@aria-expanded]/span[normalize-space(.)=${xpath(topDebtors[0][1])}]`), slowRead);
    await screen.screenshot('large-shop-debtors-760');
    await driver().manage().window().setRect({ width: 1200, height: 800 });
  });
});
