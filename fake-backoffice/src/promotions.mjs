// Coupons (`coupon_coupons`, entered by code at the sale) and offers
// (`coupon_offers`, applied by themselves), with the variants and clients
// they cover, and the core service's create, edit, toggle and delete calls.
// The form wraps a kind's configuration under its own key; the record holds
// it unwrapped.

import { randomBytes, randomUUID } from 'node:crypto';
import { answeringRefusals, coreFailure, notFound } from './handler-kit.mjs';
import { linkMany, linkOne } from './relations.mjs';

const B1 = 'biz-almacen';

/** Each kind and the key its configuration travels under. */
export const configurationKeys = {
  productNxM: 'productNXMConfig',
  productProgressiveQuantity: 'productProgressiveQuantityConfig',
  productUnityPercent: 'productUnityPercentConfig',
  cartPercent: 'cartPercentConfig',
  cartAmount: 'cartAmountConfig',
  cartProgressiveAmount: 'cartProgressiveAmountConfig',
};

const stamp = () => new Date().toISOString();
const codeAlphabet = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
/** A code as a cashier types it: eight letters and digits, none that read alike. */
export const newCouponCode = () => [...randomBytes(8)].map((byte) => codeAlphabet[byte % codeAlphabet.length]).join('');

function linkPromotion(tables, row, kind) {
  const [variantsTable, variantsField] = kind === 'coupon' ? ['coupon_coupons_variants', 'coupons_variants'] : ['coupon_offers_variants', 'offers_variants'];
  linkMany(row, variantsField, tables, variantsTable, 'promotionId');
  if (kind === 'coupon') linkMany(row, 'coupons_buyers_applyings', tables, 'coupon_coupons_buyers_applyings', 'couponId');
  return row;
}

function setCovered(tables, kind, promotion, variantIds, buyerIds) {
  const variantsTable = kind === 'coupon' ? 'coupon_coupons_variants' : 'coupon_offers_variants';
  tables[variantsTable] = tables[variantsTable].filter((row) => row.promotionId !== promotion.id);
  for (const variantId of variantIds) {
    const row = { id: `pv-${randomUUID()}`, promotionId: promotion.id, variantId, createdAt: stamp() };
    linkOne(row, 'variant', tables, 'catalog_products_variants', 'variantId');
    tables[variantsTable].push(row);
  }
  if (kind !== 'coupon') return;
  tables.coupon_coupons_buyers_applyings = tables.coupon_coupons_buyers_applyings.filter((row) => row.couponId !== promotion.id);
  for (const buyerId of buyerIds ?? []) {
    const row = { id: `cb-${randomUUID()}`, couponId: promotion.id, buyerId, createdAt: stamp() };
    linkOne(row, 'rel_buyer', tables, 'people_buyers', 'buyerId');
    tables.coupon_coupons_buyers_applyings.push(row);
  }
}

function store(tables, kind, fields, variantIds = [], buyerIds = null) {
  const table = kind === 'coupon' ? 'coupon_coupons' : 'coupon_offers';
  const row = linkPromotion(tables, { deleted: false, remainingQuantity: 0, createdAt: stamp(), updatedAt: stamp(), ...fields }, kind);
  if (kind === 'coupon') Object.assign(row, { applyingBuyersIds: buyerIds, usedBuyersIds: row.usedBuyersIds ?? [] });
  tables[table].push(row);
  setCovered(tables, kind, row, variantIds, buyerIds);
  return row;
}

/** A 3x2 offer on the yogurts and a cart coupon of 500,00 from 5.000,00 for every client. */
export function seedPromotions(tables, at) {
  Object.assign(tables, { coupon_coupons: [], coupon_offers: [], coupon_coupons_variants: [], coupon_offers_variants: [], coupon_coupons_buyers_applyings: [] });
  store(tables, 'offer', {
    id: 'of-3x2-yogur', businessId: B1, name: '3x2 en yogures', discountType: 'productNxM', configuration: { unitToBuy: 3, unitToPay: 2 },
    isActive: true, deadline: null, limitQuantity: 0, isAllVariants: false, createdAt: at(6),
  }, ['prd-yogur-v1', 'prd-yogur-v2', 'prd-yogur-v3']);
  store(tables, 'coupon', {
    id: 'cp-bienvenida', businessId: B1, code: 'BIENVENIDA', name: 'Bienvenida', discountType: 'cartAmount', configuration: { amountDiscount: '500', minimumPurchase: '5000' },
    isActive: true, deadline: null, limitQuantity: 100, remainingQuantity: 12, isAllVariants: true, isAllBuyer: true, createdAt: at(7),
  });
}

const invalid = (message) => Object.assign(new Error(message), { status: 400, errorCode: 'INVALID_INPUT' });

