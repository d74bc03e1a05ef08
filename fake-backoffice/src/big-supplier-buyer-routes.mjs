// Routes of a buyer of big suppliers: the conflict check, the import into the
// buyer's catalogue, applying or ignoring a price update.

import { randomUUID } from 'node:crypto';
import { addCatalogProduct, addProductOptions } from './catalog-rules.mjs';
import { combinations, sameTitle } from './big-suppliers-rules.mjs';
import { coreFailure } from './handler-kit.mjs';

export function addBuyerRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base }) {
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
