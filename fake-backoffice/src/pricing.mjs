// Prices and the rules that change what a client pays: the variants' prices
// per supplier (`pricing_prices`, also as each variant's `rel_prices`),
// retail lists and plans, wholesale plans, payment methods with their
// surcharges and the master payment types. The core service's calls write
// these tables; every relation is read at query time.

import { randomUUID } from 'node:crypto';
import { answeringRefusals, notFound } from './handler-kit.mjs';
import { priceFigures } from './price-chain.mjs';
import { addPriceChangeRoutes, seedPriceTemplates } from './price-changes.mjs';
import { passOn } from './http-util.mjs';
import { linkMany, linkOne } from './relations.mjs';

const B1 = 'biz-almacen';

/** The master payment types; the cheque's id is the page's configured cheque type. */
export const masterCheckoutFees = [
  ['mdcf-mercadopago', 'MercadoPago', 'SiMercadoPago'],
  ['mdcf-credito', 'Tarjeta de crédito', 'BsCreditCard'],
  ['mdcf-debito', 'Tarjeta de débito', 'BsCreditCardFill'],
  ['mdcf-efectivo', 'Efectivo', 'LiaMoneyBillSolid'],
  ['mdcf-transferencia', 'Transferencia bancaria', 'MdOutlineAccountBalance'],
  ['mdcf-cuenta', 'Cuenta corriente', 'BiMoneyWithdraw'],
  ['sCVbcgYBHRjCN8', 'Cheque', 'LiaMoneyCheckAltSolid'],
];

/** A price row with the relations its readers select: its supplier (the card's "Proveedor:") and product. */
export function linkPrice(tables, row) {
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  return linkOne(row, 'rel_product', tables, 'catalog_products', 'productId');
}

/** A stored price: 10 % off the base cost, IVA 21 %, a 40 % margin (wholesale 20 %), its figures by the chain. */
export function price(id, variant, supplierId, baseCost, at) {
  const scheme = {
    baseCost,
    appliedDiscounts: [{ id: `${id}-d1`, type: 'discount', name: 'Bonificación', percentage: 10, withTaxes: false, group: 1, isExtra: false, extraId: null }],
    appliedTaxes: [{ id: `${id}-t1`, type: 'tax', name: 'IVA', percentage: 21, withTaxes: false, group: 2, isExtra: false, extraId: null }],
    appliedExtraDiscounts: [],
    profitMargin: 40,
    wholesalerProfitMargin: 20,
  };
  return {
    id,
    businessId: variant.product.businessId,
    productId: variant.productId,
    variantId: variant.id,
    supplierId,
    brandId: variant.product.brandId,
    categoryId: variant.product.categoryId,
    categoryParentId: null,
    categoryRootId: variant.product.categoryId,
    combinationString: variant.combination,
    isActive: true,
    currencyType: 'ARS',
    createdAt: at(2),
    updatedAt: at(2),
    updatedBy: 'usr-owner',
    ...scheme,
    ...priceFigures(scheme),
  };
}

/** One price per demo variant from its product's supplier; the first milk also from a second supplier. */
function seedPrices(variants, at) {
  const rows = [];
  variants.forEach((variant, index) => {
    const supplierId = variant.product.products_suppliers?.[0]?.supplierId;
    if (!supplierId) return;
    rows.push(price(`prc-${variant.id}`, variant, supplierId, 500 + index * 150, at));
  });
  const milk = variants.find((variant) => variant.id === 'prd-leche-v1');
  if (milk) rows.push(price('prc-prd-leche-v1-sur', milk, 'sup-mayorista', 480, at));
  // A variant whose only price was switched off: the price list shows it without prices.
  const peach = rows.find((row) => row.variantId === 'prd-yogur-v3');
  if (peach) peach.isActive = false;
  return rows;
}

