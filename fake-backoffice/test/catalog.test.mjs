import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('categories, suppliers and brands', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1${path}`, { token, body });
  const rows = (table) => office.backOffice.data.tables[table];
  const row = (table, id) => rows(table).find((entry) => entry.id === id);
  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('creates a sub-category under its parent and deletes every id of the posted array', async () => {
    const created = await core('POST', '/catalog/categories', { rootId: null, parentId: 'cat-bebidas', businessId: 'biz-almacen', name: 'Gaseosas', isActive: true, isEcommerceActive: false, hasDeal: false });
    assert.equal(created.status, 201);
    assert.equal(created.body.path, 'bebidas/gaseosas');
    assert.equal((await core('DELETE', '/catalog/categories/cat-bebidas', 'cat-bebidas')).body.errorCode, 'INVALID_INPUT', 'the body is the array of ids');
    const deleted = await core('DELETE', '/catalog/categories/cat-bebidas', ['cat-bebidas', created.body.id]);
    assert.equal(deleted.status, 200);
    assert.deepEqual([row('catalog_categories', 'cat-bebidas').deleted, row('catalog_categories', created.body.id).deleted], [true, true]);
    assert.equal((await core('PUT', '/catalog/categories/cat-bebidas', { name: 'Bebidas' })).status, 404);
  });

  it('keeps stored contact ids on edit and flips a supplier on and off with one DELETE', async () => {
    const payload = {
      name: 'Distribuidora Norte',
      email: 'ventas@distrinorte.com.ar',
      taxId: '30-70000001-1',
      isActive: true,
      phone: null,
      discounts: [{ name: 'Pronto pago', rate: 7 }],
      contacts: [
        { id: 'con-carla', name: 'Carla Méndez', role: null, phone: null, email: null, notes: null, isPrimary: true },
        { name: 'Nuevo', role: null, phone: null, email: null, notes: null, isPrimary: false },
      ],
    };
    assert.equal((await core('PUT', '/supplier/suppliers/sup-distrinorte', payload)).status, 200);
    const stored = row('supplier_suppliers', 'sup-distrinorte');
    assert.equal(stored.supplier_contacts[0].id, 'con-carla');
    assert.match(stored.supplier_contacts[1].id, /^con-/);
    assert.deepEqual(stored.supplier_discounts.map((entry) => entry.rate), [7]);
    const refused = await core('PUT', '/supplier/suppliers/sup-distrinorte', { ...payload, discounts: [{ name: 'x', rate: 150 }] });
    assert.equal(refused.status, 400);
    assert.equal((await core('DELETE', '/supplier/suppliers/sup-distrinorte')).body.isActive, false);
    assert.equal((await core('DELETE', '/supplier/suppliers/sup-distrinorte')).body.isActive, true);
    assert.equal((await core('POST', '/supplier/suppliers/sup-oeste/reactivate')).body.deleted, false);
  });

  it('asks a large supplier to connect once, and both reads see the pending link', async () => {
    const asked = await core('POST', '/big-supplier/bs-ledesma/request-connection', { priceUpdateMode: 'auto', notes: 'Hola' });
    assert.equal(asked.status, 201);
    assert.equal(row('big_suppliers_big_suppliers', 'bs-ledesma').rel_big_supplier_businesses[0].status, 'pending');
    const local = rows('supplier_suppliers').find((entry) => entry.bigSupplierId === 'bs-ledesma');
    assert.equal(local.rel_big_supplier_businesses[0], row('big_suppliers_big_suppliers', 'bs-ledesma').rel_big_supplier_businesses[0]);
    assert.equal((await core('POST', '/big-supplier/bs-ledesma/request-connection', { priceUpdateMode: 'auto' })).status, 409);
    assert.equal((await core('PATCH', '/big-supplier/bs-arcor/price-update-mode', { priceUpdateMode: 'manual' })).body.priceUpdateMode, 'manual');
    assert.equal((await core('PATCH', '/big-supplier/bs-molinos/price-update-mode', { priceUpdateMode: 'manual' })).status, 404, 'only an approved link');
  });

  it('adds master-data brands once, renames a brand and deletes it', async () => {
    const added = await core('POST', '/supplier/brands/md', { brandsId: ['md-havanna', 'md-ledesma'] });
    assert.deepEqual(added.body.map((brand) => [brand.name, brand.mdId]), [['Havanna', 'md-havanna'], ['Ledesma', 'md-ledesma']]);
    assert.deepEqual((await core('POST', '/supplier/brands/md', { brandsId: ['md-havanna'] })).body, []);
    assert.equal((await core('PUT', '/supplier/brands/br-arcor', { name: 'molinos', imgUrl: '' })).body.errorCode, 'DUPLICATE_ITEM');
    const renamed = await core('PUT', '/supplier/brands/br-arcor', { name: 'Arcor SA', imgUrl: 'biz-almacen/brand/arcor.png' });
    assert.equal(renamed.body.imgUrl, 'biz-almacen/brand/arcor.png');
    assert.equal((await core('DELETE', '/supplier/brands/br-arcor')).body.deleted, true);
  });
});
