import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { startBackOffice } from './support.mjs';

describe('big suppliers, the buyer side', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1/big-supplier${path}`, { token, body });
  const tables = () => office.backOffice.data.tables;
  const graphql = async (query, variables = {}) => (await office.request('POST', '/api/hproxy', { token, body: { query, variables } })).body;
  const titled = (title) => tables().catalog_products.filter((row) => row.businessId === 'biz-almacen' && row.title === title);
  const variantsOf = (product) => product.products_variants.filter((variant) => variant.isActive).map((variant) => variant.combinationString);

  before(async () => {
    office = await startBackOffice({ workflowDelayMs: 40 });
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('signs the owner of "Arcor Mayorista" in as the big supplier bs-arcor', async () => {
    const seller = (await office.signIn('mayorista@quor.com.ar')).accessToken;
    const status = await office.request('GET', '/zelv-core/api/v1/big-supplier/whitelist-status', { token: seller });
    assert.deepEqual(status.body, { isWhitelisted: true, isAlreadyBigSupplier: true, bigSupplierId: 'bs-arcor', bigSupplierIsActive: true, bigSupplierType: 'wholesaler' });
    assert.equal((await core('GET', '/whitelist-status')).body.isAlreadyBigSupplier, false, 'the buyer is no big supplier');
  });

  it('lets the seller answer a pending connection once, and nobody else', async () => {
    const seller = (await office.signIn('mayorista@quor.com.ar')).accessToken;
    const move = (id, action, body) => office.request('POST', `/zelv-core/api/v1/big-supplier/my-connections/${id}/${action}`, { token: seller, body });
    const read = await office.request('POST', '/api/hproxy', {
      token: seller,
      body: { query: 'query ($bigSupplierId: String) { big_suppliers_big_supplier_buyer_businesses(where: {bigSupplierId: {_eq: $bigSupplierId}}, order_by: {createdAt: desc}) { id status buyer_business { name taxId } } }', variables: { bigSupplierId: 'bs-arcor' } },
    });
    assert.deepEqual(read.body.data.big_suppliers_big_supplier_buyer_businesses.map((row) => [row.buyer_business.name, row.status]), [
      ['Kiosco La Esquina', 'pending'],
      ['Despensa Mitre', 'rejected'],
      ['Almacén Don Pepe', 'approved'],
    ]);
    assert.equal((await core('POST', '/my-connections/bsb-bs-arcor-biz-kiosco/approve')).status, 403, 'a buyer is no seller');
    assert.equal((await move('bsb-bs-arcor-biz-kiosco', 'approve')).status, 200);
    assert.equal((await move('bsb-bs-arcor-biz-kiosco', 'reject', {})).status, 409);
    assert.equal((await move('bsb-bs-molinos', 'approve')).status, 404, 'another supplier\'s connection');
    assert.equal(tables().big_suppliers_big_supplier_buyer_businesses.find((row) => row.id === 'bsb-bs-arcor-biz-kiosco').status, 'approved');
  });

  it('reads the active catalogue of one supplier, with its variants', async () => {
    const answer = await graphql(
      'query ($bigSupplierId: String, $isActive: Boolean) { big_suppliers_big_supplier_products(where: {bigSupplierId: {_eq: $bigSupplierId}, isActive: {_eq: $isActive}}, order_by: {title: asc}) { title big_supplier_product_variants { combinationString wholesalePrice } } }',
      { bigSupplierId: 'bs-arcor', isActive: true },
    );
    const rows = answer.data.big_suppliers_big_supplier_products;
    assert.deepEqual(rows.map((row) => row.title), ['Alfajor triple', 'Caramelos surtidos', 'Turrón de maní']);
    assert.deepEqual(rows[0].big_supplier_product_variants.map((variant) => variant.combinationString), ['Chocolate', 'Blanco', 'Dulce de leche']);
  });

  it('finds same-named local products, joins the merged one and adds the others as new, then says so on the socket', async () => {
    const productIds = ['bsp-alfajor', 'bsp-caramelos', 'bsp-turron'];
    const checked = await core('POST', '/bs-arcor/check-import-conflicts', { productIds });
    assert.equal(checked.status, 200);
    assert.deepEqual(
      checked.body.conflicts.map((conflict) => [conflict.supplierProductId, conflict.localProduct?.id ?? null, conflict.localProduct?.variants ?? null]),
      [
        ['bsp-alfajor', 'prd-alfajor', ['Chocolate', 'Blanco']],
        ['bsp-caramelos', 'prd-caramelos', ['NONE']],
        ['bsp-turron', null, null],
      ],
    );

    const started = await core('POST', '/bs-arcor/import-products', { productIds, mergeMap: { 'bsp-alfajor': 'prd-alfajor' } });
    assert.equal(started.status, 202);
    assert.equal(titled('Turrón de maní').length, 0, 'nothing is stored before the workflow ends');
    await sleep(120);
    assert.deepEqual(titled('Alfajor triple').map(variantsOf), [['Chocolate', 'Blanco', 'Dulce de leche']]);
    assert.equal(titled('Caramelos surtidos').length, 2, 'imported as a new product beside its twin');
    assert.deepEqual(titled('Turrón de maní')[0].products_suppliers.map((link) => link.supplierId), ['sup-bs-arcor']);
    const event = tables().messaging_user_notifications.at(-1).notification;
    assert.deepEqual([event.type, event.payload.importId, event.payload.workflowId], ['big_supplier.product_import.completed', started.body.data.importId, started.body.data.workflowId]);
  });

  it('refuses unknown or inactive products, a merge into another business, and a supplier the buyer is not connected to', async () => {
    assert.equal((await core('POST', '/bs-arcor/check-import-conflicts', { productIds: ['bsp-bombones'] })).status, 400);
    assert.equal((await core('POST', '/bs-arcor/import-products', { productIds: ['bsp-alfajor'], mergeMap: { 'bsp-alfajor': 'prd-martillo' } })).status, 400);
    assert.equal((await core('POST', '/bs-molinos/import-products', { productIds: ['bsp-alfajor'] })).status, 403);
  });

  it('reads the pending update with its items and the connection mode, applies it once, and ignores only a pending one', async () => {
    const answer = await graphql(
      'query ($buyerBusinessId: String, $id: String) { big_suppliers_buyer_pending_price_updates(where: {id: {_eq: $id}, buyerBusinessId: {_eq: $buyerBusinessId}}) { status affectedVariantsCount big_supplier { name big_supplier_buyer_businesses(where: {buyerBusinessId: {_eq: $buyerBusinessId}}) { priceUpdateMode } } big_supplier_price_update { name big_supplier_price_update_items { newWholesalePrice big_supplier_product_variant { combinationString big_supplier_product { title } } } } } }',
      { buyerBusinessId: 'biz-almacen', id: 'ppu-2' },
    );
    const [row] = answer.data.big_suppliers_buyer_pending_price_updates;
    assert.equal(row.affectedVariantsCount, 4);
    assert.deepEqual(row.big_supplier.big_supplier_buyer_businesses, [{ priceUpdateMode: 'auto' }]);
    assert.deepEqual(
      row.big_supplier_price_update.big_supplier_price_update_items.map((item) => [item.big_supplier_product_variant.big_supplier_product.title, item.big_supplier_product_variant.combinationString, item.newWholesalePrice]),
      [
        ['Alfajor triple', 'Chocolate', 1125],
        ['Alfajor triple', 'Blanco', 1125],
        ['Caramelos surtidos', 'NONE', 900],
        ['Turrón de maní', 'NONE', 500],
      ],
    );

    assert.equal((await core('POST', '/price-updates/bspu-ppu-2/ignore', { reason: 'Muy caro' })).status, 200);
    assert.equal((await core('POST', '/price-updates/bspu-ppu-2/ignore', {})).status, 409);
    assert.equal((await core('POST', '/price-updates/bspu-ppu-2/apply')).status, 200, 'an ignored update can still be applied');
    assert.equal((await core('POST', '/price-updates/bspu-ppu-2/apply')).status, 409);
    assert.equal(tables().big_suppliers_buyer_pending_price_updates.find((entry) => entry.id === 'ppu-2').status, 'applied');
    assert.equal((await core('POST', '/price-updates/bspu-nope/apply')).status, 404);
  });
});

describe('big suppliers, the seller\'s published products', () => {
  let office;
  let seller;
  const core = (method, path, body, token = seller) => office.request(method, `/zelv-core/api/v1/big-supplier${path}`, { token, body });
  const published = () => office.backOffice.data.tables.big_suppliers_big_supplier_products.filter((row) => row.bigSupplierId === 'bs-arcor');

  before(async () => {
    office = await startBackOffice({ workflowDelayMs: 40 });
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    seller = (await office.signIn('mayorista@quor.com.ar')).accessToken;
  });
  after(() => office.close());

  it('reads its catalogue newest first with every relation, and its own products to publish', async () => {
    const query = `query ($bigSupplierId: String) { big_suppliers_big_supplier_products(where: {bigSupplierId: {_eq: $bigSupplierId}}, order_by: {createdAt: desc}) {
      title isActive linkedProductId big_supplier_brand { name } big_supplier_category { name } big_supplier_product_variants { combinationString wholesalePrice } } }`;
    const rows = (await office.request('POST', '/api/hproxy', { token: seller, body: { query, variables: { bigSupplierId: 'bs-arcor' } } })).body.data.big_suppliers_big_supplier_products;
    assert.deepEqual(rows.map((row) => [row.title, row.isActive, row.linkedProductId]), [
      ['Alfajor triple', true, 'prd-arcor-alfajor'],
      ['Caramelos surtidos', true, 'prd-arcor-caramelos'],
      ['Turrón de maní', true, 'prd-arcor-turron'],
      ['Bombones surtidos', false, 'prd-arcor-bombones'],
    ]);
    assert.deepEqual([rows[0].big_supplier_brand.name, rows[0].big_supplier_category.name], ['Arcor', 'Golosinas']);
    assert.deepEqual(rows[0].big_supplier_product_variants.map((variant) => variant.combinationString), ['Chocolate', 'Blanco', 'Dulce de leche']);
    const own = office.backOffice.data.tables.catalog_products.filter((row) => row.businessId === 'biz-arcor');
    assert.equal(own.length, 8);
  });

  it('publishes its own products after the workflow, with the extra margin, and says so on the socket', async () => {
    const started = await core('POST', '/products/publish-batch', { productIds: ['prd-arcor-chupetin'], extraMarginPercent: 10 });
    assert.equal(started.status, 202);
    const { publishId } = started.body.data;
    assert.equal(published().length, 4, 'nothing is stored before the workflow ends');
    await sleep(120);
    const row = published().find((entry) => entry.linkedProductId === 'prd-arcor-chupetin');
    const price = office.backOffice.data.tables.pricing_prices.find((entry) => entry.variantId === 'prd-arcor-chupetin-v1');
    assert.deepEqual(row.big_supplier_product_variants.map((variant) => variant.combinationString), ['Frutilla', 'Naranja']);
    assert.equal(row.big_supplier_product_variants[0].wholesalePrice, Math.round(price.wholesalerFinalPrice * 110) / 100);
    const event = office.backOffice.data.tables.messaging_user_notifications.at(-1).notification;
    assert.deepEqual([event.type, event.payload.publishId], ['big_supplier.product_publish.completed', publishId]);
  });

  it('refuses to publish nothing, a negative margin or another business\'s product, and a shop that is no big supplier', async () => {
    const shop = (await office.signIn()).accessToken;
    for (const [body, status, token] of [
      [{ productIds: [] }, 400, seller],
      [{ productIds: ['prd-arcor-chicles'], extraMarginPercent: -1 }, 400, seller],
      [{ productIds: ['prd-arcor-chicles'], extraMarginPercent: '10' }, 400, seller],
      [{ productIds: ['prd-leche'] }, 400, seller],
      [{ productIds: ['prd-leche'] }, 403, shop],
    ]) {
      assert.equal((await core('POST', '/products/publish-batch', body, token)).status, status, JSON.stringify(body));
    }
  });

  it('saves B2B prices of its own variants only, none below 0, and keeps a suggested price not sent', async () => {
    const price = (fields) => core('PATCH', '/products/bsp-caramelos/pricing', { variants: [{ variantId: 'bsp-caramelos-v1', baseCost: 600, wholesalePrice: 792, ...fields }] });
    assert.equal((await price({})).status, 200);
    const variant = published().find((row) => row.id === 'bsp-caramelos').big_supplier_product_variants[0];
    assert.deepEqual([variant.wholesalePrice, variant.suggestedRetailPrice], [792, 1200]);
    for (const fields of [{ wholesalePrice: -1 }, { suggestedRetailPrice: -5 }, { variantId: 'bsp-alfajor-v1' }]) assert.equal((await price(fields)).status, 400, JSON.stringify(fields));
    assert.equal((await core('PATCH', '/products/bsp-nope/pricing', { variants: [] })).status, 404);
  });

  it('unpublishes an active product and republishes an inactive one, refusing the same move twice', async () => {
    assert.equal((await core('POST', '/products/bsp-turron/unpublish')).status, 200);
    assert.equal((await core('POST', '/products/bsp-turron/unpublish')).status, 409);
    assert.equal((await core('POST', '/products/bsp-bombones/republish')).status, 200);
    assert.equal((await core('POST', '/products/bsp-alfajor/republish')).status, 409);
    assert.deepEqual(published().map((row) => row.isActive), [true, true, false, true]);
  });
});
