// Expenses in the window: refused for a shop without an open desk, paid for
// "Local Centro" in cash and an own cheque, edited with the cheques it was
// paid with, and a refused creation that keeps the form.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By } from 'selenium-webdriver';
import { failNext, loggedRequests } from './support/fake-backoffice.mjs';
import { waitFor } from './support/page.mjs';
import { byTestId, byText, dayField, inDialog, openAsOwner, typeDay } from './support/screens.mjs';

const expensesPath = '/zelv-core/api/v1/treasury/expenses';

describe('expenses in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  const submitEnabled = async (text) => (await screen.find(byText('button', text))).isEnabled();
  const addOwnCheque = async () => {
    const { click, type } = screen;
    await click(byText('button', 'Agregar cheque'));
    await type(By.id('cheque-number'), '777001');
    await click(By.css('#cheque-bank option[value="bank-nacion"]'));
    await type(By.id('cheque-amount'), '200');
    await typeDay(screen.driver, dayField('[role="dialog"]'), '15/01/2027');
    await click(inDialog('button', 'Agregar cheque'));
    await screen.find(By.xpath('//*[@data-testid="cheque-list"]//span[normalize-space(.)="Número de cheque: 777001"]'));
  };

  it('refuses "Depósito Avellaneda" without an open desk, pays one for Centro in cash and a cheque, and edits it', async () => {
    const { open, click, find, type, office } = screen;
    await open('/caja/gastos/agregar');
    await click(By.css('#expense-shop option[value="wh-deposito"]'));
    await find(By.xpath('//*[@data-testid="desk-notice"]//span[normalize-space(.)="La caja de este local está cerrada."]'));
    await type(By.id('expense-amount'), '500');
    await click(By.css('[aria-label="Efectivo"]'));
    assert.equal(await submitEnabled('Agregar gasto'), false, 'no open desk, no expense');

    await click(By.css('#expense-shop option[value="wh-centro"]'));
    await type(By.id('payment-amount-cf-efectivo'), '300');
    await click(By.css('[aria-label="Cheque"]'));
    assert.equal(await submitEnabled('Agregar gasto'), false, 'the cheque line needs its cheques');
    await addOwnCheque();
    await waitFor(() => submitEnabled('Agregar gasto'), 5000, 'the form ready');
    await screen.screenshot('expense-form');
    await click(byText('button', 'Agregar gasto'));
    await find(byText('p', 'El gasto se agregó correctamente.'));
    const [created] = await loggedRequests(office.url, { method: 'POST', path: expensesPath });
    assert.equal(created.body.warehouseId, 'wh-centro');
    assert.equal(created.body.amount, '500,00');
    assert.deepEqual(created.body.paymentMethods.map((line) => [line.checkoutFeeName, line.amount, line.checkInfo.map((cheque) => [cheque.checkNumber, cheque.amount])]), [
      ['Efectivo', '300,00', []],
      ['Cheque', '200,00', [['777001', '200,00']]],
    ]);

    const id = office.backOffice.data.tables.treasury_treasury_expenses[0].id;
    await click(byText('a', 'Volver a gastos'));
    await click(By.css(`[data-testid="expense-${id}"] > button`));
    await find(By.xpath(`//*[@data-testid="expense-${id}"]//a[normalize-space(.)="Cheque Nº: 777001"]`));
    await click(By.xpath(`//*[@data-testid="expense-${id}"]//a[normalize-space(.)="Editar gasto"]`));
    await find(By.css('[aria-label="Cheque"][data-state="checked"]'));
    await find(By.xpath('//*[@data-testid="cheque-list"]//span[normalize-space(.)="Número de cheque: 777001"]'));
    await waitFor(() => submitEnabled('Guardar cambios'), 5000, 'the edit ready with its cheque');
    await click(byText('button', 'Guardar cambios'));
    await find(byText('p', 'El gasto se editó correctamente.'));
    const [edited] = await loggedRequests(office.url, { method: 'PUT', path: `${expensesPath}/${id}` });
    assert.equal(edited.body.warehouseId, undefined, 'an edit carries no shop');
    const issuedId = office.backOffice.data.tables.treasury_treasury_checks.find((cheque) => cheque.checkNumber === '777001').id;
    assert.deepEqual(edited.body.paymentMethods[1].checkInfo.map((cheque) => [cheque.checkNumber, cheque.checkId]), [['777001', issuedId]]);
  });

  it('edits the services expense paid with cheque 00012002 and keeps the cheque', async () => {
    const { open, click, find, type, office } = screen;
    await open('/caja/gastos/editar/exp-servicios');
    // A fresh load reads the expense, the shops, the types, the methods and the desk first.
    await find(By.xpath('//*[@data-testid="cheque-list"]//span[normalize-space(.)="Número de cheque: 00012002"]'), 30000);
    await waitFor(() => submitEnabled('Guardar cambios'), 5000, 'the edit ready with its cheque');
    await type(By.id('expense-description'), 'Luz, gas y agua del trimestre');
    await screen.screenshot('expense-edit');
    await click(byText('button', 'Guardar cambios'));
    await find(byText('p', 'El gasto se editó correctamente.'));
    const [edited] = await loggedRequests(office.url, { method: 'PUT', path: `${expensesPath}/exp-servicios` });
    assert.equal(edited.body.description, 'Luz, gas y agua del trimestre');
    assert.deepEqual(edited.body.paymentMethods.map((line) => [line.checkoutFeeName, line.amount, line.checkInfo.map((cheque) => [cheque.checkNumber, cheque.amount, cheque.checkId])]), [
      ['Cheque', '15.000,00', [['00012002', '15.000,00', 'chk-gasto']]],
    ]);
    const cheque = office.backOffice.data.tables.treasury_treasury_checks.find((row) => row.id === 'chk-gasto');
    assert.deepEqual([cheque.status, cheque.expenseId], ['not-expired', 'exp-servicios'], 'the cheque stays with the expense');
  });

  it('keeps the form when the back office refuses the expense', async () => {
    const { open, click, find, type, office } = screen;
    await failNext(office.url, { method: 'POST', path: expensesPath, answer: { isFailure: { errorCode: 'UNKNOWN_ERROR', message: 'Falla de prueba' } } });
    await open('/caja/gastos/agregar');
    await click(By.css('#expense-shop option[value="wh-centro"]'));
    await type(By.id('expense-amount'), '90');
    await click(By.css('[aria-label="Efectivo"]'));
    // A new amount empties the lines spread over the old one.
    await type(By.id('expense-amount'), '100');
    await find(By.css('[aria-label="Efectivo"][data-state="unchecked"]'));
    await click(By.css('[aria-label="Efectivo"]'));
    await waitFor(() => submitEnabled('Agregar gasto'), 5000, 'the form ready');
    await click(byText('button', 'Agregar gasto'));
    const failure = await find(byTestId('expense-failure'));
    assert.match(await failure.getText(), /Hubo un error al agregar el gasto: .+\. Por favor, intente nuevamente/);
    assert.equal(await (await find(By.id('expense-amount'))).getAttribute('value'), '100', 'the form keeps what was typed');
  });

  it('tells a connection cut after the expense was sent by the connection\'s text, and sends it once', async () => {
    const { open, click, find, type, office } = screen;
    const before = (await loggedRequests(office.url, { method: 'POST', path: expensesPath })).length;
    await failNext(office.url, { method: 'POST', path: expensesPath, answer: { drop: true } });
    await open('/caja/gastos/agregar');
    await click(By.css('#expense-shop option[value="wh-centro"]'));
    await type(By.id('expense-amount'), '100');
    await click(By.css('[aria-label="Efectivo"]'));
    await waitFor(() => submitEnabled('Agregar gasto'), 5000, 'the form ready');
    await click(byText('button', 'Agregar gasto'));
    const failure = await find(byTestId('expense-failure'), 20000);
    // The connection's text after the form's lead, with no "try again" after a text that says to check first.
    assert.match(await failure.getText(), /^Hubo un error al agregar el gasto: Se cortó la conexión antes de la respuesta\. Revisá si la operación se registró antes de intentar de nuevo\./);
    assert.doesNotMatch(await failure.getText(), /3312|intente nuevamente/);
    await screen.driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', failure);
    await screen.screenshot('expense-lost-answer');
    assert.equal((await loggedRequests(office.url, { method: 'POST', path: expensesPath })).length - before, 1);
  });
});
