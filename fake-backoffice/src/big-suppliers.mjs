// The business as a big supplier selling to other businesses (B2B): its
// status, the four calls of the configuration page, the published products
// of "Arcor Mayorista" and the buyer's side of them (the conflict check, the
// import into the buyer's catalogue, applying or ignoring a price update).
// No demo business starts whitelisted; a test control whitelists one.

import { randomUUID } from 'node:crypto';
import { addCatalogProduct, addProductOptions } from './catalog.mjs';
import { coreFailure } from './handler-kit.mjs';
import { price } from './pricing.mjs';
import { linkMany } from './relations.mjs';

/** A relation read at query time and left out of JSON, so rows that point both ways never loop. */
function linkHidden(row, field, get) {
  Object.defineProperty(row, field, { enumerable: false, configurable: true, get });
  return row;
}

const golosinas = { id: 'bsc-golosinas', name: 'Golosinas', imageUrl: null, isActive: true, parentId: null, path: 'golosinas', rootId: 'bsc-golosinas', slug: 'golosinas' };
const arcorBrand = { id: 'bsbr-arcor', name: 'Arcor', imageUrl: null, isActive: true };

/** [id, title, sku, active, attribute, description, variants: [combination, sku, baseCost, wholesale, suggested, minimum], the seller's own product] */
const arcorProducts = [
  ['bsp-alfajor', 'Alfajor triple', 'ARC-ALF3', true, 'Sabor', 'Alfajor triple bañado, caja de 6 unidades', [
    ['Chocolate', 'ARC-ALF3-CH', 800, 1000, 1500, 6],
    ['Blanco', 'ARC-ALF3-BL', 800, 1000, 1500, 6],
    ['Dulce de leche', 'ARC-ALF3-DL', 850, 1050, 1600, 6],
  ], 'prd-arcor-alfajor'],
  ['bsp-caramelos', 'Caramelos surtidos', 'ARC-CAR', true, null, 'Bolsa de 800 g', [['NONE', 'ARC-CAR-1', 600, 800, 1200, 12]], 'prd-arcor-caramelos'],
  ['bsp-turron', 'Turrón de maní', 'ARC-TUR', true, null, 'Turrón de maní de 25 g', [['NONE', 'ARC-TUR-1', 350, 0, 0, 1]], 'prd-arcor-turron'],
  ['bsp-bombones', 'Bombones surtidos', 'ARC-BOM', false, null, 'Ya no se fabrica', [['NONE', 'ARC-BOM-1', 1200, 1500, 2200, 1]], 'prd-arcor-bombones'],
];

/** The own catalogue of "Arcor Mayorista": [id, title, attribute, options, base cost]; the first four are published. */
const arcorOwnProducts = [
  ['prd-arcor-alfajor', 'Alfajor triple', 'Sabor', ['Chocolate', 'Blanco', 'Dulce de leche'], 800],
  ['prd-arcor-caramelos', 'Caramelos surtidos', null, [], 600],
  ['prd-arcor-turron', 'Turrón de maní', null, [], 350],
  ['prd-arcor-bombones', 'Bombones surtidos', null, [], 1200],
  ['prd-arcor-chupetin', 'Chupetín frutal', 'Sabor', ['Frutilla', 'Naranja'], 150],
  ['prd-arcor-chicles', 'Chicles de menta', null, [], 250],
  ['prd-arcor-gomitas', 'Gomitas frutales', null, [], 420],
  ['prd-arcor-obleas', 'Obleas rellenas', 'Sabor', ['Chocolate', 'Vainilla'], 380],
];

function productRow([id, title, sku, isActive, attribute, shortDescription, variants, linkedProductId], at, position) {
  return {
    id,
    bigSupplierId: 'bs-arcor',
    brandId: arcorBrand.id,
    categoryId: golosinas.id,
    // One hour apart, so "newest first" has one order.
    createdAt: at(2, 10 - position),
    hasVariants: variants.length > 1,
    isActive,
    linkedProductId,
    longDescription: null,
    shortDescription,
    sku,
    slug: title.toLowerCase().replaceAll(' ', '-'),
    title,
    updatedAt: at(2),
    big_supplier_brand: arcorBrand,
    big_supplier_category: golosinas,
    big_supplier_product_attributes: attribute ? [{ id: `${id}-attr`, attribute, isActive: true, mdId: null, productId: id }] : [],
    big_supplier_product_images: [],
    big_supplier_product_variants: variants.map(([combinationString, variantSku, baseCost, wholesalePrice, suggestedRetailPrice, minOrderQuantity], index) => ({
      id: `${id}-v${index + 1}`,
      baseCost,
      combinationString,
      currency: 'ARS',
      isActive: true,
      maxRetailPrice: null,
      minOrderQuantity,
      minRetailPrice: null,
      optionIdsKey: combinationString === 'NONE' ? 'NONE' : `${id}-opt${index + 1}`,
      packSize: null,
      productId: id,
      sku: variantSku,
      suggestedRetailPrice,
      wholesalePrice,
    })),
  };
}

