// The big supplier's own sales: moving its B2B orders (the rows of
// `big_suppliers_big_supplier_b2b_orders`, seeded with purchasing) through
// their states, and its price increases (`big_suppliers_big_supplier_price_updates`
// with their items): drafted, published to every connected buyer as a
// pending update, or cancelled. Only the seller's own rows move, and only
// from the state a move starts from.

import { randomUUID } from 'node:crypto';
import { coreFailure } from './handler-kit.mjs';
import { passOn } from './http-util.mjs';

/** A relation read at query time and left out of JSON, so rows that point both ways never loop. */
function linkHidden(row, field, get) {
  Object.defineProperty(row, field, { enumerable: false, configurable: true, get });
  return row;
}

const sellerVariants = (tables, bigSupplierId) =>
  tables.big_suppliers_big_supplier_products.filter((product) => product.bigSupplierId === bigSupplierId).flatMap((product) => product.big_supplier_product_variants);

/** An increase's item, reading its variant (combination, SKU) at query time. */
function increaseItem(tables, fields) {
  const row = { status: 'pending', appliedAt: null, errorMessage: null, newSuggestedRetailPrice: null, ...fields };
  return linkHidden(row, 'big_supplier_product_variant', () => tables.big_suppliers_big_supplier_products.flatMap((product) => product.big_supplier_product_variants).find((variant) => variant.id === row.variantId) ?? null);
}

const round2 = (value) => Math.round(value * 100) / 100;

/** Local midnight of the first day of next month: a draft scheduled ahead, whenever the demo runs. */
function firstOfNextMonth(now = new Date()) {
  return new Date(now.getFullYear(), now.getMonth() + 1, 1).toISOString();
}

/**
 * Beside "Golosinas abril" (published, seeded with the catalogue): a draft
 * "Aumento mayo" of 10 % on two variants, scheduled for next month, and the cancelled "Lista invierno".
 * Runs after the big-supplier catalogue is seeded.
 */
export function seedB2BSales(tables, at) {
  const variants = sellerVariants(tables, 'bs-arcor');
  const increase = (id, name, description, status, percent, variantIds, day, fields = {}) => ({
    id,
    bigSupplierId: 'bs-arcor',
    name,
    description,
    status,
    scheduledAt: null,
    publishedAt: null,
    appliedAt: null,
    createdBy: 'usr-mayorista',
    publishedBy: null,
    workflowId: null,
    createdAt: at(day),
    updatedAt: at(day),
    big_supplier_price_update_items: variantIds.map((variantId, index) => {
      const variant = variants.find((row) => row.id === variantId);
      return increaseItem(tables, {
        id: `${id}-item-${index + 1}`,
        priceUpdateId: id,
        productId: variant.productId,
        variantId,
        previousBaseCost: variant.baseCost,
        previousWholesalePrice: variant.wholesalePrice,
        newBaseCost: round2(variant.baseCost * (1 + percent / 100)),
        newWholesalePrice: round2(variant.wholesalePrice * (1 + percent / 100)),
        changeType: 'percentage',
        changeValue: percent,
        createdAt: at(day),
      });
    }),
    ...fields,
  });
  tables.big_suppliers_big_supplier_price_updates.push(
    increase('bspu-mayo', 'Aumento mayo', 'Ajuste por inflación de insumos', 'draft', 10, ['bsp-alfajor-v3', 'bsp-caramelos-v1'], 14, { scheduledAt: firstOfNextMonth() }),
    increase('bspu-invierno', 'Lista invierno', null, 'cancelled', 5, ['bsp-turron-v1'], 9, { updatedAt: at(10), cancelledReason: 'Ya no aplica' }),
  );
}

// From which state each move of the seller starts, where it leads and what it stamps.
const orderMoves = {
  approve: { from: ['pending_approval'], to: 'approved', stamp: 'approved' },
  reject: { from: ['pending_approval'], to: 'rejected', stamp: 'rejected', reason: 'rejectedReason' },
  ship: { from: ['approved'], to: 'shipped', stamp: 'shipped' },
  deliver: { from: ['shipped'], to: 'delivered', stamp: 'delivered' },
  cancel: { from: ['approved', 'shipped'], to: 'cancelled', stamp: 'cancelled', reason: 'cancelledReason' },
};

