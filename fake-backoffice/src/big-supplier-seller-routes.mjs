// Routes of the business as a big supplier: its connections' approval and
// its published products (publishing, activation, pricing).

import { randomUUID } from 'node:crypto';
import { isPrice, publishedRow } from './big-suppliers-rules.mjs';
import { coreFailure } from './handler-kit.mjs';

export function addSellerRoutes(route, { data, readJson, sendJson, base, stateOf }) {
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
export function addSellerProductRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base, stateOf }) {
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
