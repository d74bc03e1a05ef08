import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { startBackOffice } from './support.mjs';

describe('products and variants', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1${path}`, { token, body });
  const tables = () => office.backOffice.data.tables;
  const product = (id) => tables().catalog_products.find((row) => row.id === id);
  const graphql = async (query, variables = {}) => (await office.request('POST', '/api/hproxy', { token, body: { query, variables: { businessId: 'biz-almacen', ...variables } } })).body;
  const activeVariants = (id) => product(id).products_variants.filter((variant) => variant.isActive).map((variant) => variant.combinationString);

  before(async () => {
    office = await startBackOffice({ workflowDelayMs: 40 });
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('creates a product with its suppliers, gallery and variants, and the tabs count products by their suppliers', async () => {
    const created = await core('POST', '/catalog/products', {
      title: 'Alfajor de maicena',
      suppliers: [{ supplierId: 'sup-mayorista', priority: 2, name: 'Mayorista' }, { supplierId: 'sup-distrinorte', priority: 1, name: 'Distrinorte' }],
      categoryId: 'cat-alfajores',
      brandId: 'br-arcor',
      longDescription: '<p><strong>Rico</strong></p>',
      isActive: true,
      isEcommerceActive: false,
      images: [{ isFeatured: true, small: 'a.png', medium: 'a.png', large: 'a.png' }],
      attributes: [{ attribute: 'Tamaño', mdId: null, productAttributeOptions: [{ value: 'Chico', optionImg: null, optionImage: null }, { value: 'Grande', optionImg: null, optionImage: null }] }],
    });
    assert.equal(created.status, 201);
    const answer = await graphql(`query { catalog_products(where: {id: {_eq: "${created.body.id}"}}) { title products_suppliers { supplierId priority } products_images { large isFeatured } products_variants { combinationString isActive } } }`);
    const [row] = answer.data.catalog_products;
    assert.deepEqual(row.products_suppliers.map((link) => [link.supplierId, link.priority]), [['sup-distrinorte', 1], ['sup-mayorista', 2]]);
    assert.deepEqual(row.products_variants.map((variant) => variant.combinationString), ['Chico', 'Grande']);
    assert.equal((await core('POST', '/catalog/products', { title: 'X', suppliers: [], categoryId: 'cat-nope' })).status, 400);

    const counted = await graphql('query { catalog_products_aggregate(where: {businessId: {_eq: $businessId}, products_suppliers_aggregate: {count: {predicate: {_eq: 0}}}}) { aggregate { count } } }');
    assert.equal(counted.data.catalog_products_aggregate.aggregate.count, 1, 'only the candles have no supplier');
  });

  it('gives a new product a stock row in every shop and a price from each supplier', async () => {
    const created = await core('POST', '/catalog/products', {
      title: 'Mate cocido', suppliers: [{ supplierId: 'sup-distrinorte', priority: 1, name: 'Distrinorte' }, { supplierId: 'sup-mayorista', priority: 2, name: 'Mayorista' }],
      categoryId: 'cat-almacen', brandId: null, attributes: [{ attribute: 'Tamaño', mdId: null, productAttributeOptions: [{ value: 'x25' }, { value: 'x50' }] }],
    });
    const shops = tables().inventory_warehouses.filter((shop) => shop.businessId === 'biz-almacen' && !shop.deleted).map((shop) => shop.id).sort();
    const answer = await graphql(`query { catalog_products(where: {id: {_eq: "${created.body.id}"}}) { products_variants { combinationString rel_inventories { warehouseId stock inventory_suppliers { supplierId priority stock } } rel_prices { supplierId baseCost isActive rel_supplier { name } } } } }`);
    const variants = answer.data.catalog_products[0].products_variants;
    assert.deepEqual(variants.map((variant) => variant.combinationString), ['x25', 'x50']);
    for (const variant of variants) {
      assert.deepEqual(variant.rel_inventories.map((row) => row.warehouseId).sort(), shops);
      assert.deepEqual(variant.rel_inventories[0].inventory_suppliers.map((entry) => [entry.supplierId, entry.priority, entry.stock]), [['sup-distrinorte', 1, 0], ['sup-mayorista', 2, 0]]);
      assert.deepEqual(variant.rel_prices.map((row) => [row.supplierId, Number(row.baseCost), row.isActive]), [['sup-distrinorte', 0, true], ['sup-mayorista', 0, true]]);
      // Each price names its supplier, as the product card shows it.
      assert.ok(variant.rel_prices.every((row) => typeof row.rel_supplier?.name === 'string' && row.rel_supplier.name !== ''), JSON.stringify(variant.rel_prices));
    }
    // A stock edit reaches the new rows like any other.
    const row = tables().inventory_inventories.find((entry) => entry.productId === created.body.id && entry.warehouseId === 'wh-centro');
    const edited = await core('POST', '/inventory/inventories/bulk', { warehouseId: 'wh-centro', inventories: [{ id: row.id, minStockValue: 2, suppliers: [{ id: `${row.id}-sup-distrinorte`, stock: 6 }] }] });
    assert.ok(edited.status < 300, JSON.stringify(edited.body));
    assert.equal(row.stock, 6);
  });

  it('stores a variant change after answering, derives the variants and pushes the completed event', async () => {
    const started = await core('POST', '/catalog/products/prd-leche/attributes', {
      attribute: { attribute: 'Color', productId: 'prd-leche', mdId: null, productAttributeOptions: [{ value: 'Rojo', isActive: true }, { value: 'Azul', isActive: true }] },
    });
    assert.equal(started.status, 202);
    assert.deepEqual(activeVariants('prd-leche'), ['NONE'], 'nothing is stored yet');
    await sleep(120);
    assert.deepEqual(activeVariants('prd-leche'), ['Rojo', 'Azul']);
    const event = tables().messaging_user_notifications.at(-1).notification;
    assert.deepEqual([event.type, event.payload.productId], ['catalog.attribute_workflow.completed', 'prd-leche']);

    // Removing the only dimension brings the single variant back, with its codes and prices.
    const color = tables().catalog_product_attributes.find((row) => row.productId === 'prd-leche');
    const rojo = color.product_attribute_options[0];
    await core('DELETE', `/catalog/products/prd-leche/attributes/${color.id}/options/${rojo.id}`);
    await sleep(120);
    assert.deepEqual(activeVariants('prd-leche'), ['Azul']);
    await core('DELETE', `/catalog/products/prd-leche/attributes/${color.id}`);
    await sleep(120);
    assert.deepEqual(activeVariants('prd-leche'), ['NONE']);
    assert.equal(product('prd-leche').products_variants.find((variant) => variant.isActive).id, 'prd-leche-v1');
  });

  it('adds and deletes barcodes, refusing a code the variant already has', async () => {
    const added = await core('POST', '/catalog/products/prd-yogur/variants/prd-yogur-v2/barcodes', { barcodes: ['7791234567890'] });
    assert.equal(added.status, 201);
    assert.equal((await core('POST', '/catalog/products/prd-yogur/variants/prd-yogur-v2/barcodes', { barcodes: ['7791234567890'] })).body.errorCode, 'BARCODE_ALREADY_EXISTS');
    assert.equal((await core('POST', '/catalog/products/prd-leche/variants/prd-yogur-v2/barcodes', { barcodes: ['1'] })).status, 404, 'the variant of another product');
    const deleted = await core('POST', `/catalog/products/variants/prd-yogur-v2/barcodes/${added.body[0].id}`);
    assert.equal(deleted.status, 200);
    assert.ok(!tables().catalog_products_variants_barcodes.some((row) => row.barcode === '7791234567890'));
  });

  it('keeps suppliers in priority order through the supplier calls', async () => {
    const priorities = (id) => product(id).products_suppliers.map((link) => `${link.supplierId}:${link.priority}`);
    await core('POST', '/catalog/products/suppliers/massive', {
      newSupplier: 'sup-mayorista',
      products: [{ productId: 'prd-leche', suppliers: [{ supplierId: 'sup-mayorista', name: 'Mayorista', priority: 1 }, { supplierId: 'sup-distrinorte', name: 'Distrinorte', priority: 2 }] }],
    });
    assert.deepEqual(priorities('prd-leche'), ['sup-mayorista:1', 'sup-distrinorte:2']);
    await core('PUT', '/catalog/products/prd-leche/suppliers', { suppliers: [{ supplierId: 'sup-mayorista', priority: 2 }, { supplierId: 'sup-distrinorte', priority: 1 }] });
    assert.deepEqual(priorities('prd-leche'), ['sup-distrinorte:1', 'sup-mayorista:2']);

    // inv-2 holds 30 of Distrinorte and 20 of Mayorista: re-assigning hands Distrinorte's to Mayorista.
    const removed = await core('DELETE', '/catalog/products/prd-leche/suppliers/sup-distrinorte?reassign=true');
    assert.equal(removed.status, 200);
    assert.deepEqual(priorities('prd-leche'), ['sup-mayorista:1']);
    assert.equal(tables().inventory_inventories.find((row) => row.id === 'inv-2').availableStock, 50);
  });

  it('serves uploaded pictures and the demo ones under /images/, and edits keep an untouched image', async () => {
    const [slot] = (await core('POST', '/files', [{ type: 'product', operation: 'upload', isFeatured: false, mimeType: 'image/png', businessId: 'biz-almacen' }])).body;
    await fetch(slot.signedUrl, { method: 'PUT', headers: { 'Content-Type': 'image/png' }, body: 'png-bytes' });
    const served = await fetch(`${office.url}/images/${slot.path}`);
    assert.equal(await served.text(), 'png-bytes');
    const demo = await fetch(`${office.url}/images/biz-almacen/product/delantal-frente.png`);
    assert.equal(demo.headers.get('content-type'), 'image/png');

    await core('PUT', '/catalog/products/prd-delantal', { title: 'Delantal', image: null, images: null });
    assert.equal(product('prd-delantal').image, 'biz-almacen/product/delantal-frente.png');
    assert.equal(product('prd-delantal').products_images.length, 1);
    await core('PUT', '/catalog/products/prd-delantal', { image: '', images: [] });
    assert.deepEqual([product('prd-delantal').image, product('prd-delantal').products_images.length], [null, 0]);
  });
});
