import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

const base = '/api/v1/catalog/products/bulk-create';
const product = (title, extra = {}) => ({
  title,
  slug: title.toLowerCase().replaceAll(' ', '-'),
  brandId: 'br-arcor',
  categoryId: 'cat-golosinas',
  categoryRootId: 'cat-golosinas',
  categoryParentId: 'cat-golosinas',
  suppliers: [{ businessId: 'biz-almacen', productId: '', supplierId: 'sup-mayorista', name: 'Mayorista', priority: 1 }],
  hasVariants: false,
  combinationStrings: [],
  ...extra,
});

/** One signed-in fake back office per describe block. */
function signedInOffice() {
  const handle = {};
  before(async () => {
    handle.office = await startBackOffice();
    handle.token = (await handle.office.signIn()).accessToken;
  });
  after(() => handle.office.close());
  return handle;
}

describe('product bulk upload', () => {
  const handle = signedInOffice();

  it('builds the products batch by batch, skipping one already in the catalogue', async () => {
    const posted = await handle.office.request('POST', base, {
      token: handle.token,
      body: { products: [product('Turrón de maní'), product('ALFAJOR TRIPLE'), product('Remera', { hasVariants: true, attributes: [{ name: 'Talle', values: ['S', 'M'] }], combinationStrings: ['S', 'M'] })] },
    });
    assert.equal(posted.status, 201);
    const path = `${base}/${encodeURIComponent(posted.body.bulkId)}/status`;
    const walk = [];
    for (let read = 0; read < 4; read++) {
      const { body } = await handle.office.request('GET', path, { token: handle.token });
      walk.push([body.status, body.phases.products.currentBatch, body.phases.products.totalBatches, body.phases.products.persisted, body.phases.products.skipped]);
    }
    assert.deepEqual(walk, [
      ['PENDING', 0, 2, 0, 0],
      ['PROCESSING_PRODUCTS', 1, 2, 1, 1],
      ['PROCESSING_PRODUCTS', 2, 2, 2, 1],
      ['COMPLETED_WITH_ERRORS', 2, 2, 2, 1],
    ]);
    const { body } = await handle.office.request('GET', path, { token: handle.token });
    assert.deepEqual(body.errors, [{ identifier: 'ALFAJOR TRIPLE', message: 'Productos, fila 3: "ALFAJOR TRIPLE" ya existe en el catálogo. Será omitido.' }]);

    const listed = await handle.office.request('POST', '/api/hproxy', {
      token: handle.token,
      body: { query: 'query { catalog_products_variants { combination product { title businessId } } }', variables: {} },
    });
    // Read without the business filter: the big supplier's own "Turrón de maní" is another business's.
    const variants = listed.body.data.catalog_products_variants.filter((row) => row.product.businessId === 'biz-almacen' && ['Turrón de maní', 'Remera'].includes(row.product.title));
    assert.deepEqual(variants.map((row) => [row.product.title, row.combination]), [
      ['Turrón de maní', 'NONE'],
      ['Remera', 'S'],
      ['Remera', 'M'],
    ]);
  });

  it('lists the business\'s jobs, newest first, with the seeded ones', async () => {
    const { body } = await handle.office.request('GET', `${base}?page=1&limit=5`, { token: handle.token });
    assert.equal(body.total, 4);
    assert.deepEqual(body.data.slice(1).map((entry) => [entry.status, entry.persistedProducts, entry.totalProducts, entry.errorsCount]), [
      ['FAILED', 0, 8, 1],
      ['COMPLETED_WITH_ERRORS', 10, 12, 2],
      ['COMPLETED', 24, 24, 0],
    ]);
  });

  it('fails a product whose measures are not numbers, as the catalogue would', async () => {
    const dimension = (weight) => ({ weight: { quantity: weight, unit: 'kg' }, width: 0, height: 0, depth: 0, unit: 'cm' });
    const posted = await handle.office.request('POST', base, { token: handle.token, body: { products: [product('Pastilla con coma', { dimension: dimension('0,5') }), product('Pastilla con punto', { dimension: dimension(0.5) })] } });
    const path = `${base}/${encodeURIComponent(posted.body.bulkId)}/status`;
    let body;
    for (let read = 0; read < 4; read++) ({ body } = await handle.office.request('GET', path, { token: handle.token }));
    assert.equal(body.status, 'COMPLETED_WITH_ERRORS');
    assert.deepEqual([body.phases.products.persisted, body.phases.products.failed], [1, 1]);
    assert.deepEqual(body.errors.map((entry) => entry.message), ['Productos, fila 2: "Pastilla con coma" no se pudo guardar. Las medidas deben ser números mayores o iguales a 0.']);
  });

  it('refuses an empty list and an unknown job', async () => {
    assert.equal((await handle.office.request('POST', base, { token: handle.token, body: { products: [] } })).status, 400);
    assert.equal((await handle.office.request('GET', `${base}/bulk-nope/status`, { token: handle.token })).status, 404);
  });
});

