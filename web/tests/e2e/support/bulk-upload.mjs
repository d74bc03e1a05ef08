// The bulk upload's own moves in the window, shared by its end-to-end files.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { after, before } from 'node:test';
import { By } from 'selenium-webdriver';
import { loggedRequests } from './fake-backoffice.mjs';
import { callBridge } from './quor-window.mjs';
import { byText, openAsOwner } from './screens.mjs';

export const bulkUploadRoute = '/inventario/productos/carga-masiva';

/** The error of a cell that holds a formula without its result. */
export const formulaWithoutResult = (row, field) =>
  `Productos, fila ${row}, ${field}: la celda tiene una fórmula sin valor calculado. Hacé que tu planilla calcule los resultados antes de guardar: en LibreOffice, Datos › Calcular › Recalcular incondicionalmente (Ctrl+Mayús+F9); en Excel, Fórmulas › Calcular ahora (F9). También podés copiar las celdas y pegarlas como valores (LibreOffice: Pegar solo valores; Excel: Pegar valores). Antes de volver a subirlo, revisá que esas celdas muestren el valor esperado y no 0.`;

/** Moves on the screen `current()` gives (opened in a `before`, so read late). */
export function bulkUploadMoves(current) {
  const moves = {
    /** The upload step with no draft kept. */
    startClean: async () => {
      const screen = current();
      // The draft is kept per business and user: "bulk-upload-storage:{business}:{user}".
      await screen.driver.executeScript('Object.keys(localStorage).filter((key) => key.startsWith("bulk-upload-storage")).forEach((key) => localStorage.removeItem(key))');
      await screen.open(bulkUploadRoute);
      await screen.find(byText('h1', 'Importar catálogo'));
    },
    /** A file dragged onto the window. */
    drop: async (file) => {
      const reply = await callBridge(current().driver, 'plugin:automation|drop_files', { paths: [file], x: 600, y: 400 });
      assert.equal(reply.ok, true, reply.error);
    },
    posts: (pathPattern) => loggedRequests(current().office.url, { method: 'POST', path: pathPattern }),
    /** `file` dropped on a clean upload, its review held with `errors` errors, the cards of its `products` listed. */
    reviewHeld: async (file, errors, products) => {
      const screen = current();
      await moves.startClean();
      await moves.drop(file);
      await screen.find(byText('h1', 'Hay errores que corregir'), 15000);
      await screen.find(byText('span', `${errors} errores`));
      await screen.click(byText('button', `Productos ${products}`));
    },
    /** The issues a row's card lists, in order. */
    cardIssues: async (row) => {
      const items = await current().driver.findElements(By.css(`article[data-row="${row}"] li`));
      return Promise.all(items.map((item) => item.getText()));
    },
  };
  return moves;
}

/**
 * The owner's window and a scratch folder for the files of one describe block,
 * both ended with it: `session.screen` (read inside a test), `folder`, and the moves.
 */
export function bulkUploadSession(folderPrefix) {
  let screen;
  const folder = mkdtempSync(folderPrefix);
  before(async () => {
    screen = await openAsOwner();
  });
  after(async () => {
    await screen?.close();
    rmSync(folder, { recursive: true, force: true });
  });
  return {
    get screen() {
      return screen;
    },
    folder,
    ...bulkUploadMoves(() => screen),
  };
}