const pad = (value) => String(value).padStart(2, '0');
/** Now as local wall time without a zone letter, as the order rows keep their dates. */
function wallTimeNow() {
  const now = new Date();
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}T${pad(now.getHours())}:${pad(now.getMinutes())}:${pad(now.getSeconds())}`;
}

const isText = (value) => typeof value === 'string' && value.trim() !== '';
const isAmount = (value) => typeof value === 'number' && Number.isFinite(value);
const changeTypes = new Set(['percentage', 'fixed']);

export function addB2BSalesRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs = 1000 }) {
  const tables = () => data().tables;
  const base = '/zelv-core/api/v1/big-supplier';

  /** The session and the id of the business's own big supplier, or an answer refusing the call. */
  function seller(ctx, session) {
    const bigSupplierId = data().bigSuppliers?.[session.businessId]?.supplier?.id;
    if (!bigSupplierId) {
      coreFailure(ctx, 403, 'El negocio no es gran proveedor', 'ACCESS_DENIED');
      return {};
    }
    return { session, bigSupplierId };
  }

  route('POST', `${base}/my-orders/:id/:move`, async (ctx, session) => {
    if (!Object.hasOwn(orderMoves, ctx.params.move)) return passOn;
    const { bigSupplierId } = seller(ctx, session);
    if (!bigSupplierId) return;
    const order = tables().big_suppliers_big_supplier_b2b_orders.find((row) => row.id === ctx.params.id && row.bigSupplierId === bigSupplierId);
    if (!order) return coreFailure(ctx, 404, 'Pedido no encontrado', 'B2B_ORDER_NOT_FOUND');
    const move = orderMoves[ctx.params.move];
    if (!move.from.includes(order.status)) return coreFailure(ctx, 409, `El pedido está en estado ${order.status}`, 'INVALID_STATE');
    const body = move.reason ? await readJson(ctx.request) : {};
    const now = wallTimeNow();
    Object.assign(order, { status: move.to, [`${move.stamp}At`]: now, [`${move.stamp}By`]: session.accountId });
    if (move.reason) order[move.reason] = isText(body?.reason) ? body.reason.trim() : null;
    // The buyer's owners hear of it, so their "Pedidos B2B" reads the order again.
    for (const owner of data().accounts.filter((entry) => entry.memberships.some((item) => item.businessId === order.buyerBusinessId && item.type === 'owner'))) {
      pushNotification({
        userId: owner.id,
        businessId: order.buyerBusinessId,
        type: 'big_supplier.b2b_order.status_changed',
        title: 'Tu pedido B2B cambió de estado',
        payload: { b2bOrderId: order.id, status: order.status },
      });
    }
    sendJson(ctx.response, 200, { data: { id: order.id, status: order.status } }, ctx.cors);
  });

  // --- Price increases ---------------------------------------------------------
  const increases = () => tables().big_suppliers_big_supplier_price_updates;

  /** The seller's own increase named by the path, still a draft, or an answer refusing the call. */
  function ownDraft(ctx, session) {
    const { bigSupplierId } = seller(ctx, session);
    if (!bigSupplierId) return {};
    const increase = increases().find((row) => row.id === ctx.params.id && row.bigSupplierId === bigSupplierId);
    if (!increase) {
      coreFailure(ctx, 404, 'Aumento no encontrado', 'NOT_FOUND');
      return {};
    }
    // A draft whose publication is on its way (it has a workflow) is no longer to be moved.
    if (increase.status !== 'draft' || increase.workflowId) {
      coreFailure(ctx, 409, 'Solo se puede publicar o cancelar un borrador', 'INVALID_STATE');
      return {};
    }
    return { session, bigSupplierId, increase };
  }

  /** The draft's items checked against the seller's variants; a text naming the first fault, or the items. */
  function draftItems(bigSupplierId, items) {
    if (!Array.isArray(items) || items.length === 0) return 'items must list at least one variant';
    const variants = sellerVariants(tables(), bigSupplierId);
    for (const item of items) {
      const variant = variants.find((row) => row.id === item?.variantId && row.productId === item?.productId);
      if (!variant) return 'items must name variants of the seller';
      if (!changeTypes.has(item.changeType) || !isAmount(item.changeValue)) return 'changeType and changeValue are required';
      for (const field of ['previousBaseCost', 'previousWholesalePrice', 'newBaseCost', 'newWholesalePrice']) {
        if (!isAmount(item[field])) return `${field} must be a number`;
      }
      if (item.newBaseCost < 0 || item.newWholesalePrice < 0) return 'No price may fall below 0';
    }
    return null;
  }

  route('POST', `${base}/my-price-updates`, async (ctx, session) => {
    const { bigSupplierId } = seller(ctx, session);
    if (!bigSupplierId) return;
    const body = await readJson(ctx.request);
    const fault = draftItems(bigSupplierId, body?.items);
    if (fault) return coreFailure(ctx, 400, fault, 'INVALID_INPUT');
    if (body.scheduledAt !== undefined && (!isText(body.scheduledAt) || Number.isNaN(Date.parse(body.scheduledAt)))) return coreFailure(ctx, 400, 'scheduledAt must be an ISO date', 'INVALID_INPUT');
    const id = `bspu-${randomUUID()}`;
    const now = new Date().toISOString();
    const increase = {
      id,
      bigSupplierId,
      name: isText(body.name) ? body.name.trim() : null,
      description: isText(body.description) ? body.description.trim() : null,
      status: 'draft',
      scheduledAt: body.scheduledAt ?? null,
      publishedAt: null,
      appliedAt: null,
      createdBy: session.accountId,
      publishedBy: null,
      workflowId: null,
      createdAt: now,
      updatedAt: now,
      big_supplier_price_update_items: body.items.map((item, index) =>
        increaseItem(tables(), {
          id: `${id}-item-${index + 1}`,
          priceUpdateId: id,
          productId: item.productId,
          variantId: item.variantId,
          previousBaseCost: item.previousBaseCost,
          previousWholesalePrice: item.previousWholesalePrice,
          newBaseCost: item.newBaseCost,
          newWholesalePrice: item.newWholesalePrice,
          changeType: item.changeType,
          changeValue: item.changeValue,
          createdAt: now,
        }),
      ),
    };
    increases().push(increase);
    sendJson(ctx.response, 201, { data: { id, status: increase.status } }, ctx.cors);
  });

  /** Every approved buyer of the seller gets the published increase as its pending update. */
  function notifyBuyers(increase) {
    const supplier = tables().big_suppliers_big_suppliers.find((row) => row.id === increase.bigSupplierId);
    if (!supplier) return;
    const items = increase.big_supplier_price_update_items;
    const raised = items.filter((item) => item.previousWholesalePrice > 0);
    const averagePercent = raised.length ? round2(raised.reduce((sum, item) => sum + (item.newWholesalePrice / item.previousWholesalePrice - 1) * 100, 0) / raised.length) : 0;
    const now = new Date().toISOString();
    for (const link of supplier.rel_big_supplier_businesses.filter((entry) => entry.status === 'approved')) {
      const pending = {
        id: `ppu-${randomUUID()}`,
        bigSupplierId: supplier.id,
        bigSupplierPriceUpdateId: increase.id,
        buyerBusinessId: link.buyerBusinessId,
        status: 'pending',
        affectedVariantsCount: items.length,
        totalPriceIncrease: items[0]?.changeType === 'percentage' ? items[0].changeValue : averagePercent,
        notifiedAt: now,
        approvedAt: null,
        approvedBy: null,
        rejectedAt: null,
        rejectedBy: null,
        rejectionReason: null,
        expiresAt: null,
        createdAt: now,
        updatedAt: now,
        big_supplier: { id: supplier.id, name: supplier.name, legalName: supplier.legalName, logo: supplier.logo },
      };
      linkHidden(pending.big_supplier, 'big_supplier_buyer_businesses', () => supplier.rel_big_supplier_businesses);
      linkHidden(pending, 'big_supplier_price_update', () => increase);
      tables().big_suppliers_buyer_pending_price_updates.push(pending);
    }
  }

  route('POST', `${base}/my-price-updates/:id/publish`, (ctx, session) => {
    const { increase } = ownDraft(ctx, session);
    if (!increase) return;
    const workflowId = `wf-${randomUUID()}`;
    increase.workflowId = workflowId;
    setTimeout(() => {
      const now = new Date().toISOString();
      Object.assign(increase, { status: 'published', publishedAt: now, publishedBy: session.accountId, updatedAt: now });
      // Without a date the new prices hold in the seller's catalogue at once.
      if (!increase.scheduledAt) {
        const variants = sellerVariants(tables(), increase.bigSupplierId);
        for (const item of increase.big_supplier_price_update_items) {
          const variant = variants.find((row) => row.id === item.variantId);
          if (variant) Object.assign(variant, { baseCost: item.newBaseCost, wholesalePrice: item.newWholesalePrice });
          Object.assign(item, { status: 'applied', appliedAt: now });
        }
        increase.appliedAt = now;
      }
      notifyBuyers(increase);
      pushNotification({
        userId: session.accountId,
        businessId: session.businessId,
        type: 'big_supplier.price_update.published',
        title: 'Aumento publicado',
        payload: { priceUpdateId: increase.id, workflowId, status: 'COMPLETED' },
      });
    }, workflowDelayMs);
    sendJson(ctx.response, 202, { data: { priceUpdateId: increase.id, workflowId } }, ctx.cors);
  });

  route('POST', `${base}/my-price-updates/:id/cancel`, async (ctx, session) => {
    const { increase } = ownDraft(ctx, session);
    if (!increase) return;
    const body = await readJson(ctx.request);
    const now = new Date().toISOString();
    Object.assign(increase, { status: 'cancelled', updatedAt: now, cancelledReason: isText(body?.reason) ? body.reason.trim() : null });
    sendJson(ctx.response, 200, { data: { id: increase.id, status: increase.status } }, ctx.cors);
  });
}