/**
 * The B2B catalogue of "Arcor Mayorista" and the items of its price update
 * "Golosinas abril", which the buyer's pending update reads through its
 * relations. Runs once the suppliers' tables are seeded.
 */
export function seedBigSupplierCatalog(tables, at) {
  seedSellerCatalog(tables, at);
  const products = arcorProducts.map((entry, position) => productRow(entry, at, position));
  tables.big_suppliers_big_supplier_products = products;
  const variants = products.flatMap((product) => product.big_supplier_product_variants);
  for (const variant of variants) linkHidden(variant, 'big_supplier_product', () => tables.big_suppliers_big_supplier_products.find((row) => row.id === variant.productId) ?? null);
  const variant = (id) => variants.find((row) => row.id === id);
  const item = (id, priceUpdateId, variantId, previousWholesalePrice, newWholesalePrice) => {
    const row = {
      id,
      priceUpdateId,
      productId: variant(variantId).productId,
      variantId,
      previousBaseCost: variant(variantId).baseCost,
      previousWholesalePrice,
      newBaseCost: variant(variantId).baseCost,
      newWholesalePrice,
      newSuggestedRetailPrice: 0,
      changeType: 'percentage',
      changeValue: 12.5,
      status: 'pending',
      appliedAt: null,
      errorMessage: null,
      createdAt: at(12),
    };
    return linkHidden(row, 'big_supplier_product_variant', () => variants.find((entry) => entry.id === row.variantId) ?? null);
  };
  const golosinasAbril = {
    id: 'bspu-ppu-2',
    bigSupplierId: 'bs-arcor',
    name: 'Golosinas abril',
    description: 'Aumento de golosinas por costos de cacao',
    status: 'published',
    scheduledAt: null,
    publishedAt: at(12),
    appliedAt: null,
    createdBy: 'usr-mayorista',
    publishedBy: 'usr-mayorista',
    workflowId: null,
    createdAt: at(11),
    updatedAt: at(12),
    big_supplier_price_update_items: [
      item('bspui-1', 'bspu-ppu-2', 'bsp-alfajor-v1', 1000, 1125),
      item('bspui-2', 'bspu-ppu-2', 'bsp-alfajor-v2', 1000, 1125),
      item('bspui-3', 'bspu-ppu-2', 'bsp-caramelos-v1', 800, 900),
      item('bspui-4', 'bspu-ppu-2', 'bsp-turron-v1', 0, 500),
    ],
  };
  tables.big_suppliers_big_supplier_price_updates = [golosinasAbril];
  seedConnections(tables, at);
  for (const pending of tables.big_suppliers_buyer_pending_price_updates) {
    const supplierRow = () => tables.big_suppliers_big_suppliers.find((row) => row.id === pending.bigSupplierId);
    linkHidden(pending.big_supplier, 'big_supplier_buyer_businesses', () => supplierRow()?.rel_big_supplier_businesses ?? []);
    const own = tables.big_suppliers_big_supplier_price_updates.find((row) => row.id === pending.bigSupplierPriceUpdateId);
    if (own) {
      linkHidden(pending, 'big_supplier_price_update', () => own);
      pending.affectedVariantsCount = own.big_supplier_price_update_items.length;
    } else {
      pending.big_supplier_price_update.big_supplier_price_update_items = [];
    }
  }
}

