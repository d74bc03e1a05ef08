// Purchasing: purchases from suppliers (`purchase_purchases`), purchase
// requests (`purchase_stock_orders`) and the orders placed with big suppliers
// (`big_suppliers_big_supplier_b2b_orders`), with the core service's calls.
// Receiving a purchase adds its units to the shop's stock of that supplier;
// sending a big supplier's request opens a B2B order awaiting its approval.
// Dates are local wall time, as the back office writes them (no zone letter).

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { coreFailureIn, resultEnvelope } from './handler-kit.mjs';
import { receiveStock } from './inventory.mjs';
import { linkMany, linkOne } from './relations.mjs';

const B1 = 'biz-almacen';

const pad = (value) => String(value).padStart(2, '0');
/** Local noon of the day `offset` days from `now`. */
function localDay(now, offset) {
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, 12, 0, 0);
  return `${day.getFullYear()}-${pad(day.getMonth() + 1)}-${pad(day.getDate())}T12:00:00`;
}
/** The instant of local noon `offset` days from `now`, stamped with "Z" as the back office stamps its moments. */
const noonStamp = (now, offset) => new Date(now.getFullYear(), now.getMonth(), now.getDate() + offset, 12).toISOString();

function dueDate(now, offset, totalAmount, discountRate = 0) {
  const discountValue = Math.round(totalAmount * discountRate) / 100;
  return { dueDate: localDay(now, offset), supplierDiscountId: null, baseAmount: totalAmount, discountName: discountRate ? 'Pronto pago' : '', discountRate, discountValue, totalAmount: Math.round((totalAmount - discountValue) * 100) / 100 };
}

function linkPurchase(tables, row) {
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  for (const item of row.purchases_items) linkOne(item, 'rel_product', tables, 'catalog_products', 'productId');
  return row;
}

function linkStockOrder(tables, row) {
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  for (const item of row.stock_orders_items) linkOne(item, 'rel_product', tables, 'catalog_products', 'productId');
  return row;
}

/** A purchase line of `quantity` units at `cost`, without discounts. */
function seedItem(purchaseId, index, inventoryId, productId, cost, quantity, received = quantity) {
  const subtotal = Math.round(cost * quantity * 100) / 100;
  return {
    id: `${purchaseId}-item-${index}`, purchaseId, inventoryId, priceId: null, productId, combinationString: 'NONE', baseCost: cost, costWithDiscountsWithoutTaxes: cost,
    purchaseQuantity: quantity, receivedQuantity: received, pendingQuantity: quantity - received, subtotal, appliedDiscounts: [], appliedDiscountValue: 0, finalCost: subtotal, marginRate: 0,
  };
}

function seedPurchaseRows(tables, now) {
  let invoiceNumber = 1200;
  const purchase = (id, supplierId, warehouseId, total, createdOffset, fields) => ({
    id, businessId: B1, supplierId, warehouseId, externalPurchaseId: `0001-${String((invoiceNumber += 17)).padStart(8, '0')}`, stockOrderId: null,
    status: 'received', deliveryStatus: 'received', paymentStatus: 'pending', subtotal: total, subtotalWithDiscounts: total, appliedDiscounts: [], taxes: [],
    totalAmountWithTaxes: total, dueDates: [], extraDiscounts: [], extraAmountMargin: 0, initialPayment: 0, currentRemainingAmount: total,
    effectivePayables: 0, observations: [], createdAt: noonStamp(now, createdOffset), createdBy: 'usr-owner', updatedAt: noonStamp(now, createdOffset),
    purchases_items: [], purchases_payables: [],
    ...fields,
  });
  return [
    // Unpaid with due dates yesterday, today and next week, and a paid one: the due-date calendar.
    purchase('pur-ayer', 'sup-oeste', 'wh-centro', 45000, -20, { dueDates: [dueDate(now, -1, 45000)] }),
    purchase('pur-hoy', 'sup-mayorista', 'wh-centro', 120000, -10, { dueDates: [dueDate(now, 0, 60000, 5), dueDate(now, 7, 60000)] }),
    purchase('pur-semana', 'sup-mayorista', 'wh-palermo', 30500.5, -3, {
      status: 'pending', deliveryStatus: 'pending', dueDates: [dueDate(now, 7, 30500.5, 2)],
      purchases_items: [seedItem('pur-semana', 1, 'inv-3', 'prd-alfajor', 610.01, 50, 0)].map((item) => ({ ...item, combinationString: 'Chocolate', subtotal: 30500.5, finalCost: 30500.5 })),
    }),
    purchase('pur-paga', 'sup-mayorista', 'wh-deposito', 8000, -30, { status: 'completed', paymentStatus: 'paid', currentRemainingAmount: 0, effectivePayables: 8000, dueDates: [dueDate(now, 2, 8000)] }),
    // What the business still owes Distribuidora Norte: 1.500,50 and 200,25.
    purchase('pur-dn-1', 'sup-distrinorte', 'wh-centro', 3000, -14, {
      currentRemainingAmount: 1500.5, effectivePayables: 1499.5,
      purchases_items: [seedItem('pur-dn-1', 1, 'inv-2', 'prd-leche', 125, 24)],
      purchases_payables: [{ id: 'pay-dn-1', status: 'paid', amount: 1499.5, transactionInfo: { disbursementId: 'dsb-dn-1' } }],
    }),
    purchase('pur-dn-2', 'sup-distrinorte', 'wh-centro', 200.25, -12, { purchases_items: [seedItem('pur-dn-2', 1, 'inv-9', 'prd-agua', 200.25, 1)] }),
    purchase('pur-anulada', 'sup-distrinorte', 'wh-palermo', 950, -25, { status: 'cancelled', paymentStatus: 'cancelled', currentRemainingAmount: 0, reason: 'Factura duplicada', purchases_items: [seedItem('pur-anulada', 1, 'inv-12', 'prd-leche', 95, 10)] }),
  ].map((row) => linkPurchase(tables, row));
}

