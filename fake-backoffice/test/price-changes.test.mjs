import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('price writes confirmed later, and price templates', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1/pricing${path}`, { token, body });
  const price = (id) => office.backOffice.data.tables.pricing_prices.find((row) => row.id === id);
  const events = () => office.backOffice.data.tables.messaging_user_notifications.filter((row) => row.notification.type === 'pricing.csv.processed');
  const settle = () => new Promise((resolve) => setTimeout(resolve, 600));
  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('seeds figures by the chain, and a variant whose only price is off', () => {
    assert.deepEqual(
      ['costWithDiscountsWithoutTaxes', 'costWithTaxes', 'finalCost', 'basePrice'].map((key) => price('prc-prd-leche-v1')[key]),
      [450, 544.5, 544.5, 762.3],
    );
    assert.equal(price('prc-prd-leche-v1').rel_product.title, 'Leche entera 1 L');
    const peach = office.backOffice.data.tables.pricing_prices.filter((row) => row.variantId === 'prd-yogur-v3');
    assert.deepEqual(peach.map((row) => row.isActive), [false]);
  });

  it('answers both ids, then applies the rows and pushes the event naming them', async () => {
    const answer = await core('PUT', '/modify-prices', {
      prices: [{ ...price('prc-prd-leche-v1'), baseCost: '1.500,00', profitMargin: 30, updatedBy: 'usr-owner' }],
    });
    assert.equal(answer.status, 200);
    const { workflowId, bulkId } = answer.body.data;
    assert.ok(workflowId && bulkId);
    assert.equal(price('prc-prd-leche-v1').basePrice, 762.3, 'nothing applied before the event');
    await settle();
    assert.equal(price('prc-prd-leche-v1').basePrice, 2123.55);
    assert.deepEqual(events().map((row) => [row.notification.payload.workflowId, row.notification.payload.status]), [[workflowId, 'completed']]);
  });

  it('holds events for a test, and ends them "failed" when asked', async () => {
    await office.request('POST', '/__test/price-jobs', { body: { mode: 'hold' } });
    await core('POST', '/price-bulk', { type: 'baseCost', subType: 'add', prices: [{ ...price('prc-prd-leche-v1'), baseCost: '600,00' }] });
    await settle();
    assert.equal(events().length, 0);
    assert.equal((await office.request('POST', '/__test/price-jobs/release')).body.released, 1);
    assert.equal(price('prc-prd-leche-v1').baseCost, 600);
    await office.request('POST', '/__test/price-jobs', { body: { mode: 'failed' } });
    await core('POST', '/price-bulk', { type: 'profitMargin', subType: 'replace', prices: [{ ...price('prc-prd-leche-v1'), profitMargin: 90 }] });
    await settle();
    assert.equal(price('prc-prd-leche-v1').profitMargin, 40);
    assert.equal(events().at(-1).notification.payload.status, 'failed');
  });

  for (const [name, body] of [
    ['an unknown type', { type: 'wholesalerProfitMargin', subType: 'add', prices: [{ id: 'prc-prd-leche-v1', baseCost: '1,00' }] }],
    ['a negative base cost', { type: 'baseCost', subType: 'replace', prices: [{ id: 'prc-prd-leche-v1', baseCost: '-1,00' }] }],
    ['another business\'s price', { type: 'baseCost', subType: 'replace', prices: [{ id: 'prc-prd-martillo-v1', baseCost: '1,00' }] }],
  ]) {
    it(`refuses a mass change with ${name}`, async () => {
      assert.equal((await core('POST', '/price-bulk', body)).status, 400);
    });
  }

  it('takes a multipart CSV upload and refuses a JSON one', async () => {
    const form = new FormData();
    form.append('file', new Blob(['id;baseCost\n'], { type: 'text/csv' }), 'precios.csv');
    const response = await fetch(`${office.url}/zelv-core/api/v1/pricing/upload-csv`, { method: 'POST', headers: { Authorization: `Bearer ${token}` }, body: form });
    assert.equal(response.status, 201);
    assert.ok((await response.json()).data.bulkId);
    assert.equal((await core('POST', '/upload-csv', { file: 'x' })).status, 400);
  });

  it('creates a template that reads back, and deletes it', async () => {
    const created = await core('POST', '/price-template', { name: 'Nueva', baseCost: '0', appliedDiscounts: [], appliedTaxes: [], appliedExtraDiscounts: [], profitMargin: 30, wholesalerProfitMargin: 10 });
    assert.equal(created.status, 201);
    const read = await office.request('POST', '/api/hproxy', { token, body: { query: 'query { pricing_price_templates { id name baseCost } }' } });
    assert.deepEqual(read.body.data.pricing_price_templates.map((row) => row.name), ['Con IVA 21', 'Distribuidora con bonificación', 'Nueva']);
    assert.equal((await core('DELETE', `/price-template/${created.body.data.id}`)).status, 200);
    assert.equal((await core('DELETE', `/price-template/${created.body.data.id}`)).status, 404);
  });
});