export function seedPricing(tables, at) {
  const prices = seedPrices(tables.catalog_products_variants, at);
  const who = { createdAt: at(3), createdBy: 'usr-owner', updatedAt: at(3) };
  const lists = [
    { id: 'pl-vecinos', businessId: B1, name: 'Vecinos del barrio', type: 'discount', rate: 10, isActive: true, ...who, buyers: ['buy-ana', 'buy-lucia'] },
    { id: 'pl-recargo', businessId: B1, name: 'Recargo fin de semana', type: 'increment', rate: 5, isActive: false, ...who, buyers: ['buy-jorge'] },
  ];
  const plans = [
    { id: 'pp-lacteos', businessId: B1, name: 'Lácteos para Jorge', type: 'discount', rate: 15, isActive: true, ...who, buyers: ['buy-jorge', 'buy-ana'], products: ['prd-leche', 'prd-yogur'] },
  ];
  const wholesale = [
    {
      id: 'pw-club',
      businessId: B1,
      name: 'Club mayorista',
      rate: 25,
      isActive: true,
      applyToAll: false,
      ...who,
      updatedBy: 'usr-owner',
      buyerIds: ['buy-club'],
      brandIds: ['br-arcor'],
      variants: [{ variantId: 'prd-leche-v1', supplierId: 'sup-distrinorte', rate: 20 }, { variantId: 'prd-leche-v1', supplierId: 'sup-mayorista', rate: 22 }],
    },
  ];
  const fees = [
    ['cf-efectivo', 'mdcf-efectivo', 'Efectivo', 0, 'LiaMoneyBillSolid', false],
    ['cf-debito', 'mdcf-debito', 'Tarjeta de débito', 0, 'BsCreditCardFill', true],
    ['cf-credito-3', 'mdcf-credito', 'Tarjeta de crédito 3 cuotas', 15, 'BsCreditCard', true],
    ['cf-transferencia', 'mdcf-transferencia', 'Transferencia bancaria', 0, 'MdOutlineAccountBalance', false],
    ['cf-cheque', 'sCVbcgYBHRjCN8', 'Cheque', 0, 'LiaMoneyCheckAltSolid', false],
  ].map(([id, checkoutFeeMdId, name, rate, icon, isElectronic]) => ({ id, businessId: B1, checkoutFeeMdId, name, rate, icon, isElectronic, createdAt: at(2), updatedAt: at(2) }));

  Object.assign(tables, {
    pricing_prices: prices,
    pricing_price_lists: [],
    pricing_price_list_buyers: [],
    pricing_price_plans: [],
    pricing_price_plans_buyers: [],
    pricing_price_plans_products: [],
    pricing_price_wholesaler_plans: [],
    pricing_price_wholesaler_plan_buyers: [],
    pricing_price_wholesaler_plan_variants: [],
    pricing_price_wholesaler_plan_brands: [],
    pricing_price_checkout_fees: fees,
    masterdata_checkout_fees: masterCheckoutFees.map(([id, name, icon]) => ({ id, name, icon, createdAt: at(1) })),
  });
  seedPriceTemplates(tables, at);
  for (const variant of tables.catalog_products_variants) linkMany(variant, 'rel_prices', tables, 'pricing_prices', 'variantId');
  for (const row of prices) linkPrice(tables, row);
  for (const { buyers, ...list } of lists) storeList(tables, list, buyers);
  for (const { buyers, products, ...plan } of plans) storePlan(tables, plan, buyers, products);
  for (const plan of wholesale) storeWholesalePlan(tables, plan);
}

const stamp = () => new Date().toISOString();

function joinRow(tables, table, fields, links) {
  const row = { id: `${table.split('_').pop()}-${randomUUID()}`, createdAt: stamp(), updatedAt: stamp(), ...fields };
  for (const [field, target, key] of links) linkOne(row, field, tables, target, key);
  tables[table].push(row);
  return row;
}

function storeList(tables, list, buyerIds) {
  const row = linkMany({ ...list }, 'price_list_buyers', tables, 'pricing_price_list_buyers', 'listId');
  tables.pricing_price_lists.push(row);
  setListBuyers(tables, row.id, buyerIds);
  return row;
}

function setListBuyers(tables, listId, buyerIds) {
  tables.pricing_price_list_buyers = tables.pricing_price_list_buyers.filter((row) => row.listId !== listId);
  for (const buyerId of buyerIds) joinRow(tables, 'pricing_price_list_buyers', { listId, buyerId }, [['rel_buyer', 'people_buyers', 'buyerId']]);
}

function addPlanBuyers(tables, planId, buyerIds) {
  const have = new Set(tables.pricing_price_plans_buyers.filter((row) => row.planId === planId).map((row) => row.buyerId));
  for (const buyerId of buyerIds) {
    if (!have.has(buyerId)) joinRow(tables, 'pricing_price_plans_buyers', { planId, buyerId }, [['rel_buyer', 'people_buyers', 'buyerId']]);
  }
}

