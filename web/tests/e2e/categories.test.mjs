// The category tree in the window: creating a root and a sub-category, and
// deleting the root with its subtree in one call.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { loggedRequests } from './support/fake-backoffice.mjs';
import { toastWith, waitFor } from './support/page.mjs';
import { byTestId, byText, inDialog, openAsOwner } from './support/screens.mjs';

describe('categories in the window', () => {
  let screen;
  before(async () => {
    screen = await openAsOwner();
  });
  after(() => screen?.close());
  const category = (name) => screen.office.backOffice.data.tables.catalog_categories.find((row) => row.name === name && row.businessId === 'biz-almacen' && !row.deleted);

  it('creates "herramientas" and a sub-category, then deletes both in one call', async () => {
    const { open, click, find, type, driver } = screen;
    await open('/inventario/categorias/agregar');
    await type(By.id('category-name'), 'herramientas');
    await click(byText('button', 'Agregar categoría'));
    await find(toastWith('La categoría se agregó correctamente.'));
    const root = category('Herramientas');
    assert.ok(root, 'the name is stored with its first letter upper-cased');

    await click(byText('button', 'Volver a categorías'));
    await click(By.css(`[data-testid="category-${root.id}"] button[aria-expanded]`));
    await click(byText('button', 'Agregar subcategoría para Herramientas'));
    await find(toastWith('(para la categoría Herramientas)'));
    await type(By.id('category-name'), 'manuales');
    await click(byText('button', 'Agregar sub-categoría'));
    await find(toastWith('La sub-categoría se agregó correctamente.'));
    const child = category('Manuales');
    assert.equal(child.parentId, root.id);

    await click(byText('button', 'Volver a categorías'));
    const node = await find(byTestId(`category-${root.id}`));
    await driver.wait(until.elementTextContains(node, '(1 sub-categorías)'), 10000);
    await screen.screenshot('categories-tree');

    await click(By.css(`[data-testid="category-${root.id}"] button[aria-expanded]`));
    await click(byText('button', 'Eliminar Herramientas'));
    await find(toastWith('¿Estás seguro que deseas eliminar la categoría Herramientas?'));
    await click(inDialog('button', 'Eliminar cateogría'));
    await find(toastWith('La categoría Herramientas ha sido eliminada correctamente!'));

    const deletes = await loggedRequests(screen.office.url, { method: 'DELETE', path: '/zelv-core/api/v1/catalog/categories/*' });
    assert.equal(deletes.length, 1);
    assert.equal(deletes[0].path, `/zelv-core/api/v1/catalog/categories/${root.id}`);
    assert.deepEqual(deletes[0].body, [root.id, child.id]);
    await waitFor(async () => (await driver.findElements(byTestId(`category-${root.id}`))).length === 0, 10000, 'the deleted node to leave the tree');
  });
});
