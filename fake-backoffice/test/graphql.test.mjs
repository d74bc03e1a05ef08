import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

// Query texts in the exact form the native builder writes them.
const productsQuery = (args) =>
  `query getProducts ($businessId: String!, $deleted: Boolean!, $title: String) { catalog_products(where:{deleted: { _eq: $deleted }, businessId: {_eq: $businessId}${args.or ?? ''} ${args.custom ?? ''}} ,limit: ${args.limit}, offset: ${args.offset}, order_by: {createdAt: ${args.order}}) { id title brand { name } variants { id combination } } catalog_products_aggregate(where:{deleted: { _eq: $deleted }, businessId: {_eq: $businessId}${args.customAggregate ?? ''}}) { aggregate { count } } }`;

describe('the GraphQL proxy', () => {
  let office;
  let token;
  const query = (body, bearer = token) => office.request('POST', '/api/hproxy', { token: bearer, body: { business_id: '', environment: 'production', query_name: 'q', search_query: '', ...body } });
  before(async () => {
    office = await startBackOffice();
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('pages, orders and counts the rows of the business', async () => {
    const answer = await query({ query: productsQuery({ limit: 5, offset: 5, order: 'asc' }), variables: { businessId: 'biz-almacen', deleted: false } });
    assert.equal(answer.status, 200);
    const { catalog_products: rows, catalog_products_aggregate: aggregate } = answer.body.data;
    assert.equal(aggregate.aggregate.count, 14, 'the other business has its own products');
    assert.deepEqual(rows.map((row) => row.id), ['prd-galletitas', 'prd-agua', 'prd-jugo', 'prd-dulce', 'prd-queso']);
    assert.deepEqual(rows[0].brand, { name: 'Bagley' });
    assert.equal(rows[0].variants.length, 2);
  });

  it('honours _or, _ilike and custom conditions on relations', async () => {
    const answer = await query({
      query: productsQuery({
        limit: 10,
        offset: 0,
        order: 'desc',
        or: ', _or: [{ title: { _ilike: $title } }]',
        custom: ',products_suppliers: {supplierId: {_in: ["sup-mayorista"]}}',
        customAggregate: ',products_suppliers: {supplierId: {_in: ["sup-mayorista"]}}',
      }),
      variables: { businessId: 'biz-almacen', deleted: false, title: '%AL%' },
    });
    assert.deepEqual(answer.body.data.catalog_products.map((row) => row.title), ['Delantal de cocina', 'Galletitas de agua', 'Alfajor triple']);
    assert.equal(answer.body.data.catalog_products_aggregate.aggregate.count, 6, 'the _or group never reaches the count');
  });

  it('reads the text of the builder with no filter at all', async () => {
    const answer = await query({ query: 'query getBrands  { supplier_brands(where:{ } ) { id name } supplier_brands_aggregate { aggregate { count } } }' });
    assert.equal(answer.body.data.supplier_brands_aggregate.aggregate.count, 4);
  });

  it('answers GraphQL errors for unknown tables and broken text, and the invalid-token error without a session', async () => {
    const unknown = await query({ query: 'query x  { nothing(where:{ } ) { id } nothing_aggregate { aggregate { count } } }' });
    assert.equal(unknown.status, 400);
    assert.match(unknown.body.errors[0].message, /nothing/);
    const broken = await query({ query: 'query x { catalog_products(where:{ ' });
    assert.match(broken.body.errors[0].message, /Syntax error/);
    const anonymous = await query({ query: 'query x  { supplier_brands { id } }' }, 'acc.forged');
    assert.equal(anonymous.status, 401);
    assert.deepEqual(anonymous.body, { error: { message: 'Token de autorización no válido', code: 'UNAUTHORIZED' } });
  });

  it('narrows products by the search text that travels beside the query', async () => {
    const answer = await query({ search_query: 'yogur', query: 'query getProducts  { catalog_products(where:{ } ) { id } catalog_products_aggregate { aggregate { count } } }' });
    assert.deepEqual(answer.body.data.catalog_products, [{ id: 'prd-yogur' }]);
  });
});
