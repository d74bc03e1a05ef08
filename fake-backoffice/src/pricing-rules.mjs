// The pricing tables' rules: a price row and its figures by the price chain,
// how lists, plans and wholesale plans store their buyers, products and
// variant entries, and the checks of the posted bodies.

import { randomUUID } from 'node:crypto';
import { priceFigures } from './price-chain.mjs';
import { linkMany, linkOne } from './relations.mjs';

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
export const stamp = () => new Date().toISOString();

export function joinRow(tables, table, fields, links) {
  const row = { id: `${table.split('_').pop()}-${randomUUID()}`, createdAt: stamp(), updatedAt: stamp(), ...fields };
  for (const [field, target, key] of links) linkOne(row, field, tables, target, key);
  tables[table].push(row);
  return row;
}

export function storeList(tables, list, buyerIds) {
  const row = linkMany({ ...list }, 'price_list_buyers', tables, 'pricing_price_list_buyers', 'listId');
  tables.pricing_price_lists.push(row);
  setListBuyers(tables, row.id, buyerIds);
  return row;
}

export function setListBuyers(tables, listId, buyerIds) {
  tables.pricing_price_list_buyers = tables.pricing_price_list_buyers.filter((row) => row.listId !== listId);
  for (const buyerId of buyerIds) joinRow(tables, 'pricing_price_list_buyers', { listId, buyerId }, [['rel_buyer', 'people_buyers', 'buyerId']]);
}

export function addPlanBuyers(tables, planId, buyerIds) {
  const have = new Set(tables.pricing_price_plans_buyers.filter((row) => row.planId === planId).map((row) => row.buyerId));
  for (const buyerId of buyerIds) {
    if (!have.has(buyerId)) joinRow(tables, 'pricing_price_plans_buyers', { planId, buyerId }, [['rel_buyer', 'people_buyers', 'buyerId']]);
  }
}

export function addPlanProducts(tables, planId, productIds) {
  const have = new Set(tables.pricing_price_plans_products.filter((row) => row.planId === planId).map((row) => row.productId));
  for (const productId of productIds) {
    if (!have.has(productId)) joinRow(tables, 'pricing_price_plans_products', { planId, productId }, [['rel_product', 'catalog_products', 'productId']]);
  }
}

export function storePlan(tables, plan, buyerIds, productIds) {
  const row = { ...plan };
  linkMany(row, 'price_plans_buyers', tables, 'pricing_price_plans_buyers', 'planId');
  linkMany(row, 'price_plans_products', tables, 'pricing_price_plans_products', 'planId');
  tables.pricing_price_plans.push(row);
  addPlanBuyers(tables, row.id, buyerIds);
  addPlanProducts(tables, row.id, productIds);
  return row;
}

export function setWholesaleLinks(tables, plan, { buyerIds = [], brandIds = [], variants = [] }, { keepVariants }) {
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

export function storeWholesalePlan(tables, { buyerIds, brandIds, variants, ...plan }) {
  const row = { ...plan };
  linkMany(row, 'price_wholesaler_plan_buyers', tables, 'pricing_price_wholesaler_plan_buyers', 'planId');
  linkMany(row, 'price_wholesaler_plan_variants', tables, 'pricing_price_wholesaler_plan_variants', 'planId');
  linkMany(row, 'price_wholesaler_plan_brands', tables, 'pricing_price_wholesaler_plan_brands', 'planId');
  tables.pricing_price_wholesaler_plans.push(row);
  setWholesaleLinks(tables, row, { buyerIds, brandIds, variants }, { keepVariants: false });
  return row;
}

// --- Checks of the posted bodies ------------------------------------------------

export const invalid = (message) => Object.assign(new Error(message), { status: 400, errorCode: 'INVALID_INPUT' });
export const text = (value, name) => {
  if (typeof value !== 'string' || !value.trim()) throw invalid(`${name} is required`);
  return value.trim();
};
export const rate = (value, { max } = {}) => {
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0 || (max !== undefined && value > max)) throw invalid('rate must be a number in range');
  return value;
};
export const ids = (value, name, { required = false } = {}) => {
  if (value === undefined || value === null) {
    if (required) throw invalid(`${name} is required`);
    return [];
  }
  if (!Array.isArray(value) || !value.every((id) => typeof id === 'string' && id)) throw invalid(`${name} must be a list of ids`);
  if (required && value.length === 0) throw invalid(`${name} must not be empty`);
  return value;
};
export const kind = (value) => {
  if (value !== 'increment' && value !== 'discount') throw invalid('type must be "increment" or "discount"');
  return value;
};
export const ruleRate = (type, value) => rate(value, type === 'discount' ? { max: 100 } : {});
