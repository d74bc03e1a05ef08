// The screens of the route table and how to open each on the demo data of the
// fake back office: by its address, with the demo record a route names, or
// through the list or the steps the screen is opened from. The screens bench
// and the end-to-end sweeps over every route share them.

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { By, Key, until } from 'selenium-webdriver';
import { pointPageAt } from './fake-backoffice.mjs';
import { clickWhenReady } from './page.mjs';
import { repoRoot } from './quor-window.mjs';

// Demo records of the fake back office for the routes that name one (an unknown id shows the
// screen's not-found state); a route with two parameters takes both, in order.
export const demoIds = {
  '/tableros/:id': 'brd-reposicion',
  '/big-supplier/:supplierId/catalogo': 'bs-arcor',
  '/big-supplier/pending-price-update/:id': 'ppu-2',
  '/inventario/local/:warehouseId': 'wh-centro',
  '/inventario/local/:warehouseId/:bulkId': ['wh-centro', 'bulk-demo'],
  '/inventario/categorias/agregar/subcategoria/:categoryId': 'cat-lacteos',
  '/inventario/locales/editar/:warehouseId': 'wh-centro',
  '/inventario/productos/carga-masiva/:bulkId': 'bulk-demo-2',
  '/inventario/sueltos/:warehouseId': 'wh-centro',
  '/inventario/sueltos/:warehouseId/agregar': 'wh-centro',
  '/inventario/stocks-minimos/local/:warehouseId': 'wh-centro',
  '/inventario/valuacion/:warehouseId': 'wh-centro',
  '/precios/listas-minoristas/editar/:id': 'pl-recargo',
  '/precios/planes-minoristas/editar/:id': 'pp-lacteos',
  '/precios/planes-mayoristas/editar/:id': 'pw-club',
  '/precios/recargos/editar/:id': 'cf-debito',
  '/compras/solicitud-compra/editar/:id': 'so-pendiente',
  '/ventas/crear-rapida/:warehouseId': 'wh-centro',
  '/ventas/editar/:id': 'ord-2001',
  '/cupones/editar/:id': 'cp-bienvenida',
  '/cupones/ofertas/editar/:id': 'of-3x2-yogur',
  '/caja/local/:warehouseId': 'wh-centro',
  '/caja/gastos/editar/:id': 'exp-servicios',
  '/reservas/recursos/:reservableId/horarios': 'ri-carolina',
  '/reservas/recursos/:reservableId/excepciones': 'ri-carolina',
  '/mi-tienda-online/:storeId': 'st-almacen',
  '/mi-tienda-online/:storeId/apariencia': 'st-almacen',
  '/mi-tienda-online/:storeId/informacion': 'st-almacen',
  '/mi-tienda-online/:storeId/envios': 'st-almacen',
  '/mi-tienda-online/:storeId/pagos': 'st-almacen',
};
export const demoUrl = (route) => [demoIds[route] ?? []].flat().reduce((url, id) => url.replace(/:\w+/, id), route);

// Screens that take their record from the list they were opened from (opened by their address
// alone they go back): the list, the record's card, the card's button that opens the screen
// and, where the card's own fold button is not it, what unfolds the card (null: it opens unfolded).
const byTestId = (testId) => `//*[@data-testid="${testId}"]`;
export const openedFromList = {
  '/usuarios/editar/:id': ['/usuarios', '//*[@data-testid="user-card"][.//*[normalize-space(.)="Pablo Ríos"]]', 'Editar'],
  '/clientes/editar/:id': ['/clientes', '(//li[button[@aria-expanded]])[1]', 'Editar'],
  '/proveedores/editar/:id': ['/proveedores', byTestId('supplier-sup-distrinorte'), 'Editar'],
  '/proveedores/marcas/editar/:id': ['/proveedores/marcas', byTestId('brand-br-laserenisima'), 'Editar'],
  '/inventario/categorias/editar/:categoryId': ['/inventario/categorias', byTestId('category-cat-bebidas'), 'Editar'],
  '/inventario/productos/editar/:productId': ['/inventario/productos?productId=prd-yogur', byTestId('product-prd-yogur'), 'Editar'],
  '/compras/pagos/asignar/:id': ['/compras/pagos?disbursementId=dsb-ms-1', byTestId('payment-dsb-ms-1'), 'Asignar', `${byTestId('payment-dsb-ms-1')}/div`],
  '/ventas/devolucion/:orderId': ['/ventas?orderId=ord-2003', '//main', 'Devolver', null], // opens unfolded
  '/cobros/asignar/:id': ['/cobros?depositId=dep-club-2', byTestId('payment-dep-club-2'), 'Asignar', `${byTestId('payment-dep-club-2')}/div`],
  '/reservas/recursos/editar/:reservableId': ['/reservas/recursos', byTestId('resource-rsv-sala-1'), 'Editar'],
  '/reservas/servicios/editar/:serviceId': ['/reservas/servicios', byTestId('service-srv-consulta'), 'Editar'],
};

