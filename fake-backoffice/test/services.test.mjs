import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('lists, uploads and the assistant', () => {
  let office;
  let token;
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('pages the BFF warehouse list with its total', async () => {
    const answer = await office.request('GET', '/api/v1/warehouses?page=2&limit=2&sort_by=name&sort_order=ASC', { token });
    assert.equal(answer.body.total, 3);
    assert.deepEqual(answer.body.data.map((row) => row.name), ['Local Palermo']);
    const searched = await office.request('GET', '/api/v1/warehouses?search=centro', { token });
    assert.deepEqual(searched.body.data.map((row) => row.id), ['wh-centro']);
  });

  it('hands out upload slots whose signed URLs take the file', async () => {
    const slots = await office.request('POST', '/zelv-core/api/v1/files', { token, body: [{ type: 'product', operation: 'upload', isFeatured: true, mimeType: 'image/png', businessId: 'biz-almacen' }] });
    assert.equal(slots.status, 201);
    const [slot] = slots.body;
    const put = await fetch(slot.signedUrl, { method: 'PUT', body: new Uint8Array([1, 2, 3]), headers: { 'Content-Type': 'image/png' } });
    assert.equal(put.status, 200);
    const uploads = await office.request('GET', '/__test/uploads');
    assert.equal(uploads.body.at(-1).size, 3);
    assert.ok(slot.signedUrl.includes(slot.path));
  });

  it('refuses a duplicate brand with its code', async () => {
    const answer = await office.request('POST', '/zelv-core/api/v1/supplier/brands', { token, body: { name: 'arcor' } });
    assert.equal(answer.status, 409);
    assert.equal(answer.body.errorCode, 'DUPLICATE_ITEM');
  });

  it('answers the CSV reports with the posted rows, only to a signed-in caller', async () => {
    const cases = [
      {
        path: '/zelv-core/api/v1/inventory/inventories/csv',
        body: { warehouseId: 'wh-centro', businessId: 'biz-almacen', inventories: [{ id: 'inv-1', sku: 'A;1', combinationString: 'Talle "M"', stock: 4, minStockValue: 1, reservedStock: 0, availableStock: 4 }] },
        csv: '\uFEFFid;sku;combinación;stock;stock mínimo;reservado;disponible;depósito\r\ninv-1;"A;1";"Talle ""M""";4;1;0;4;wh-centro\r\n',
      },
      {
        path: '/zelv-core/api/v1/pricing/csv',
        body: { prices: [{ id: 'pr-1', baseCost: '1500.50', wholesalerProfitMargin: 20, updatedBy: 'usr-1' }] },
        csv: '\uFEFFid;costo base;margen mayorista;modificado por\r\npr-1;1500.50;20;usr-1\r\n',
      },
    ];
    for (const { path, body, csv } of cases) {
      const refused = await fetch(`${office.url}${path}`, { method: 'POST', body: JSON.stringify(body) });
      assert.equal(refused.status, 401, path);
      const response = await fetch(`${office.url}${path}`, {
        method: 'POST',
        headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json', businessid: 'biz-almacen' },
        body: JSON.stringify(body),
      });
      assert.equal(response.status, 200, path);
      assert.equal(response.headers.get('content-type'), 'text/csv; charset=utf-8');
      // Compared as bytes: fetch's text() would drop the byte-order mark.
      assert.equal(Buffer.from(await response.arrayBuffer()).toString('utf8'), csv, path);
    }
    const served = await office.request('GET', '/__test/csv-reports');
    assert.deepEqual(served.body.map((report) => [report.path, report.businessId]), [
      ['/inventory/inventories/csv', 'biz-almacen'],
      ['/pricing/csv', 'biz-almacen'],
    ]);
  });

  it('streams the phases of a bulk analysis and ends with the job identity', async () => {
    const started = await office.request('POST', '/api/catalog/bulk-analyze', { token, body: { products: [{ row: 2, title: 'x' }] } });
    const response = await fetch(`${office.url}/api/catalog/bulk-analyze/${started.body.jobId}/stream`, { headers: { Authorization: `Bearer ${token}` } });
    assert.equal(response.headers.get('content-type'), 'text/event-stream');
    const blocks = (await response.text()).split('\n\n').filter(Boolean);
    assert.equal(blocks[0], 'event: phase_started\ndata: {"phase":"mapping"}');
    assert.match(blocks.at(-1), new RegExp(`"jobId":"${started.body.jobId}","businessId":"biz-almacen"`));
  });
});