/** The seller's own products, brand and category, each variant priced like the shop's (`price`). */
function seedSellerCatalog(tables, at) {
  tables.supplier_brands.push({ ...tables.supplier_brands.find((row) => row.id === 'br-arcor'), id: 'br-arcor-mayorista', businessId: 'biz-arcor' });
  tables.catalog_categories.push({ ...tables.catalog_categories.find((row) => row.id === 'cat-golosinas'), id: 'cat-arcor-golosinas', businessId: 'biz-arcor', parentId: null, rootId: null, path: 'golosinas' });
  for (const [id, title, attribute, options, baseCost] of arcorOwnProducts) {
    const product = addCatalogProduct(tables, { id, businessId: 'biz-arcor', title, attribute, options, brandId: 'br-arcor-mayorista', categoryId: 'cat-arcor-golosinas' });
    Object.assign(product, { createdAt: at(1), updatedAt: at(1) });
    for (const variant of tables.catalog_products_variants.filter((row) => row.productId === product.id)) {
      tables.pricing_prices.push(price(`prc-${variant.id}`, variant, null, baseCost, at));
      linkMany(variant, 'rel_prices', tables, 'pricing_prices', 'variantId');
    }
  }
}

/** The buyer's business as a connection row shows it. */
function buyerBusiness(tables, id) {
  const row = tables.people_business?.find((entry) => entry.id === id);
  if (!row) return null;
  return { id: row.id, name: row.name, legalName: row.legalName ?? null, businessEmail: row.businessEmail ?? null, phone: row.phone ?? null, address: row.address ?? null, taxId: row.taxId ?? row.cuit ?? null, taxCondition: row.taxCondition ?? null, logo: row.logo ?? null };
}

/**
 * The connection table is every big supplier's links, the same objects the
 * buyer's supplier rows hold, so a move shows on both sides at once.
 */
function seedConnections(tables, at) {
  const arcor = tables.big_suppliers_big_suppliers.find((row) => row.id === 'bs-arcor');
  const link = (buyerBusinessId, status, fields) => ({
    id: `bsb-bs-arcor-${buyerBusinessId}`,
    bigSupplierId: 'bs-arcor',
    buyerBusinessId,
    localSupplierId: null,
    status,
    priceUpdateMode: 'manual',
    autoAcceptOrders: false,
    paymentTermsDays: null,
    notes: null,
    requestedAt: at(8),
    approvedAt: null,
    approvedBy: null,
    createdAt: at(8),
    updatedAt: at(8),
    ...fields,
  });
  arcor.rel_big_supplier_businesses.push(
    link('biz-kiosco', 'pending', { notes: 'Queremos vender sus golosinas en el kiosco', requestedAt: at(14), createdAt: at(14) }),
    link('biz-despensa', 'rejected', { notes: 'Fuera de la zona de reparto' }),
  );
  Object.defineProperty(tables, 'big_suppliers_big_supplier_buyer_businesses', {
    enumerable: true,
    configurable: true,
    get: () =>
      tables.big_suppliers_big_suppliers.flatMap((supplier) =>
        supplier.rel_big_supplier_businesses.map((entry) => ('buyer_business' in entry ? entry : linkHidden(entry, 'buyer_business', () => buyerBusiness(tables, entry.buyerBusinessId)))),
      ),
  });
}

const types = new Set(['manufacturer', 'distributor', 'wholesaler']);