function seedStockOrderRows(tables, now) {
  const order = (id, supplierId, warehouseId, status, createdOffset, lines, fields = {}) => {
    const items = lines.map(([inventoryId, productId, cost, quantity], index) => ({
      id: `${id}-item-${index + 1}`, stockOrderId: id, inventoryId, priceId: null, productId, supplierId, warehouseId, combinationString: 'NONE', baseCost: cost, costWithDiscountsWithoutTaxes: cost,
      stockOrderQuantity: quantity, receivedQuantity: quantity, pendingQuantity: 0, subtotal: Math.round(cost * quantity * 100) / 100, appliedDiscounts: [], appliedDiscountValue: 0, finalCost: Math.round(cost * quantity * 100) / 100,
    }));
    const total = Math.round(items.reduce((sum, item) => sum + item.finalCost, 0) * 100) / 100;
    return { id, businessId: B1, supplierId, warehouseId, status, total, deliveryDate: null, purchaseId: null, confirmedAt: null, confirmedBy: null, createdAt: noonStamp(now, createdOffset), createdBy: 'usr-owner', updatedAt: noonStamp(now, createdOffset), updatedBy: 'usr-owner', stock_orders_items: items, ...fields };
  };
  return [
    order('so-pendiente', 'sup-distrinorte', 'wh-centro', 'pending', -2, [['inv-2', 'prd-leche', 125, 12], ['inv-9', 'prd-agua', 200.25, 6]]),
    order('so-enviada', 'sup-mayorista', 'wh-palermo', 'sent', -4, [['inv-3', 'prd-alfajor', 610.01, 20]]),
    order('so-confirmada', 'sup-distrinorte', 'wh-palermo', 'confirmed', -6, [['inv-12', 'prd-leche', 125, 24]], { deliveryDate: localDay(now, 3), confirmedAt: noonStamp(now, -5), confirmedBy: 'usr-owner' }),
    order('so-completada', 'sup-mayorista', 'wh-centro', 'completed', -15, [['inv-7', 'prd-alfajor', 600, 10]], { deliveryDate: localDay(now, -10), confirmedAt: noonStamp(now, -14), purchaseId: 'pur-hoy' }),
    order('so-arcor', 'sup-bs-arcor', 'wh-centro', 'pending', -1, [['inv-8', 'prd-alfajor', 580, 30]]),
    order('so-sin-proveedor', null, 'wh-deposito', 'pending', -3, [['inv-6', 'prd-galletitas', 300, 5]]),
    // Its supplier was deleted after it was made.
    order('so-huerfana', 'sup-dado-de-baja', 'wh-centro', 'pending', -8, [['inv-13', 'prd-fideos', 150, 10]]),
  ].map((row) => linkStockOrder(tables, row));
}

const b2bSteps = ['approved', 'shipped', 'delivered', 'completed'];