// Screens reached by steps on the screen before them (a selection, a choice): the page to start
// from, then the buttons to press in turn ([field, text]: type the text into the field first).
const button = (text) => `//button[normalize-space(.)="${text}" or .//span[normalize-space(.)="${text}"]]`;
const selectedProducts = ['/precios/aumento-masivo', button('Seleccionar página 1'), button('Modificar seleccionados')];
export const openedThroughSteps = {
  '/precios/aumento-masivo/modificar-seleccionados': selectedProducts,
  '/precios/aumento-masivo/modificar-seleccionados/vista-previa': [...selectedProducts, button('Modificar costo base'), ['//*[@id="mass-new-value"]', '10'], button('Ir a vista previa')],
};

// What a screen shows when it did not open its record or the user may not see it.
export const notShown = /no encontrad[oa]\b|No encontramos es|No autorizado|Ocurrió un error|No se pudo cargar|Acceso no disponible/;

// The wholesale screens are a big supplier's: they are opened signed in as one.
export const accountFor = (route) => (route.startsWith('/ventas-b2b') ? 'mayorista@quor.com.ar' : 'demo@quor.com.ar');

/** The demo's only online store is another business's: the signed-in shop gets one like it (once). */
export async function giveShopAStore(office) {
  const { tables } = office.backOffice.data;
  if (tables.ecommerce_stores.some((store) => store.id === 'st-almacen')) return;
  const demoStore = tables.ecommerce_stores.find((store) => store.id === 'st-ferreteria');
  tables.ecommerce_stores.push({ ...demoStore, id: 'st-almacen', businessId: 'biz-almacen', name: 'Almacén Online', slug: 'almacen-online', ecommerceWarehouseId: 'wh-centro' });
}

/** The guarded routes that have a screen, in the route table's order: the destinations and their screens. */
export function screenedRoutes() {
  const read = (file) => readFileSync(path.join(repoRoot, file), 'utf8');
  const screens = read('web/src/app/routes/route-screens.ts').split('export const routeScreens')[1] ?? '';
  const withScreen = new Set([...screens.matchAll(/^\s*(\w+): [\w.]+,$/gm)].map(([, name]) => name));
  const destinations = read('web/src/lib/destinations.ts');
  return [...destinations.matchAll(/^\s*(\w+): destination\('(\/[^']*)'/gm)].filter(([, name]) => withScreen.has(name)).map(([, , route]) => route);
}

/** Opens a route's screen on its demo record, through its list where the screen needs one; gives its address. */
export async function openScreen(driver, officeUrl, route) {
  if (openedThroughSteps[route]) {
    const [start, ...steps] = openedThroughSteps[route];
    await pointPageAt(driver, officeUrl, start);
    for (const step of steps) {
      if (typeof step === 'string') {
        await clickWhenReady(driver, By.xpath(step), 30000);
        continue;
      }
      const field = await driver.wait(until.elementLocated(By.xpath(step[0])), 10000);
      await field.sendKeys(Key.chord(Key.CONTROL, 'a'), Key.BACK_SPACE);
      await field.sendKeys(step[1]);
    }
    await driver.wait(async () => (await driver.executeScript('return location.pathname')) === route, 10000);
    return route;
  }
  if (!openedFromList[route]) {
    await pointPageAt(driver, officeUrl, demoUrl(route));
    return demoUrl(route);
  }
  const [list, card, buttonText, unfold = `${card}//button[@aria-expanded="false"]`] = openedFromList[route];
  await pointPageAt(driver, officeUrl, list);
  const edit = By.xpath(`${card}//button[starts-with(normalize-space(.), "${buttonText}")]`);
  await driver.wait(until.elementLocated(By.xpath(card)), 30000);
  // A folded card shows its buttons once opened.
  if (unfold && !(await driver.findElements(edit)).length) await clickWhenReady(driver, By.xpath(unfold), 10000);
  await clickWhenReady(driver, edit, 20000);
  const opened = () => driver.executeScript('return location.pathname');
  await driver.wait(async () => (await opened()).startsWith(route.split(':')[0]), 10000);
  return opened();
}