export function addBigSupplierRoutes(route, { openRoute, data, readJson, sendJson, pushNotification, workflowDelayMs = 1000 }) {
  const states = () => (data().bigSuppliers ??= {});
  const stateOf = (businessId) => states()[businessId] ?? { isWhitelisted: false };
  const statusOf = (businessId) => {
    const state = stateOf(businessId);
    return {
      isWhitelisted: state.isWhitelisted === true,
      isAlreadyBigSupplier: Boolean(state.supplier),
      bigSupplierId: state.supplier?.id ?? null,
      bigSupplierIsActive: state.supplier?.isActive ?? false,
      bigSupplierType: state.supplier?.type ?? null,
    };
  };
  const base = '/zelv-core/api/v1/big-supplier';

  route('GET', `${base}/whitelist-status`, (ctx, session) => {
    sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
  });

  route('POST', `${base}/convert`, async (ctx, session) => {
    const { type } = await readJson(ctx.request);
    const state = stateOf(session.businessId);
    if (!state.isWhitelisted) return coreFailure(ctx, 403, 'El negocio no está habilitado como gran proveedor', 'ACCESS_DENIED');
    if (!types.has(type)) return coreFailure(ctx, 400, 'Tipo de proveedor inválido', 'INVALID_INPUT');
    if (state.supplier) return coreFailure(ctx, 409, 'El negocio ya es gran proveedor', 'DUPLICATE_ITEM');
    state.supplier = { id: `bs-${session.businessId}`, type, isActive: true };
    sendJson(ctx.response, 201, statusOf(session.businessId), ctx.cors);
  });

  for (const [path, change] of [
    ['deactivate', (supplier) => (supplier.isActive = false)],
    ['activate', (supplier) => (supplier.isActive = true)],
  ]) {
    route('PATCH', `${base}/${path}`, (ctx, session) => {
      const supplier = stateOf(session.businessId).supplier;
      if (!supplier) return coreFailure(ctx, 404, 'El negocio no es gran proveedor', 'NOT_FOUND');
      change(supplier);
      sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
    });
  }

  route('PATCH', `${base}/update-type`, async (ctx, session) => {
    const { type } = await readJson(ctx.request);
    const supplier = stateOf(session.businessId).supplier;
    if (!supplier) return coreFailure(ctx, 404, 'El negocio no es gran proveedor', 'NOT_FOUND');
    if (!types.has(type)) return coreFailure(ctx, 400, 'Tipo de proveedor inválido', 'INVALID_INPUT');
    supplier.type = type;
    sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
  });

  addSellerRoutes(route, { data, readJson, sendJson, base, stateOf });
  addSellerProductRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base, stateOf });
  addBuyerRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base });

  openRoute('POST', '/__test/big-suppliers/whitelist', async (ctx) => {
    const { businessId } = await readJson(ctx.request);
    states()[businessId] = { ...stateOf(businessId), isWhitelisted: true };
    sendJson(ctx.response, 200, statusOf(businessId), ctx.cors);
  });
}

// --- The buyer's side -------------------------------------------------------------

const sameTitle = (a, b) => String(a).trim().toLowerCase() === String(b).trim().toLowerCase();
const combinations = (variants) => variants.filter((variant) => variant.isActive).map((variant) => variant.combinationString);

function addBuyerRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base }) {
  const tables = () => data().tables;
  const ids = (value) => (Array.isArray(value) ? value.filter((id) => typeof id === 'string') : null);

  /** The session, the big supplier and the buyer's approved connection, or an answer refusing the call. */
  function connected(ctx, session, supplierId) {
    const supplier = tables().big_suppliers_big_suppliers.find((row) => row.id === supplierId && row.isActive);
    const link = supplier?.rel_big_supplier_businesses.find((entry) => entry.buyerBusinessId === session.businessId && entry.status === 'approved');
    if (!link) {
      coreFailure(ctx, 403, 'No estás conectado con este proveedor', 'ACCESS_DENIED');
      return {};
    }
    return { session, supplier, link };
  }

  /** The supplier's active products with these ids, or an answer naming the first unknown one. */
  function chosenProducts(ctx, supplierId, productIds) {
    if (!productIds || productIds.length === 0) {
      coreFailure(ctx, 400, 'productIds must list products', 'INVALID_INPUT');
      return null;
    }
    const products = productIds.map((id) => tables().big_suppliers_big_supplier_products.find((row) => row.id === id && row.bigSupplierId === supplierId && row.isActive));
    if (products.some((product) => !product)) {
      coreFailure(ctx, 400, 'productIds must name active products of the supplier', 'INVALID_INPUT');
      return null;
    }
    return products;
  }

  const localTwin = (businessId, title) => tables().catalog_products.find((row) => row.businessId === businessId && !row.deleted && sameTitle(row.title, title));

  route('POST', `${base}/:id/check-import-conflicts`, async (ctx, session) => {
    if (!connected(ctx, session, ctx.params.id).session) return;
    const products = chosenProducts(ctx, ctx.params.id, ids((await readJson(ctx.request)).productIds));
    if (!products) return;
    const conflicts = products.map((product) => {
      const twin = localTwin(session.businessId, product.title);
      return {
        supplierProductId: product.id,
        supplierTitle: product.title,
        supplierVariants: combinations(product.big_supplier_product_variants),
        localProduct: twin ? { id: twin.id, variants: combinations(twin.products_variants) } : null,
      };
    });
    sendJson(ctx.response, 200, { conflicts }, ctx.cors);
  });

  route('POST', `${base}/:id/import-products`, async (ctx, session) => {
    const supplierId = ctx.params.id;
    const { supplier, link } = connected(ctx, session, supplierId);
    if (!supplier) return;
    const body = await readJson(ctx.request);
    const products = chosenProducts(ctx, supplierId, ids(body.productIds));
    if (!products) return;
    const mergeMap = body.mergeMap && typeof body.mergeMap === 'object' ? body.mergeMap : {};
    for (const [supplierProductId, localId] of Object.entries(mergeMap)) {
      const local = tables().catalog_products.find((row) => row.id === localId && row.businessId === session.businessId && !row.deleted);
      if (!local || !products.some((product) => product.id === supplierProductId)) return coreFailure(ctx, 400, 'mergeMap must join chosen products with products of the business', 'INVALID_INPUT');
    }
    const importId = `imp-${randomUUID()}`;
    const workflowId = `wf-${randomUUID()}`;
    setTimeout(() => {
      const supplierName = tables().supplier_suppliers.find((row) => row.id === link.localSupplierId)?.name ?? supplier.name;
      for (const product of products) {
        const attribute = product.big_supplier_product_attributes?.[0]?.attribute ?? null;
        const options = combinations(product.big_supplier_product_variants).filter((text) => text !== 'NONE');
        const twin = mergeMap[product.id] && tables().catalog_products.find((row) => row.id === mergeMap[product.id]);
        if (twin) {
          if (options.length > 0) addProductOptions(tables(), twin, attribute ?? 'Variante', options);
        } else {
          addCatalogProduct(tables(), { businessId: session.businessId, title: product.title, supplierId: link.localSupplierId, supplierName, attribute, options, shortDescription: product.shortDescription });
        }
      }
      pushNotification({
        userId: session.accountId,
        businessId: session.businessId,
        type: 'big_supplier.product_import.completed',
        title: 'Importación completada',
        payload: { importId, workflowId, status: 'COMPLETED', totalProducts: products.length },
      });
    }, workflowDelayMs);
    sendJson(ctx.response, 202, { data: { importId, workflowId, totalProducts: products.length } }, ctx.cors);
  });

  /** The buyer's row of a published price update, by the update's id. */
  function buyerUpdate(ctx, session) {
    const priceUpdateId = ctx.params.id;
    const update = tables().big_suppliers_buyer_pending_price_updates.find((row) => row.bigSupplierPriceUpdateId === priceUpdateId && row.buyerBusinessId === session.businessId);
    if (!update) {
      coreFailure(ctx, 404, 'Actualización de precios no encontrada', 'NOT_FOUND');
      return {};
    }
    return { session, update };
  }

  route('POST', `${base}/price-updates/:id/apply`, (ctx, session) => {
    const { update } = buyerUpdate(ctx, session);
    if (!update) return;
    if (update.status !== 'pending' && update.status !== 'ignored') return coreFailure(ctx, 409, 'La actualización ya fue respondida', 'INVALID_STATE');
    const now = new Date().toISOString();
    Object.assign(update, { status: 'applied', approvedAt: now, approvedBy: session.accountId, updatedAt: now });
    sendJson(ctx.response, 200, { data: { id: update.id, status: update.status } }, ctx.cors);
  });

  route('POST', `${base}/price-updates/:id/ignore`, async (ctx, session) => {
    const { update } = buyerUpdate(ctx, session);
    if (!update) return;
    const { reason } = await readJson(ctx.request);
    if (update.status !== 'pending') return coreFailure(ctx, 409, 'Solo se puede ignorar una actualización pendiente', 'INVALID_STATE');
    const now = new Date().toISOString();
    Object.assign(update, { status: 'ignored', rejectedAt: now, rejectedBy: session.accountId, rejectionReason: typeof reason === 'string' && reason.trim() ? reason.trim() : null, updatedAt: now });
    sendJson(ctx.response, 200, { data: { id: update.id, status: update.status } }, ctx.cors);
  });
}

// --- The seller's side ------------------------------------------------------------