describe('the bulk analysis stream', () => {
  const handle = signedInOffice();

  const events = async (jobId) => {
    const response = await fetch(`${handle.office.url}/api/catalog/bulk-analyze/${jobId}/stream`, { headers: { Authorization: `Bearer ${handle.token}` } });
    return (await response.text())
      .split('\n\n')
      .filter(Boolean)
      .map((block) => {
        const [name, data] = block.split('\n');
        return { name: name.slice('event: '.length), ...JSON.parse(data.slice('data: '.length)) };
      });
  };

  it('sends every phase and, on completion, the four results worked from the rows', async () => {
    const headers = ['Título', 'Marca', 'Grupo de Variantes', 'Atributo 1 - Nombre', 'Atributo 1 - Valor', 'Atributo 2 - Nombre', 'Atributo 2 - Valor'];
    const raw = (title, brand, group, size, colour) => ({ Título: title, Marca: brand, 'Grupo de Variantes': group, 'Atributo 1 - Nombre': 'Talle', 'Atributo 1 - Valor': size, 'Atributo 2 - Nombre': 'Color', 'Atributo 2 - Valor': colour });
    const started = await handle.office.request('POST', '/api/catalog/bulk-analyze', {
      token: handle.token,
      body: {
        headers,
        rawRows: [{ Título: 'BORRAR ESTA FILA' }, raw('Remera S Roja', 'ARCOR', 'R', 'S', 'Roja'), raw('Remera M Azul', 'arcor', 'R', 'M', 'Azul'), { Título: 'Alfajor', Marca: 'Nueva' }, { Título: 'alfajor', Marca: 'Nueva' }],
        products: [
          { row: 2, title: 'Remera S Roja', brand: 'ARCOR' },
          { row: 3, title: 'Remera M Azul', brand: 'arcor' },
          { row: 4, title: 'Alfajor', brand: 'Nueva' },
          { row: 5, title: 'alfajor', brand: 'Nueva' },
        ],
        existingBrands: ['Arcor'],
      },
    });
    const stream = await events(started.body.jobId);
    assert.deepEqual(stream.map((event) => `${event.name}:${event.phase ?? ''}`), [
      ...['mapping', 'brands', 'normalize', 'products', 'variants'].flatMap((phase) => [`phase_started:${phase}`, `phase_completed:${phase}`]),
      'completed:',
    ]);
    const { results } = stream.at(-1);
    assert.deepEqual(results.brands.groups.map((group) => [group.fileVariants, group.canonical, group.isExisting]), [[['ARCOR', 'arcor'], 'Arcor', true]]);
    assert.deepEqual(results.products.duplicateGroups.map((group) => [group.canonical, group.rows]), [['Alfajor', [4, 5]]]);
    const [group] = results.variants.variantGroups;
    assert.equal(group.baseTitle, 'Remera');
    assert.deepEqual(group.rows, [2, 3]);
    assert.deepEqual(group.assembled.combinationStrings, ['S-Roja', 'S-Azul', 'M-Roja', 'M-Azul']);
    assert.deepEqual(group.assembled.stats, { totalCombinations: 4, autoGenerated: 2, fromFile: 2 });
    assert.deepEqual(group.assembled.rowToCombination, { 2: 'S-Roja', 3: 'M-Azul' });
  });

  it('refuses a brand with more than 1500 products with 413', async () => {
    const products = Array.from({ length: 1501 }, (_, index) => ({ row: index + 2, title: `P${index}`, brand: 'Arcor' }));
    const answer = await handle.office.request('POST', '/api/catalog/bulk-analyze', { token: handle.token, body: { products } });
    assert.equal(answer.status, 413);
    assert.deepEqual(answer.body.offendingBrands, [{ brand: 'Arcor', count: 1501 }]);
    assert.equal(answer.body.code, 'BRAND_TOO_MANY_PRODUCTS');
  });
});