function addPlanProducts(tables, planId, productIds) {
  const have = new Set(tables.pricing_price_plans_products.filter((row) => row.planId === planId).map((row) => row.productId));
  for (const productId of productIds) {
    if (!have.has(productId)) joinRow(tables, 'pricing_price_plans_products', { planId, productId }, [['rel_product', 'catalog_products', 'productId']]);
  }
}

function storePlan(tables, plan, buyerIds, productIds) {
  const row = { ...plan };
  linkMany(row, 'price_plans_buyers', tables, 'pricing_price_plans_buyers', 'planId');
  linkMany(row, 'price_plans_products', tables, 'pricing_price_plans_products', 'planId');
  tables.pricing_price_plans.push(row);
  addPlanBuyers(tables, row.id, buyerIds);
  addPlanProducts(tables, row.id, productIds);
  return row;
}

function setWholesaleLinks(tables, plan, { buyerIds = [], brandIds = [], variants = [] }, { keepVariants }) {
  const businessId = plan.businessId;
  tables.pricing_price_wholesaler_plan_buyers = tables.pricing_price_wholesaler_plan_buyers.filter((row) => row.planId !== plan.id);
  tables.pricing_price_wholesaler_plan_brands = tables.pricing_price_wholesaler_plan_brands.filter((row) => row.planId !== plan.id);
  if (!keepVariants) tables.pricing_price_wholesaler_plan_variants = tables.pricing_price_wholesaler_plan_variants.filter((row) => row.planId !== plan.id);
  for (const buyerId of buyerIds) joinRow(tables, 'pricing_price_wholesaler_plan_buyers', { planId: plan.id, buyerId, businessId }, [['rel_buyer', 'people_buyers', 'buyerId']]);
  for (const brandId of brandIds) joinRow(tables, 'pricing_price_wholesaler_plan_brands', { planId: plan.id, brandId, businessId }, [['rel_brand', 'supplier_brands', 'brandId']]);
  const stored = tables.pricing_price_wholesaler_plan_variants.filter((row) => row.planId === plan.id);
  for (const { variantId, supplierId, rate } of variants) {
    const same = stored.find((row) => row.variantId === variantId && row.supplierId === supplierId);
    if (same) {
      same.rate = rate;
      continue;
    }
    joinRow(tables, 'pricing_price_wholesaler_plan_variants', { planId: plan.id, variantId, supplierId, rate, businessId }, [
      ['rel_supplier', 'supplier_suppliers', 'supplierId'],
      ['rel_variant', 'catalog_products_variants', 'variantId'],
    ]);
  }
}

function storeWholesalePlan(tables, { buyerIds, brandIds, variants, ...plan }) {
  const row = { ...plan };
  linkMany(row, 'price_wholesaler_plan_buyers', tables, 'pricing_price_wholesaler_plan_buyers', 'planId');
  linkMany(row, 'price_wholesaler_plan_variants', tables, 'pricing_price_wholesaler_plan_variants', 'planId');
  linkMany(row, 'price_wholesaler_plan_brands', tables, 'pricing_price_wholesaler_plan_brands', 'planId');
  tables.pricing_price_wholesaler_plans.push(row);
  setWholesaleLinks(tables, row, { buyerIds, brandIds, variants }, { keepVariants: false });
  return row;
}

// --- Checks of the posted bodies ------------------------------------------------

const invalid = (message) => Object.assign(new Error(message), { status: 400, errorCode: 'INVALID_INPUT' });
const text = (value, name) => {
  if (typeof value !== 'string' || !value.trim()) throw invalid(`${name} is required`);
  return value.trim();
};
const rate = (value, { max } = {}) => {
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0 || (max !== undefined && value > max)) throw invalid('rate must be a number in range');
  return value;
};
const ids = (value, name, { required = false } = {}) => {
  if (value === undefined || value === null) {
    if (required) throw invalid(`${name} is required`);
    return [];
  }
  if (!Array.isArray(value) || !value.every((id) => typeof id === 'string' && id)) throw invalid(`${name} must be a list of ids`);
  if (required && value.length === 0) throw invalid(`${name} must not be empty`);
  return value;
};
const kind = (value) => {
  if (value !== 'increment' && value !== 'discount') throw invalid('type must be "increment" or "discount"');
  return value;
};
const ruleRate = (type, value) => rate(value, type === 'discount' ? { max: 100 } : {});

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