function addSellerRoutes(route, { data, readJson, sendJson, base, stateOf }) {
  const tables = () => data().tables;

  /** The session and the connection of the seller's own big supplier, or an answer refusing the call. */
  function ownConnection(ctx, session) {
    const supplierId = stateOf(session.businessId).supplier?.id;
    if (!supplierId) {
      coreFailure(ctx, 403, 'El negocio no es gran proveedor', 'ACCESS_DENIED');
      return {};
    }
    const id = ctx.params.id;
    const connection = tables().big_suppliers_big_supplier_buyer_businesses.find((row) => row.id === id && row.bigSupplierId === supplierId);
    if (!connection) {
      coreFailure(ctx, 404, 'Conexión no encontrada', 'NOT_FOUND');
      return {};
    }
    if (connection.status !== 'pending') {
      coreFailure(ctx, 409, 'Solo se puede responder una solicitud pendiente', 'INVALID_STATE');
      return {};
    }
    return { session, connection };
  }

  route('POST', `${base}/my-connections/:id/approve`, (ctx, session) => {
    const { connection } = ownConnection(ctx, session);
    if (!connection) return;
    const now = new Date().toISOString();
    Object.assign(connection, { status: 'approved', approvedAt: now, approvedBy: session.accountId, updatedAt: now });
    sendJson(ctx.response, 200, { data: { id: connection.id, status: connection.status } }, ctx.cors);
  });

  route('POST', `${base}/my-connections/:id/reject`, async (ctx, session) => {
    const { connection } = ownConnection(ctx, session);
    if (!connection) return;
    const { reason } = await readJson(ctx.request);
    const now = new Date().toISOString();
    Object.assign(connection, { status: 'rejected', notes: typeof reason === 'string' && reason.trim() ? reason.trim() : connection.notes, updatedAt: now });
    sendJson(ctx.response, 200, { data: { id: connection.id, status: connection.status } }, ctx.cors);
  });
}

// --- The seller's published products ----------------------------------------------

const isPrice = (value) => typeof value === 'number' && Number.isFinite(value) && value >= 0;
const cents = (value) => Math.round(value * 100) / 100;

/** A B2B row for one of the seller's own products, priced from its stored prices plus the extra margin. */
function publishedRow(tables, supplierId, product, extraMarginPercent, now) {
  const id = `bsp-${randomUUID()}`;
  const brand = product.brand;
  const category = product.category;
  const variants = tables.catalog_products_variants.filter((variant) => variant.productId === product.id && variant.isActive);
  const row = {
    id,
    bigSupplierId: supplierId,
    brandId: brand?.id ?? null,
    categoryId: category?.id ?? null,
    createdAt: now,
    hasVariants: variants.length > 1,
    isActive: true,
    linkedProductId: product.id,
    longDescription: product.longDescription ?? null,
    shortDescription: product.shortDescription ?? null,
    sku: null,
    slug: product.slug ?? null,
    title: product.title,
    updatedAt: now,
    big_supplier_brand: brand ? { id: brand.id, name: brand.name, imageUrl: null, isActive: true } : null,
    big_supplier_category: category ? { id: category.id, name: category.name, imageUrl: null, isActive: true, parentId: null, path: category.path ?? null, rootId: null, slug: category.slug ?? null } : null,
    big_supplier_product_attributes: tables.catalog_product_attributes
      .filter((attribute) => attribute.productId === product.id && attribute.isActive)
      .map((attribute) => ({ id: `${id}-${attribute.id}`, attribute: attribute.attribute, isActive: true, mdId: attribute.mdId ?? null, productId: id })),
    big_supplier_product_images: [],
    big_supplier_product_variants: variants.map((variant) => {
      const stored = tables.pricing_prices.find((entry) => entry.variantId === variant.id && entry.isActive);
      const wholesale = stored?.wholesalerFinalPrice ?? 0;
      return linkHidden(
        {
          id: `${id}-${variant.id}`,
          baseCost: stored?.finalCost ?? 0,
          combinationString: variant.combinationString,
          currency: 'ARS',
          isActive: true,
          maxRetailPrice: null,
          minOrderQuantity: 1,
          minRetailPrice: null,
          optionIdsKey: variant.optionIdsKey,
          packSize: null,
          productId: id,
          sku: variant.barCode ?? null,
          suggestedRetailPrice: stored?.basePrice ?? 0,
          wholesalePrice: cents(wholesale * (1 + (extraMarginPercent ?? 0) / 100)),
        },
        'big_supplier_product',
        () => row,
      );
    }),
  };
  return row;
}

function addSellerProductRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base, stateOf }) {
  const tables = () => data().tables;

  /** The session and the seller's own big supplier id, or an answer refusing the call. */
  function seller(ctx, session) {
    const supplier = stateOf(session.businessId).supplier;
    if (!supplier) {
      coreFailure(ctx, 403, 'El negocio no es gran proveedor', 'ACCESS_DENIED');
      return {};
    }
    return { session, supplierId: supplier.id };
  }

  /** One of the seller's B2B products, by the id in the path. */
  function ownProduct(ctx, session) {
    const { supplierId } = seller(ctx, session);
    if (!supplierId) return {};
    const id = ctx.params.id;
    const product = tables().big_suppliers_big_supplier_products.find((row) => row.id === id && row.bigSupplierId === supplierId);
    if (!product) {
      coreFailure(ctx, 404, 'Producto no encontrado', 'NOT_FOUND');
      return {};
    }
    return { session, product };
  }

  route('POST', `${base}/products/publish-batch`, async (ctx, session) => {
    const { supplierId } = seller(ctx, session);
    if (!supplierId) return;
    const body = await readJson(ctx.request);
    const ids = Array.isArray(body.productIds) && body.productIds.every((id) => typeof id === 'string') ? [...new Set(body.productIds)] : [];
    if (ids.length === 0) return coreFailure(ctx, 400, 'productIds must list the products to publish', 'INVALID_INPUT');
    if ('extraMarginPercent' in body && !isPrice(body.extraMarginPercent)) return coreFailure(ctx, 400, 'extraMarginPercent must be a number of at least 0', 'INVALID_INPUT');
    const products = ids.map((id) => tables().catalog_products.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted));
    if (products.some((product) => !product)) return coreFailure(ctx, 400, 'Every product must belong to the business', 'INVALID_INPUT');
    const publishId = `pub-${randomUUID()}`;
    setTimeout(() => {
      const now = new Date().toISOString();
      const rows = tables().big_suppliers_big_supplier_products;
      for (const product of products) {
        // A product published before comes back active with the prices it had.
        const earlier = rows.find((row) => row.bigSupplierId === supplierId && row.linkedProductId === product.id);
        if (earlier) Object.assign(earlier, { isActive: true, updatedAt: now });
        else rows.push(publishedRow(tables(), supplierId, product, body.extraMarginPercent, now));
      }
      pushNotification({
        userId: session.accountId,
        businessId: session.businessId,
        type: 'big_supplier.product_publish.completed',
        title: 'Productos publicados',
        payload: { publishId, status: 'COMPLETED', totalProducts: products.length },
      });
    }, workflowDelayMs);
    sendJson(ctx.response, 202, { data: { publishId, totalProducts: products.length, message: 'Publicación iniciada' } }, ctx.cors);
  });

  for (const [action, active, refusal] of [
    ['unpublish', false, 'El producto ya está inactivo'],
    ['republish', true, 'El producto ya está publicado'],
  ]) {
    route('POST', `${base}/products/:id/${action}`, (ctx, session) => {
      const { product } = ownProduct(ctx, session);
      if (!product) return;
      if (product.isActive === active) return coreFailure(ctx, 409, refusal, 'INVALID_STATE');
      Object.assign(product, { isActive: active, updatedAt: new Date().toISOString() });
      sendJson(ctx.response, 200, { data: { id: product.id, isActive: product.isActive } }, ctx.cors);
    });
  }

  route('PATCH', `${base}/products/:id/pricing`, async (ctx, session) => {
    const { product } = ownProduct(ctx, session);
    if (!product) return;
    const { variants } = await readJson(ctx.request);
    const own = product.big_supplier_product_variants;
    const valid =
      Array.isArray(variants) &&
      variants.length > 0 &&
      variants.every(
        (entry) =>
          entry &&
          own.some((variant) => variant.id === entry.variantId) &&
          isPrice(entry.baseCost) &&
          isPrice(entry.wholesalePrice) &&
          (entry.suggestedRetailPrice === undefined || isPrice(entry.suggestedRetailPrice)),
      );
    if (!valid) return coreFailure(ctx, 400, 'variants must price variants of the product, none below 0', 'INVALID_INPUT');
    for (const entry of variants) {
      const variant = own.find((row) => row.id === entry.variantId);
      Object.assign(variant, { baseCost: entry.baseCost, wholesalePrice: entry.wholesalePrice });
      // The suggested price goes only when set; without it the stored one stays.
      if (entry.suggestedRetailPrice !== undefined) variant.suggestedRetailPrice = entry.suggestedRetailPrice;
    }
    product.updatedAt = new Date().toISOString();
    sendJson(ctx.response, 200, { data: { id: product.id, variants: own.length } }, ctx.cors);
  });
}