function seedB2BOrderRows(tables, now) {
  const order = (index, status, fields = {}) => {
    const id = `b2b-${String(index).padStart(4, '0')}-${status.replace('_', '-')}`;
    const reached = b2bSteps.indexOf(status);
    const stamps = Object.fromEntries(b2bSteps.map((step, stepIndex) => [`${step}At`, stepIndex <= reached ? noonStamp(now, -9 + index + stepIndex) : null]));
    return {
      id, bigSupplierId: 'bs-arcor', buyerBusinessId: B1, connectionId: 'bsb-arcor', stockOrderId: null, supplierOrderId: `ARC-${1000 + index}`, orderType: 'purchase', status,
      total: 17400, notes: index === 1 ? 'Entregar por la mañana' : null, workflowId: null, createdAt: noonStamp(now, -10 + index), createdBy: 'usr-owner',
      ...stamps, rejectedAt: null, rejectedReason: null, cancelledAt: null, cancelledReason: null,
      big_supplier_b2b_order_items: [{ id: `${id}-item-1`, b2bOrderId: id, combinationString: 'Blanco', localVariantId: null, supplierVariantId: 'arc-alfajor-blanco', quantity: 30, unitPrice: 580, subtotal: 17400 }],
      ...fields,
    };
  };
  return [
    order(1, 'pending_approval'),
    order(2, 'approved'),
    order(3, 'shipped'),
    order(4, 'delivered'),
    order(5, 'completed'),
    order(6, 'rejected', { rejectedAt: noonStamp(now, -3), rejectedReason: 'Sin stock del producto' }),
    order(7, 'cancelled', { cancelledAt: noonStamp(now, -2), cancelledReason: 'Pedido duplicado' }),
  ].map((row) => linkOne(row, 'big_supplier', tables, 'big_suppliers_big_suppliers', 'bigSupplierId'));
}

/** Seeds the purchasing tables; run after the stock. The suppliers' debts read these purchases. */
export function seedPurchases(tables, now = new Date()) {
  tables.purchase_purchases = seedPurchaseRows(tables, now);
  tables.purchase_stock_orders = seedStockOrderRows(tables, now);
  tables.big_suppliers_big_supplier_b2b_orders = seedB2BOrderRows(tables, now);
  for (const supplier of tables.supplier_suppliers) {
    linkMany(supplier, 'rel_purchases', tables, 'purchase_purchases', 'supplierId', (row) => row.businessId === supplier.businessId);
    // Kept out of the supplier's keys: a purchase names its supplier, so the rows would serialise in a circle.
    Object.defineProperty(supplier, 'rel_purchases', { enumerable: false });
  }
}

// --- Calls ----------------------------------------------------------------------

const isWhole = (value, floor) => Number.isInteger(value) && value >= floor;
const isText = (value) => typeof value === 'string' && value.trim() !== '';

/** An amount as the page sends it ("1.234,50") as a number; undefined when it is not one. */
const amountOf = (text) => {
  const read = readAmountText(text);
  return read === undefined ? undefined : Number(read);
};

/** The purchase's lines checked against the shop's inventories; a text naming the first fault otherwise. */
function readPurchaseItems(tables, body, quantityKey) {
  const sent = body.purchaseItems ?? body.stockOrderItems;
  if (!Array.isArray(sent) || sent.length === 0) return { error: 'At least one item is required' };
  const items = [];
  for (const [index, item] of sent.entries()) {
    const inventory = tables.inventory_inventories.find((row) => row.id === item?.inventoryId);
    if (!inventory || inventory.warehouseId !== body.warehouseId) return { error: `Item ${index + 1}: inventory not found in the warehouse` };
    const quantity = item[quantityKey];
    if (!isWhole(quantity, 1) || !isWhole(item.receivedQuantity, 0) || !isWhole(item.pendingQuantity, 0) || item.receivedQuantity + item.pendingQuantity !== quantity) {
      return { error: `Item ${index + 1}: quantities must be whole, at least 1, and received + pending must equal the quantity` };
    }
    const amounts = {};
    for (const key of ['baseCost', 'costWithDiscountsWithoutTaxes', 'subtotal', 'appliedDiscountValue', 'finalCost']) {
      amounts[key] = amountOf(item[key]);
      if (amounts[key] === undefined) return { error: `Item ${index + 1}: ${key} must be an amount like "1.234,50"` };
    }
    const appliedDiscounts = Array.isArray(item.appliedDiscounts) ? item.appliedDiscounts.map((entry) => ({ name: String(entry?.name ?? ''), rate: Number(entry?.rate) || 0, value: amountOf(entry?.value) ?? 0 })) : [];
    items.push({
      id: `pit-${randomUUID()}`, inventoryId: inventory.id, priceId: item.priceId ?? null, productId: inventory.productId, combinationString: inventory.combinationString, supplierId: body.supplierId, warehouseId: body.warehouseId,
      [quantityKey]: quantity, receivedQuantity: item.receivedQuantity, pendingQuantity: item.pendingQuantity, appliedDiscounts, ...amounts, marginRate: 0,
    });
  }
  return { items };
}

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
