import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { startBackOffice } from './support.mjs';

describe('coupons and offers', () => {
  let office;
  let token;
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1${path}`, { token, body });
  const read = async (query) => (await office.request('POST', '/api/hproxy', { token, body: { query } })).body.data;
  const threeForTwo = {
    name: '3x2 alfajores', isActive: true, discountType: 'productNxM', isAllBuyer: true, isAllVariants: false,
    configuration: { productNXMConfig: { unitToBuy: 3, unitToPay: 2 } },
    products: [{ originType: 'item', variantId: 'prd-alfajor-v1' }, { originType: 'item', variantId: 'prd-alfajor-v2' }],
    applyingBuyersIds: null, deadline: null, limitQuantity: 0,
  };
  before(async () => {
    office = await startBackOffice();
  });
  beforeEach(async () => {
    await office.request('POST', '/__test/reset');
    token = (await office.signIn()).accessToken;
  });
  after(() => office.close());

  it('stores a coupon with its configuration unwrapped, a code of its own and the covered variants', async () => {
    const created = await core('POST', '/coupon/coupons', threeForTwo);
    assert.equal(created.status, 201);
    assert.match(created.body.code, /^[A-Z2-9]{8}$/);
    const { coupon_coupons: [coupon] } = await read(
      `query { coupon_coupons(where: {id: {_eq: "${created.body.id}"}}) { code configuration isAllBuyer applyingBuyersIds coupons_variants { variantId variant { combination product { title } } } } }`,
    );
    assert.equal(coupon.code, created.body.code);
    assert.deepEqual(coupon.configuration, { unitToBuy: 3, unitToPay: 2 });
    assert.equal(coupon.applyingBuyersIds, null);
    assert.deepEqual(coupon.coupons_variants.map((row) => `${row.variant.product.title} (${row.variant.combination})`), ['Alfajor triple (Chocolate)', 'Alfajor triple (Blanco)']);
  });

  it('toggles and deletes a coupon; a deleted one is gone from the list and cannot be toggled', async () => {
    assert.deepEqual((await core('PUT', '/coupon/coupons/cp-bienvenida/toggle-active')).body, { id: 'cp-bienvenida', isActive: false });
    assert.deepEqual((await core('PUT', '/coupon/coupons/cp-bienvenida/toggle-active')).body, { id: 'cp-bienvenida', isActive: true });
    assert.equal((await core('DELETE', '/coupon/coupons/cp-bienvenida')).status, 200);
    const { coupon_coupons: listed } = await read('query { coupon_coupons(where: {deleted: {_eq: false}}) { id } }');
    assert.ok(!listed.some((row) => row.id === 'cp-bienvenida'));
    assert.equal((await core('PUT', '/coupon/coupons/cp-bienvenida/toggle-active')).status, 404);
  });

  it('seeds a 3x2 offer and edits an offer\'s variants', async () => {
    const { coupon_offers: [offer] } = await read('query { coupon_offers(where: {id: {_eq: "of-3x2-yogur"}}) { discountType configuration offers_variants { variantId } } }');
    assert.deepEqual(offer.configuration, { unitToBuy: 3, unitToPay: 2 });
    assert.equal(offer.offers_variants.length, 3);
    const edited = await core('PUT', '/offer/offers/of-3x2-yogur', { ...threeForTwo, name: '3x2 en yogures', products: [{ originType: 'item', variantId: 'prd-yogur-v1' }] });
    assert.equal(edited.status, 200);
    const { coupon_offers: [after] } = await read('query { coupon_offers(where: {id: {_eq: "of-3x2-yogur"}}) { offers_variants { variantId } } }');
    assert.deepEqual(after.offers_variants.map((row) => row.variantId), ['prd-yogur-v1']);
  });

  it('lists the variants of a running offer only: switched off or deleted, its variants drop out', async () => {
    const runningOfferVariants = async () =>
      (await read('query { catalog_products_variants(where: {offers_variants: {offer: {isActive: {_eq: true}, deleted: {_eq: false}}}}) { id } }')).catalog_products_variants.map((row) => row.id).sort();
    assert.deepEqual(await runningOfferVariants(), ['prd-yogur-v1', 'prd-yogur-v2', 'prd-yogur-v3']);
    await core('PUT', '/offer/offers/of-3x2-yogur/toggle-active');
    assert.deepEqual(await runningOfferVariants(), []);
    await core('PUT', '/offer/offers/of-3x2-yogur/toggle-active');
    await core('DELETE', '/offer/offers/of-3x2-yogur');
    assert.deepEqual(await runningOfferVariants(), []);
  });

  for (const [name, change] of [
    ['an unknown kind', { discountType: 'gift' }],
    ['a configuration under another kind\'s key', { configuration: { cartPercentConfig: { percentDiscount: 10 } } }],
    ['a negative use limit', { limitQuantity: -1 }],
  ]) {
    it(`refuses a promotion with ${name}`, async () => {
      const answer = await core('POST', '/coupon/coupons', { ...threeForTwo, ...change });
      assert.equal(answer.status, 400);
      assert.equal(answer.body.errorCode, 'INVALID_INPUT');
    });
  }
});
