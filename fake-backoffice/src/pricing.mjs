// Prices and the rules that change what a client pays: the variants' prices
// per supplier (`pricing_prices`, also as each variant's `rel_prices`),
// retail lists and plans, wholesale plans, payment methods with their
// surcharges and the master payment types. The core service's calls write
// these tables; every relation is read at query time.
//
// This file holds the routes; seed rows in pricing-seed.mjs, the tables'
// rules and body checks in pricing-rules.mjs.

import { randomUUID } from 'node:crypto';
import { answeringRefusals, notFound } from './handler-kit.mjs';
import { addPriceChangeRoutes } from './price-changes.mjs';
import { passOn } from './http-util.mjs';
import { linkMany, linkOne } from './relations.mjs';
import { addPlanBuyers, addPlanProducts, ids, invalid, kind, rate, ruleRate, setListBuyers, setWholesaleLinks, stamp, storeList, storePlan, storeWholesalePlan, text } from './pricing-rules.mjs';

export function addPricingRoutes(route, { openRoute, data, readJson, sendJson, pushNotification }) {
  const tables = () => data().tables;
  const core = (path) => `/zelv-core/api/v1/pricing/${path}`;
  const own = (table, id, session) => tables()[table].find((row) => row.id === decodeURIComponent(id) && row.businessId === session.businessId);
  const guarded = answeringRefusals;
  const who = (session) => ({ createdAt: stamp(), updatedAt: stamp(), createdBy: session.accountId });
  addPriceChangeRoutes(route, { openRoute, data, tables, core, guarded, readJson, sendJson, pushNotification, invalid, text, own });

  // Retail lists.
  route('POST', core('price-list'), guarded(async (ctx, session) => {
    const body = await readJson(ctx.request);
    const type = kind(body.type);
    const list = storeList(tables(), {
      id: `pl-${randomUUID()}`, businessId: session.businessId, name: text(body.name, 'name'), type, rate: ruleRate(type, body.rate), isActive: body.isActive !== false, ...who(session),
    }, ids(body.buyers, 'buyers', { required: true }));
    sendJson(ctx.response, 201, { id: list.id }, ctx.cors);
  }));
  route('PUT', core('price-list/:id'), guarded(async (ctx, session) => {
    const list = own('pricing_price_lists', ctx.params.id, session);
    if (!list) return notFound(ctx, 'NOT_FOUND');
    const body = await readJson(ctx.request);
    const type = kind(body.type);
    Object.assign(list, { name: text(body.name, 'name'), type, rate: ruleRate(type, body.rate), isActive: body.isActive !== false, updatedAt: stamp() });
    if (body.buyers !== undefined) setListBuyers(tables(), list.id, ids(body.buyers, 'buyers', { required: true }));
    sendJson(ctx.response, 200, { id: list.id }, ctx.cors);
  }));

  // Retail plans.
  route('POST', core('price-plan'), guarded(async (ctx, session) => {
    const body = await readJson(ctx.request);
    const type = kind(body.type);
    const plan = storePlan(tables(), {
      id: `pp-${randomUUID()}`, businessId: session.businessId, name: text(body.name, 'name'), type, rate: ruleRate(type, body.rate), isActive: body.isActive !== false, ...who(session),
    }, ids(body.buyers, 'buyers', { required: true }), ids(body.products, 'products', { required: true }));
    sendJson(ctx.response, 201, { id: plan.id }, ctx.cors);
  }));
  route('PUT', core('price-plan/:id'), guarded(async (ctx, session) => {
    const plan = own('pricing_price_plans', ctx.params.id, session);
    if (!plan) return notFound(ctx, 'NOT_FOUND');
    const body = await readJson(ctx.request);
    const type = kind(body.type);
    Object.assign(plan, { name: text(body.name, 'name'), type, rate: ruleRate(type, body.rate), isActive: body.isActive !== false, updatedAt: stamp() });
    sendJson(ctx.response, 200, { id: plan.id }, ctx.cors);
  }));
  // A plan's clients or products ("buyers" or "products"); any other list is not a path of the service.
  const planList = (ctx) => ['buyers', 'products'].includes(ctx.params.list);
  route('PUT', core('price-plan/:id/:list'), guarded(async (ctx, session) => {
    if (!planList(ctx)) return passOn;
    const plan = own('pricing_price_plans', ctx.params.id, session);
    if (!plan) return notFound(ctx, 'NOT_FOUND');
    const body = await readJson(ctx.request);
    if (ctx.params.list === 'buyers') addPlanBuyers(tables(), plan.id, ids(body.buyers, 'buyers', { required: true }));
    else addPlanProducts(tables(), plan.id, ids(body.products, 'products', { required: true }));
    sendJson(ctx.response, 200, { id: plan.id }, ctx.cors);
  }));
  route('DELETE', core('price-plan/:id/:list/:targetId'), guarded(async (ctx, session) => {
    if (!planList(ctx)) return passOn;
    const plan = own('pricing_price_plans', ctx.params.id, session);
    if (!plan) return notFound(ctx, 'NOT_FOUND');
    const [table, key] = ctx.params.list === 'buyers' ? ['pricing_price_plans_buyers', 'buyerId'] : ['pricing_price_plans_products', 'productId'];
    const target = ctx.params.targetId;
    const rows = tables()[table];
    const mine = rows.filter((row) => row.planId === plan.id);
    if (!mine.some((row) => row[key] === target)) return notFound(ctx, 'NOT_FOUND');
    // The back office keeps a plan from losing its last client or product.
    if (mine.length <= 1) throw Object.assign(new Error('A plan keeps at least one'), { status: 409, errorCode: 'INVALID_INPUT' });
    tables()[table] = rows.filter((row) => !(row.planId === plan.id && row[key] === target));
    sendJson(ctx.response, 200, { id: plan.id }, ctx.cors);
  }));

  // Wholesale plans.
  // Each entry names one supplier price of the business's own variant.
  const wholesaleVariants = (value, session) =>
    (Array.isArray(value) ? value : []).map((entry) => {
      const found = { variantId: text(entry?.variantId, 'variantId'), supplierId: text(entry?.supplierId, 'supplierId'), rate: rate(entry?.rate) };
      const priced = tables().pricing_prices.some((row) => row.businessId === session.businessId && row.variantId === found.variantId && row.supplierId === found.supplierId);
      if (!priced) throw invalid(`no price of ${found.variantId} from ${found.supplierId}`);
      return found;
    });
  route('POST', core('price-wholesaler-plan'), guarded(async (ctx, session) => {
    const body = await readJson(ctx.request);
    const plan = storeWholesalePlan(tables(), {
      id: `pw-${randomUUID()}`, businessId: session.businessId, name: text(body.name, 'name'), rate: rate(body.rate), isActive: body.isActive !== false, applyToAll: false, ...who(session), updatedBy: session.accountId,
      buyerIds: ids(body.buyerIds, 'buyerIds', { required: true }), brandIds: ids(body.brandIds, 'brandIds'), variants: wholesaleVariants(body.variants, session),
    });
    sendJson(ctx.response, 201, { id: plan.id }, ctx.cors);
  }));
  route('PUT', core('price-wholesaler-plan/:id'), guarded(async (ctx, session) => {
    const plan = own('pricing_price_wholesaler_plans', ctx.params.id, session);
    if (!plan) return notFound(ctx, 'NOT_FOUND');
    const body = await readJson(ctx.request);
    Object.assign(plan, { name: text(body.name, 'name'), isActive: body.isActive !== false, updatedAt: stamp(), updatedBy: session.accountId });
    // The toggle sends only name and state; a full edit sends the rest.
    if (body.rate !== undefined) {
      plan.rate = rate(body.rate);
      setWholesaleLinks(tables(), plan, { buyerIds: ids(body.buyerIds, 'buyerIds', { required: true }), brandIds: ids(body.brandIds, 'brandIds'), variants: wholesaleVariants(body.variants, session) }, { keepVariants: true });
    }
    sendJson(ctx.response, 200, { id: plan.id }, ctx.cors);
  }));

  // Payment methods.
  const master = (id) => {
    const found = tables().masterdata_checkout_fees.find((row) => row.id === id);
    if (!found) throw invalid('checkoutFeeMdId is not a payment type');
    return found.id;
  };
  route('POST', core('checkout-fees'), guarded(async (ctx, session) => {
    const body = await readJson(ctx.request);
    const fee = {
      id: `cf-${randomUUID()}`, businessId: session.businessId, checkoutFeeMdId: master(body.checkoutFeeMdId), name: text(body.name, 'name'), rate: rate(body.rate ?? 0),
      icon: typeof body.icon === 'string' ? body.icon : null, isElectronic: body.isElectronic === true, createdAt: stamp(), updatedAt: stamp(),
    };
    tables().pricing_price_checkout_fees.push(fee);
    sendJson(ctx.response, 201, fee, ctx.cors);
  }));
  route('PUT', core('checkout-fees/:id'), guarded(async (ctx, session) => {
    const fee = own('pricing_price_checkout_fees', ctx.params.id, session);
    if (!fee) return notFound(ctx, 'NOT_FOUND');
    const body = await readJson(ctx.request);
    Object.assign(fee, { name: text(body.name, 'name'), rate: rate(body.rate ?? 0), icon: typeof body.icon === 'string' ? body.icon : fee.icon, checkoutFeeMdId: master(body.checkoutFeeMdId ?? fee.checkoutFeeMdId), updatedAt: stamp() });
    sendJson(ctx.response, 200, fee, ctx.cors);
  }));
  route('DELETE', core('checkout-fees/:id'), guarded(async (ctx, session) => {
    const fee = own('pricing_price_checkout_fees', ctx.params.id, session);
    if (!fee) return notFound(ctx, 'NOT_FOUND');
    tables().pricing_price_checkout_fees = tables().pricing_price_checkout_fees.filter((row) => row !== fee);
    sendJson(ctx.response, 200, { id: fee.id }, ctx.cors);
  }));
}
