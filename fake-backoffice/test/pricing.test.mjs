import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('prices, lists, plans and payment methods', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1/pricing${path}`, { token, body });
  const read = async (query) => {
    const answer = await office.request('POST', '/api/hproxy', { token, body: { query } });
    assert.equal(answer.status, 200, JSON.stringify(answer.body));
    return answer.body.data;
  };
  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('reads a variant\'s prices with their suppliers, one variant priced by two', async () => {
    const { catalog_products_variants: [milk] } = await read(
      'query { catalog_products_variants(where: {id: {_eq: "prd-leche-v1"}}) { id rel_prices { supplierId finalCost basePrice rel_supplier { name } } } }',
    );
    assert.deepEqual(milk.rel_prices.map((row) => row.rel_supplier.name).sort(), ['Distribuidora Norte', 'Mayorista Sur']);
    const [first] = milk.rel_prices;
    assert.ok(first.basePrice > first.finalCost, 'sold above its final cost');
  });

  it('has a demo retail plan that lists a demo client and a product sold in "Local Centro"', async () => {
    const data = await read(
      'query { pricing_price_plans(where: {isActive: {_eq: true}}) { id price_plans_buyers { buyerId } price_plans_products { productId } } inventory_inventories(where: {warehouseId: {_eq: "wh-centro"}}) { productId } }',
    );
    const sold = new Set(data.inventory_inventories.map((row) => row.productId));
    const usable = data.pricing_price_plans.filter((plan) => plan.price_plans_buyers.length > 0 && plan.price_plans_products.some((link) => sold.has(link.productId)));
    assert.ok(usable.length > 0, 'a new user sees a plan in the wizard');
  });

  it('creates a retail list whose clients read back, and a toggle keeps them', async () => {
    const created = await core('POST', '/price-list', { name: 'Jubilados', isActive: true, type: 'discount', rate: 10, buyers: ['buy-ana', 'buy-jorge'] });
    assert.equal(created.status, 201);
    await core('PUT', `/price-list/${created.body.id}`, { id: created.body.id, name: 'Jubilados', isActive: false, type: 'discount', rate: 10 });
    const { pricing_price_lists: [list] } = await read(
      `query { pricing_price_lists(where: {id: {_eq: "${created.body.id}"}}) { name isActive rate price_list_buyers { buyerId rel_buyer { name } } } }`,
    );
    assert.equal(list.isActive, false);
    assert.deepEqual(list.price_list_buyers.map((row) => row.rel_buyer.name), ['Ana', 'Jorge']);
  });

  for (const [name, body] of [
    ['a discount above 100 %', { name: 'X', type: 'discount', rate: 150, buyers: ['buy-ana'] }],
    ['no clients', { name: 'X', type: 'discount', rate: 10, buyers: [] }],
    ['an unknown kind', { name: 'X', type: 'gift', rate: 10, buyers: ['buy-ana'] }],
  ]) {
    it(`refuses a list with ${name}`, async () => {
      const answer = await core('POST', '/price-list', body);
      assert.equal(answer.status, 400);
      assert.equal(answer.body.errorCode, 'INVALID_INPUT');
    });
  }

  it('removes a plan\'s client one at a time but never the last one', async () => {
    assert.equal((await core('DELETE', '/price-plan/pp-lacteos/buyers/buy-ana')).status, 200);
    assert.equal((await core('DELETE', '/price-plan/pp-lacteos/buyers/buy-jorge')).status, 409);
    assert.equal((await core('PUT', '/price-plan/pp-lacteos/products', { products: ['prd-queso'] })).status, 200);
    const { pricing_price_plans: [plan] } = await read(
      'query { pricing_price_plans(where: {id: {_eq: "pp-lacteos"}}) { price_plans_buyers { buyerId } price_plans_products { rel_product { title } } } }',
    );
    assert.deepEqual(plan.price_plans_buyers.map((row) => row.buyerId), ['buy-jorge']);
    assert.deepEqual(plan.price_plans_products.map((row) => row.rel_product.title), ['Leche entera 1 L', 'Yogur bebible', 'Queso cremoso']);
  });

  it('keeps a wholesale plan\'s stored entries on edit and adds the new ones', async () => {
    const answer = await core('PUT', '/price-wholesaler-plan/pw-club', {
      name: 'Club mayorista', isActive: true, rate: 30, buyerIds: ['buy-club'], brandIds: [], variants: [{ variantId: 'prd-queso-v1', supplierId: 'sup-distrinorte', rate: 30 }],
    });
    assert.equal(answer.status, 200);
    const { pricing_price_wholesaler_plans: [plan] } = await read(
      'query { pricing_price_wholesaler_plans(where: {id: {_eq: "pw-club"}}) { rate price_wholesaler_plan_variants { variantId rate rel_supplier { name } } price_wholesaler_plan_brands { brandId } } }',
    );
    assert.equal(plan.rate, 30);
    assert.deepEqual(plan.price_wholesaler_plan_variants.map((row) => row.variantId), ['prd-leche-v1', 'prd-leche-v1', 'prd-queso-v1']);
    assert.deepEqual(plan.price_wholesaler_plan_brands, []);
  });

  it('creates a wholesale plan whose entries read back with supplier and product, and refuses an entry no price backs', async () => {
    const body = { name: 'Almacenes', isActive: true, rate: 15, buyerIds: ['buy-club'], brandIds: ['br-arcor'], variants: [{ variantId: 'prd-leche-v1', supplierId: 'sup-mayorista', rate: 25 }] };
    const created = await core('POST', '/price-wholesaler-plan', body);
    assert.equal(created.status, 201);
    const { pricing_price_wholesaler_plans: [plan] } = await read(
      `query { pricing_price_wholesaler_plans(where: {id: {_eq: "${created.body.id}"}}) { rate price_wholesaler_plan_variants { rate rel_supplier { name } rel_variant { product { title } } } price_wholesaler_plan_buyers { buyerId } } }`,
    );
    assert.deepEqual(plan.price_wholesaler_plan_variants, [{ rate: 25, rel_supplier: { name: 'Mayorista Sur' }, rel_variant: { product: { title: 'Leche entera 1 L' } } }]);
    assert.deepEqual(plan.price_wholesaler_plan_buyers, [{ buyerId: 'buy-club' }]);
    const refused = await core('POST', '/price-wholesaler-plan', { ...body, variants: [{ variantId: 'prd-yogur-v1', supplierId: 'sup-mayorista', rate: 25 }] });
    assert.equal(refused.status, 400);
    assert.equal(refused.body.errorCode, 'INVALID_INPUT');
  });

  it('adds a payment method of a master type, 0 % when no rate is sent, and deletes it', async () => {
    const { masterdata_checkout_fees: types } = await read('query { masterdata_checkout_fees { id name icon } }');
    assert.equal(types.length, 7);
    const cheque = types.find((row) => row.name === 'Cheque');
    assert.equal(cheque.id, 'sCVbcgYBHRjCN8');
    const credit = types.find((row) => row.name === 'Tarjeta de crédito');
    const created = await core('POST', '/checkout-fees', { name: 'Tarjeta de crédito 6 cuotas', icon: credit.icon, isElectronic: true, checkoutFeeMdId: credit.id });
    assert.equal(created.status, 201);
    assert.equal(created.body.rate, 0);
    assert.equal((await core('POST', '/checkout-fees', { name: 'X', rate: 5, checkoutFeeMdId: 'nope' })).status, 400);
    assert.equal((await core('DELETE', `/checkout-fees/${created.body.id}`)).status, 200);
    const { pricing_price_checkout_fees: fees } = await read('query { pricing_price_checkout_fees { id } }');
    assert.ok(!fees.some((row) => row.id === created.body.id));
  });
});
