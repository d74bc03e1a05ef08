// Task boards in the real window at 1200 x 800 against the fake back office:
// a new board with two columns, a task assigned to the user, dragged with
// pointer actions to the other column, and a refused move that puts the card
// back. Screenshots go to build/ for a look.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { failNext, loggedRequests, openSignedIn } from './support/fake-backoffice.mjs';
import { clickWhenReady, closeToasts, toastWith, waitFor } from './support/page.mjs';
import { closeQuor, repoRoot, screenshotWindow } from './support/quor-window.mjs';

const shotsDir = path.join(repoRoot, 'build');
const byText = (tag, text) => By.xpath(`//${tag}[normalize-space(.)=${JSON.stringify(text)}]`);
const column = (title) => By.css(`[data-testid=${JSON.stringify(`column-${title}`)}]`);
const card = (title) => By.css(`[data-testid=${JSON.stringify(`task-${title}`)}]`);
const tasksPath = '/zelv-core/api/v1/boards/tasks';

describe('task boards in the window', () => {
  let quor;
  let office;
  const driver = () => quor.driver;
  async function screenshot(name) {
    mkdirSync(shotsDir, { recursive: true });
    await screenshotWindow(driver(), path.join(shotsDir, `boards-${name}.png`));
  }
  async function type(locator, text) {
    const field = await driver().wait(until.elementLocated(locator), 10000);
    await driver().wait(until.elementIsVisible(field), 5000);
    await field.sendKeys(text);
  }
  const columnOf = async (title) => driver().executeScript('return document.querySelector(arguments[0])?.closest("[data-column-id]")?.dataset.columnId', `[data-testid="task-${title}"]`);
  /**
   * Press on the card, travel in steps (the drag starts after a few pixels) and let go over the
   * target; `whileDragging` runs with the card held, a few pixels from where it was pressed.
   */
  async function drag(from, to, whileDragging = async () => {}) {
    // The toasts of earlier steps lie over the top of the board, where the cards are.
    await closeToasts(driver());
    await driver().actions({ async: true }).move({ origin: from }).press().move({ origin: from, x: 12, y: 8, duration: 150 }).perform();
    await whileDragging();
    await driver()
      .actions({ async: true })
      .move({ origin: to, x: -20, duration: 400 })
      .move({ origin: to, duration: 200 })
      .release()
      .perform();
  }
  /** The dragged copy's box and the card's own, in the window. */
  const dragBoxes = (title) =>
    driver().executeScript(`
      const cards = [...document.querySelectorAll(arguments[0])];
      const isFixed = (node) => { for (let e = node; e; e = e.parentElement) if (getComputedStyle(e).position === 'fixed') return true; return false; };
      const copy = cards.find(isFixed);
      const box = (node) => node && (({ left, top }) => ({ left, top }))(node.getBoundingClientRect());
      return { copy: box(copy), card: box(cards.find((node) => node !== copy)) };`, `[data-testid="task-${title}"]`);

  before(async () => {
    ({ office, quor } = await openSignedIn({ route: '/tableros' }));
  });
  after(async () => {
    await closeQuor(quor);
    await office?.close();
  });

  it('lists the demo board and shows it with its three columns', async () => {
    const demo = await driver().wait(until.elementLocated(By.css('[data-testid="board-card-brd-reposicion"]')), 20000);
    await driver().wait(until.elementLocated(byText('span', '3 columnas')), 5000);
    await screenshot('list');
    await demo.click();
    await driver().wait(until.elementLocated(card('Pedir yerba a Distribuidora Norte')), 15000);
    for (const title of ['Por hacer', 'En progreso', 'Hecho']) await driver().findElement(column(title));
    await screenshot('three-columns');
    await clickWhenReady(driver(), By.xpath('//a[normalize-space(.)="Tableros"]'));
  });

  it('creates a board, two columns and one task however fast "Crear tarea" is clicked', async () => {
    await clickWhenReady(driver(), By.css('[data-testid="add-board"]'), 15000);
    await type(By.css('input[placeholder="Ingresa el título del tablero"]'), 'Vidriera de verano');
    await clickWhenReady(driver(), byText('button', 'Crear Tablero'));
    await driver().wait(until.elementLocated(toastWith('Tablero creado exitosamente')), 15000);
    await clickWhenReady(driver(), By.xpath('//article[.//h2[normalize-space(.)="Vidriera de verano"]]'), 15000);
    await driver().wait(until.elementLocated(byText('h2', 'No hay columnas')), 15000);

    for (const title of ['Por hacer', 'En progreso']) {
      await clickWhenReady(driver(), By.xpath('//button[normalize-space(.)="Agregar Columna"]'), 10000);
      await type(By.css('input[placeholder="Ej: En progreso"]'), title);
      await clickWhenReady(driver(), byText('button', 'Crear columna'));
      await driver().wait(until.elementLocated(column(title)), 10000);
      // The dialog may be gone already by the time the column shows.
      await waitFor(async () => (await driver().findElements(By.css('[role="dialog"]'))).length === 0, 10000, 'the column dialog to close');
    }
    // "Agregar Tarea" appears once the column holds the id the service gave it.
    await clickWhenReady(driver(), By.xpath('//section[@data-testid="column-Por hacer"]//button[normalize-space(.)="Agregar Tarea"]'), 15000);
    await type(By.css('input[placeholder="Ej: Implementar nueva funcionalidad"]'), 'Armar vidriera');
    await clickWhenReady(driver(), By.css('[aria-label="Asignar a mí"]'));
    const submit = await driver().findElement(By.css('[data-testid="task-submit"]'));
    await driver().actions({ async: true }).doubleClick(submit).perform();
    await driver().wait(until.elementLocated(toastWith('Tarea creada correctamente')), 15000);

    const created = await loggedRequests(office.url, { method: 'POST', path: tasksPath });
    assert.equal(created.length, 1, 'a double click creates one task');
    assert.equal(created[0].body.title, 'Armar vidriera');
    assert.deepEqual(created[0].body.assignees.map((entry) => [entry.employeeId, entry.name]), [['usr-owner', 'Laura Giménez']]);
  });

  it('drags the task onto "En progreso": the move is sent with position 0 and its new status', async () => {
    const task = await waitFor(async () => {
      const found = await driver().findElements(card('Armar vidriera'));
      const id = found.length ? await found[0].getAttribute('data-task-id') : '';
      return id && !id.startsWith('temp-') ? found[0] : null;
    }, 15000, 'the task with its real id');
    const target = await driver().findElement(column('En progreso'));
    const targetId = await target.getAttribute('data-column-id');
    await drag(task, target, async () => {
      // The copy under the pointer is drawn over the card (the pointer went a few pixels), not
      // placed against a container of the page.
      const { copy, card: held } = await waitFor(async () => ((await dragBoxes('Armar vidriera')).copy ? dragBoxes('Armar vidriera') : null), 5000, 'the dragged copy');
      assert.ok(Math.abs(copy.left - held.left) < 20 && Math.abs(copy.top - held.top) < 20, `copy at ${JSON.stringify(copy)}, card at ${JSON.stringify(held)}`);
    });

    const [move] = await waitFor(async () => {
      const moves = await loggedRequests(office.url, { method: 'PATCH', path: `${tasksPath}/*/move` });
      return moves.length ? moves : null;
    }, 10000, 'the move call');
    assert.deepEqual(move.body, { toColumnId: targetId, position: 0, newStatus: 'in_progress' });
    await waitFor(async () => (await columnOf('Armar vidriera')) === targetId, 10000, 'the card in "En progreso"');
  });

  it('puts the card back when the service refuses the move', async () => {
    const inProgress = await columnOf('Armar vidriera');
    // Once the board was read again after the last move.
    await driver().wait(until.elementLocated(By.xpath('//h1[normalize-space(.)="Vidriera de verano" and not(following-sibling::*)]')), 10000);
    await failNext(office.url, { method: 'PATCH', path: `${tasksPath}/*/move`, answer: { status: 500, body: { message: 'caído', errorCode: 'INTERNAL_SERVER_ERROR' } } });
    await drag(await driver().findElement(card('Armar vidriera')), await driver().findElement(column('Por hacer')));
    await driver().wait(until.elementLocated(toastWith('Ocurrió un error al mover la tarea')), 10000);
    await waitFor(async () => (await columnOf('Armar vidriera')) === inProgress, 10000, 'the card back in "En progreso"');
  });
});
