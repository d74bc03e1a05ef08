// Purchasing: purchases from suppliers (`purchase_purchases`), purchase
// requests (`purchase_stock_orders`) and the orders placed with big suppliers
// (`big_suppliers_big_supplier_b2b_orders`), with the core service's calls.
// Receiving a purchase adds its units to the shop's stock of that supplier;
// sending a big supplier's request opens a B2B order awaiting its approval.
// Dates are local wall time, as the back office writes them (no zone letter).
//
// This file holds the routes; seed rows in purchases-seed.mjs, the relations
// and line checks in purchases-rules.mjs.

import { randomUUID } from 'node:crypto';
import { coreFailureIn, resultEnvelope } from './handler-kit.mjs';
import { receiveStock } from './inventory-rules.mjs';
import { linkOne } from './relations.mjs';
import { amountOf, isText, linkPurchase, linkStockOrder, readPurchaseItems } from './purchases-rules.mjs';

// --- Calls ----------------------------------------------------------------------

export function addPurchaseRoutes(route, { data, readJson, sendJson, pushNotification }) {
  const tables = () => data().tables;
  const core = (path) => `/zelv-core/api/v1${path}`;
  const fail = coreFailureIn(resultEnvelope);
  const ownSupplier = (session, id) => tables().supplier_suppliers.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  const ownShop = (session, id) => tables().inventory_warehouses.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  const stampNow = () => new Date().toISOString();

  // --- Purchases ---------------------------------------------------------------
  route('POST', core('/purchase/purchases'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!ownSupplier(session, body.supplierId)) return fail(ctx, 404, 'Supplier not found', 'SUPPLIER_NOT_FOUND');
    if (!ownShop(session, body.warehouseId)) return fail(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    const received = body.status === 'received' && body.deliveryStatus === 'received';
    if (!received && !(body.status === 'pending' && body.deliveryStatus === 'pending')) return fail(ctx, 400, 'status and deliveryStatus must both be "received" or both "pending"', 'INVALID_INPUT');
    const { items, error } = readPurchaseItems(tables(), body, 'purchaseQuantity');
    if (error) return fail(ctx, 400, error, 'INVALID_INPUT');
    const subtotal = amountOf(body.subtotal);
    const total = amountOf(body.totalAmountWithTaxes);
    if (subtotal === undefined || total === undefined) return fail(ctx, 400, 'subtotal and totalAmountWithTaxes must be amounts like "1.234,50"', 'INVALID_INPUT');
    const extraAmountMargin = body.extraAmountMargin === undefined ? 0 : amountOf(body.extraAmountMargin);
    if (extraAmountMargin === undefined) return fail(ctx, 400, 'extraAmountMargin must be an amount of at least 0', 'INVALID_INPUT');
    if (body.stockOrderId && !tables().purchase_stock_orders.some((row) => row.id === body.stockOrderId && row.businessId === session.businessId)) return fail(ctx, 404, 'Stock order not found', 'STOCK_ORDER_NOT_FOUND');
    const money = (entry, keys) => Object.fromEntries(keys.map((key) => [key, amountOf(entry?.[key]) ?? 0]));
    const id = `pur-${randomUUID()}`;
    const now = stampNow();
    const row = linkPurchase(tables(), {
      id, businessId: session.businessId, supplierId: body.supplierId, warehouseId: body.warehouseId, externalPurchaseId: isText(body.externalPurchaseId) ? body.externalPurchaseId.trim() : null,
      stockOrderId: body.stockOrderId ?? null, status: received ? 'received' : 'pending', deliveryStatus: received ? 'received' : 'pending', paymentStatus: 'pending',
      subtotal, subtotalWithDiscounts: subtotal, appliedDiscounts: [],
      taxes: Array.isArray(body.taxes) ? body.taxes.map((tax) => ({ type: String(tax?.type ?? ''), percentage: Number(tax?.percentage) || 0, value: amountOf(tax?.value) ?? 0 })) : [],
      totalAmountWithTaxes: total,
      dueDates: Array.isArray(body.dueDates) ? body.dueDates.map((entry) => ({ dueDate: String(entry?.dueDate ?? ''), supplierDiscountId: entry?.supplierDiscountId ?? null, discountName: String(entry?.discountName ?? ''), discountRate: Number(entry?.discountRate) || 0, ...money(entry, ['baseAmount', 'discountValue', 'totalAmount']) })) : [],
      extraDiscounts: Array.isArray(body.extraDiscounts) ? body.extraDiscounts.map((entry) => ({ discountName: String(entry?.discountName ?? ''), discountRate: Number(entry?.discountRate) || 0, ...money(entry, ['baseAmount', 'discountValue']) })) : [],
      extraAmountMargin, initialPayment: 0, currentRemainingAmount: total, effectivePayables: 0, observations: [],
      createdAt: now, createdBy: session.accountId, updatedAt: now,
      purchases_items: items.map((item) => ({ ...item, purchaseId: id })), purchases_payables: [],
    });
    tables().purchase_purchases.push(row);
    // Stock moves when the goods arrive: now for a received purchase, on "receive" for a pending one.
    if (received) for (const item of row.purchases_items) receiveStock(tables(), item.inventoryId, row.supplierId, item.receivedQuantity, { origin: 'PURCHASE', originId: id });
    const order = row.stockOrderId && tables().purchase_stock_orders.find((entry) => entry.id === row.stockOrderId);
    if (order) order.purchaseId = id;
    sendJson(ctx.response, 201, { id, isFailure: false }, ctx.cors);
  });

  route('PUT', core('/purchase/purchases/:id/receive'), async (ctx, session) => {
    const row = tables().purchase_purchases.find((entry) => entry.id === ctx.params.id && entry.businessId === session.businessId);
    if (!row) return fail(ctx, 404, 'Purchase not found', 'PURCHASE_NOT_FOUND');
    if (row.deliveryStatus === 'received' || row.status === 'cancelled') return fail(ctx, 409, 'The purchase is not awaiting its goods', 'PURCHASE_ALREADY_RECEIVED');
    const body = await readJson(ctx.request);
    const observations = Array.isArray(body?.observations) ? body.observations.filter((entry) => isText(entry?.message)) : [];
    // Nothing of a pending purchase reached the stock yet: all of it arrives now, once.
    for (const item of row.purchases_items) {
      receiveStock(tables(), item.inventoryId, row.supplierId, item.purchaseQuantity, { origin: 'PURCHASE', originId: row.id });
      Object.assign(item, { receivedQuantity: item.purchaseQuantity, pendingQuantity: 0 });
    }
    Object.assign(row, { deliveryStatus: 'received', status: row.status === 'pending' ? 'received' : row.status, observations: [...(row.observations ?? []), ...observations], updatedAt: stampNow() });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });

  // --- Purchase requests ---------------------------------------------------------------
  const ownOrder = (session, id) => tables().purchase_stock_orders.find((row) => row.id === id && row.businessId === session.businessId);

  /** The request's fields from a body; a text naming the fault otherwise. */
  function readStockOrder(session, body) {
    if (body.supplierId && !ownSupplier(session, body.supplierId)) return { error: ['Supplier not found', 'SUPPLIER_NOT_FOUND', 404] };
    if (!ownShop(session, body.warehouseId)) return { error: ['Warehouse not found', 'WAREHOUSE_NOT_FOUND', 404] };
    const { items, error } = readPurchaseItems(tables(), body, 'stockOrderQuantity');
    if (error) return { error: [error, 'INVALID_INPUT', 400] };
    const total = amountOf(body.total);
    if (total === undefined) return { error: ['total must be an amount like "1.234,50"', 'INVALID_INPUT', 400] };
    if (body.deliveryDate !== undefined && body.deliveryDate !== null && Number.isNaN(Date.parse(body.deliveryDate))) return { error: ['deliveryDate must be a date', 'INVALID_INPUT', 400] };
    return { fields: { supplierId: body.supplierId ?? null, warehouseId: body.warehouseId, total, deliveryDate: body.deliveryDate ?? null }, items };
  }

  route('POST', core('/purchase/stock-order'), async (ctx, session) => {
    const { fields, items, error } = readStockOrder(session, await readJson(ctx.request));
    if (error) return fail(ctx, error[2], error[0], error[1]);
    const id = `so-${randomUUID()}`;
    const now = stampNow();
    const row = linkStockOrder(tables(), {
      id, businessId: session.businessId, ...fields, status: 'pending', purchaseId: null, confirmedAt: null, confirmedBy: null,
      createdAt: now, createdBy: session.accountId, updatedAt: now, updatedBy: session.accountId, stock_orders_items: items.map((item) => ({ ...item, stockOrderId: id })),
    });
    tables().purchase_stock_orders.push(row);
    sendJson(ctx.response, 201, { id, isFailure: false }, ctx.cors);
  });

  route('PUT', core('/purchase/stock-order/:id'), async (ctx, session) => {
    const row = ownOrder(session, ctx.params.id);
    if (!row) return fail(ctx, 404, 'Stock order not found', 'STOCK_ORDER_NOT_FOUND');
    if (row.status !== 'pending') return fail(ctx, 409, 'Only a pending request can be edited', 'STOCK_ORDER_NOT_PENDING');
    const { fields, items, error } = readStockOrder(session, await readJson(ctx.request));
    if (error) return fail(ctx, error[2], error[0], error[1]);
    Object.assign(row, fields, { stock_orders_items: items.map((item) => ({ ...item, stockOrderId: row.id })), updatedAt: stampNow(), updatedBy: session.accountId });
    linkStockOrder(tables(), row);
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });

  route('PUT', core('/purchase/stock-order/:id/send'), (ctx, session) => {
    const row = ownOrder(session, ctx.params.id);
    if (!row) return fail(ctx, 404, 'Stock order not found', 'STOCK_ORDER_NOT_FOUND');
    if (row.status !== 'pending') return fail(ctx, 409, 'Only a pending request can be sent', 'STOCK_ORDER_NOT_PENDING');
    Object.assign(row, { status: 'sent', updatedAt: stampNow(), updatedBy: session.accountId });
    const supplier = row.rel_supplier;
    let b2bOrderId = null;
    if (supplier?.isBigSupplier && supplier.bigSupplierId) {
      // The big supplier receives it as an order awaiting its approval.
      b2bOrderId = `b2b-${randomUUID()}`;
      const now = stampNow();
      tables().big_suppliers_big_supplier_b2b_orders.push(linkOne({
        id: b2bOrderId, bigSupplierId: supplier.bigSupplierId, buyerBusinessId: session.businessId, connectionId: supplier.rel_big_supplier_businesses?.[0]?.id ?? null, stockOrderId: row.id,
        supplierOrderId: null, orderType: 'purchase', status: 'pending_approval', total: row.total, notes: null, workflowId: null, createdAt: now, createdBy: session.accountId,
        approvedAt: null, shippedAt: null, deliveredAt: null, completedAt: null, rejectedAt: null, rejectedReason: null, cancelledAt: null, cancelledReason: null,
        big_supplier_b2b_order_items: row.stock_orders_items.map((item, index) => ({
          id: `${b2bOrderId}-item-${index + 1}`, b2bOrderId, combinationString: item.combinationString, localVariantId: null, supplierVariantId: null,
          quantity: item.stockOrderQuantity, unitPrice: item.costWithDiscountsWithoutTaxes, subtotal: item.finalCost,
        })),
      }, 'big_supplier', tables(), 'big_suppliers_big_suppliers', 'bigSupplierId'));
    }
    sendJson(ctx.response, 200, { id: row.id, b2bOrderId, isFailure: false }, ctx.cors);
  });

  route('PUT', core('/purchase/stock-order/:id/confirm'), async (ctx, session) => {
    const row = ownOrder(session, ctx.params.id);
    if (!row) return fail(ctx, 404, 'Stock order not found', 'STOCK_ORDER_NOT_FOUND');
    if (!['pending', 'sent'].includes(row.status)) return fail(ctx, 409, 'Only a pending or sent request can be confirmed', 'STOCK_ORDER_NOT_CONFIRMABLE');
    const { deliveryDate } = await readJson(ctx.request);
    if (!isText(deliveryDate) || Number.isNaN(Date.parse(deliveryDate))) return fail(ctx, 400, 'deliveryDate is required', 'INVALID_INPUT');
    Object.assign(row, { status: 'confirmed', deliveryDate, confirmedAt: stampNow(), confirmedBy: session.accountId, updatedAt: stampNow(), updatedBy: session.accountId });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });

  // --- B2B orders ---------------------------------------------------------------
  const ownB2B = (session, id) => tables().big_suppliers_big_supplier_b2b_orders.find((row) => row.id === id && row.buyerBusinessId === session.businessId);

  route('POST', core('/big-supplier/orders/:id/cancel'), async (ctx, session) => {
    const row = ownB2B(session, ctx.params.id);
    if (!row) return fail(ctx, 404, 'Order not found', 'B2B_ORDER_NOT_FOUND');
    if (!['pending_approval', 'approved'].includes(row.status)) return fail(ctx, 409, 'Only an order not yet shipped can be cancelled', 'B2B_ORDER_NOT_CANCELLABLE');
    const { reason } = await readJson(ctx.request);
    Object.assign(row, { status: 'cancelled', cancelledAt: stampNow(), cancelledBy: session.accountId, cancelledReason: isText(reason) ? reason.trim() : null });
    // The big supplier's side settles it a moment later; the socket says so.
    setTimeout(() => pushNotification({
      userId: session.accountId, businessId: session.businessId, type: 'big_supplier.b2b_order.status_changed', title: 'Pedido cancelado',
      payload: { b2bOrderId: row.id, id: row.id, status: 'cancelled' },
    }), 300);
    sendJson(ctx.response, 202, { id: row.id, correlationIds: [row.id], isFailure: false }, ctx.cors);
  });

  route('POST', core('/big-supplier/orders/:id/confirm-delivery'), (ctx, session) => {
    const row = ownB2B(session, ctx.params.id);
    if (!row) return fail(ctx, 404, 'Order not found', 'B2B_ORDER_NOT_FOUND');
    if (row.status !== 'shipped') return fail(ctx, 409, 'Only a shipped order can be confirmed', 'B2B_ORDER_NOT_SHIPPED');
    Object.assign(row, { status: 'delivered', deliveredAt: stampNow(), deliveredBy: session.accountId });
    sendJson(ctx.response, 200, { id: row.id, isFailure: false }, ctx.cors);
  });
}
