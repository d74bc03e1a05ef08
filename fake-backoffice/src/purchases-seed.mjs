// Seed rows of purchasing: purchases from suppliers due yesterday, today and
// next week (local noon, no zone letter) and one paid, purchase requests, and
// the orders placed with big suppliers in each step.

import { linkMany, linkOne } from './relations.mjs';
import { linkPurchase, linkStockOrder } from './purchases-rules.mjs';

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