/** The record's fields from a create or edit body; refuses what the back office could not store. */
function readBody(body, kind) {
  if (typeof body.name !== 'string' || !body.name.trim()) throw invalid('name is required');
  const wrapper = configurationKeys[body.discountType];
  if (!wrapper) throw invalid('discountType is not a promotion kind');
  const configuration = body.configuration?.[wrapper];
  if (!configuration || typeof configuration !== 'object') throw invalid(`configuration.${wrapper} is required`);
  if (body.products !== null && body.products !== undefined && !Array.isArray(body.products)) throw invalid('products must be a list or null');
  const variantIds = (body.products ?? []).map((entry) => {
    if (entry?.originType !== 'item' || typeof entry.variantId !== 'string') throw invalid('each product is {originType: "item", variantId}');
    return entry.variantId;
  });
  const limitQuantity = Number(body.limitQuantity ?? 0);
  if (!Number.isInteger(limitQuantity) || limitQuantity < 0) throw invalid('limitQuantity must be a whole number');
  const fields = {
    name: body.name.trim(),
    isActive: body.isActive !== false,
    discountType: body.discountType,
    configuration,
    isAllVariants: body.isAllVariants === true,
    deadline: typeof body.deadline === 'string' && body.deadline ? body.deadline : null,
    limitQuantity,
  };
  if (kind === 'coupon') fields.isAllBuyer = body.isAllBuyer !== false;
  const buyerIds = kind === 'coupon' && Array.isArray(body.applyingBuyersIds) ? body.applyingBuyersIds.filter((id) => typeof id === 'string') : null;
  return { fields, variantIds, buyerIds };
}

export function addPromotionRoutes(route, { openRoute, data, readJson, sendJson }) {
  const tables = () => data().tables;
  for (const [kind, base, table] of [['coupon', 'coupon/coupons', 'coupon_coupons'], ['offer', 'offer/offers', 'coupon_offers']]) {
    const path = (rest = '') => `/zelv-core/api/v1/${base}${rest}`;
    const find = (ctx, session) => tables()[table].find((row) => row.id === ctx.params.id && row.businessId === session.businessId && !row.deleted);


    route('POST', path(), answeringRefusals(async (ctx, session) => {
      const { fields, variantIds, buyerIds } = readBody(await readJson(ctx.request), kind);
      const extra = kind === 'coupon' ? { code: newCouponCode() } : {};
      const row = store(tables(), kind, { id: `${kind === 'coupon' ? 'cp' : 'of'}-${randomUUID()}`, businessId: session.businessId, ...extra, ...fields }, variantIds, buyerIds);
      sendJson(ctx.response, 201, { id: row.id, ...extra }, ctx.cors);
    }));
    route('PUT', path('/:id'), answeringRefusals(async (ctx, session) => {
      const row = find(ctx, session);
      if (!row) return notFound(ctx, 'NOT_FOUND');
      const { fields, variantIds, buyerIds } = readBody(await readJson(ctx.request), kind);
      Object.assign(row, fields, { updatedAt: stamp() }, kind === 'coupon' ? { applyingBuyersIds: buyerIds } : {});
      setCovered(tables(), kind, row, variantIds, buyerIds);
      sendJson(ctx.response, 200, { id: row.id }, ctx.cors);
    }));
    route('PUT', path('/:id/toggle-active'), answeringRefusals(async (ctx, session) => {
      const row = find(ctx, session);
      if (!row) return notFound(ctx, 'NOT_FOUND');
      row.isActive = !row.isActive;
      row.updatedAt = stamp();
      sendJson(ctx.response, 200, { id: row.id, isActive: row.isActive }, ctx.cors);
    }));
    route('DELETE', path('/:id'), answeringRefusals(async (ctx, session) => {
      const row = find(ctx, session);
      if (!row) return notFound(ctx, 'NOT_FOUND');
      Object.assign(row, { deleted: true, updatedAt: stamp() });
      sendJson(ctx.response, 200, { id: row.id }, ctx.cors);
    }));
  }

  // Test control: a promotion stored as it comes, unchecked (a kind this page does not know, say),
  // as another client of the back office could have left it. {kind: "coupon" | "offer", ...fields}.
  openRoute('POST', '/__test/promotions', async (ctx) => {
    const { kind, ...fields } = await readJson(ctx.request);
    if (kind !== 'coupon' && kind !== 'offer') return coreFailure(ctx, 400, 'kind is coupon or offer');
    const row = store(tables(), kind, { id: `${kind === 'coupon' ? 'cp' : 'of'}-${randomUUID()}`, businessId: B1, isActive: true, isAllVariants: true, limitQuantity: 0, ...fields });
    sendJson(ctx.response, 201, { id: row.id }, ctx.cors);
  });
}
