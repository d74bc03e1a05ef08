// The assistant in the real window at 1200 x 800 against the fake back
// office: a streamed answer with its table, steps and agent badge, its file
// saved through the real save dialog, and the side panel sharing the
// conversation with the full page.

import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests, pointPageAt, signIn, startFakeBackOffice } from './support/fake-backoffice.mjs';
import { clickWhenReady, toastWith, waitFor, windowWaitMs } from './support/page.mjs';
import { closeQuor, openQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';
import { answerSaveDialog } from './support/save-dialog.mjs';

const shotsDir = path.join(repoRoot, 'build');
const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);
const question = '¿Cuánto vendí este mes? | @reports';

describe('the assistant chat in the window', () => {
  let quor;
  let office;
  let user;
  let scratch;
  const driver = () => quor.driver;
  async function screenshot(name) {
    mkdirSync(shotsDir, { recursive: true });
    await screenshotWindow(driver(), path.join(shotsDir, `chat-${name}.png`));
  }
  async function ask(text) {
    const input = await driver().wait(until.elementLocated(By.css('[data-testid="chat-input"]:not([disabled])')), 15000);
    await input.sendKeys(text);
    await clickWhenReady(driver(), By.css('[data-testid="chat-send"]:not([disabled])'));
  }
  const answerTable = By.xpath('//*[@data-testid="assistant-message"]//td[normalize-space(.)="Diciembre"]');

  before(async () => {
    office = await startFakeBackOffice();
    quor = await openQuor();
    scratch = mkdtempSync(path.join(tmpdir(), 'quor-chat-'));
    await driver().manage().window().setRect({ width: 1200, height: 800 });
    await driver().get('app://localhost/');
    ({ user } = await signIn(driver(), office.url));
    await pointPageAt(driver(), office.url, '/chat');
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  it('streams the answer with its table, its step and the "Reportes" badge, and lists the conversation', async () => {
    await driver().wait(until.elementLocated(byText('h2', 'Quor Agentic')), 20000);
    await ask(question);
    await driver().wait(until.elementLocated(answerTable), 20000);
    await driver().wait(until.elementLocated(byText('button', 'Ver proceso de análisis (1 pasos)')), 10000);
    await driver().findElement(By.xpath('//*[@data-testid="assistant-message"]//span[normalize-space(.)="Reportes"]'));
    await driver().wait(until.elementLocated(By.xpath('//*[@data-testid="conversation-row"][.//span[normalize-space(.)="¿Cuánto vendí este mes?"]]')), 10000);

    // The conversation is listed as soon as the stream names it; the log
    // entry gets its status only once the stream has ended.
    let chats = [];
    await driver().wait(async () => {
      chats = await loggedRequests(office.url, { method: 'POST', path: '/api/chat' });
      return chats.length > 0 && chats.every((chat) => chat.status !== null);
    }, windowWaitMs);
    assert.equal(chats.length, 1);
    assert.equal(chats[0].businessid, user.businessId);
    assert.equal(chats[0].status, 200, 'the route takes only a valid token');
    assert.match(chats[0].body.conversationId, /^[0-9A-Za-z]{14}$/);
    await screenshot('answer');
  });

  it('saves the generated file through the save dialog', async () => {
    const target = path.join(scratch, 'ventas.csv');
    await driver().wait(until.elementLocated(By.css('[data-testid="file-chip"]')), 10000);
    await clickWhenReady(driver(), By.css('[data-testid="file-chip"]'));
    await answerSaveDialog('^Guardar$', target);
    await driver().wait(until.elementLocated(toastWith('Archivo descargado')), 15000);
    assert.match(readFileSync(target, 'utf8'), /^mes;ventas;tickets\r\n[\s\S]*diciembre;1512300,75;498\r\n$/);
    const files = await loggedRequests(office.url, { method: 'GET', path: '/api/conversations/*/files/*' });
    assert.equal(files.at(-1).status, 200, 'from the stable file endpoint, with the credentials');
  });

  it('chats in the side panel and opens the same conversation in the full page', async () => {
    await pointPageAt(driver(), office.url, '/tableros');
    await driver().wait(until.elementLocated(By.css('[aria-label="Abrir asistente"]')), 20000);
    await clickWhenReady(driver(), By.css('[aria-label="Abrir asistente"]'));
    // The panel's chat comes in its own chunk, loaded on this first opening.
    await driver().wait(until.elementLocated(byText('button', 'Iniciar chat')), 15000);
    await clickWhenReady(driver(), byText('button', 'Iniciar chat'));
    await ask('Hola, ¿qué sabés hacer?');
    const answer = By.xpath('//*[@data-testid="assistant-panel"]//*[@data-testid="assistant-message"]//p[contains(., "asistente de demostración")]');
    await driver().wait(until.elementLocated(answer), 20000);
    await screenshot('panel');
    await clickWhenReady(driver(), By.css('[aria-label="Abrir en página completa"]'));
    await driver().wait(until.elementLocated(By.xpath('//*[@data-testid="chat-sidebar"]')), 15000);
    await driver().wait(until.elementLocated(By.xpath('//main//*[@data-testid="assistant-message"]//p[contains(., "asistente de demostración")]')), 15000);
    const active = await driver().wait(until.elementLocated(By.xpath('//*[@data-testid="conversation-row"]/span[contains(@class, "font-semibold")]')), 10000);
    // WebKitWebDriver answers "" for the text of truncating elements; the DOM does not.
    assert.equal(await driver().executeScript('return arguments[0].innerText', active), 'Hola, ¿qué sabés hacer?');
  });
});
