// The stored sales orders (`orders_orders`) of the orders screens: one demo
// order in each state a shop meets, the booking one of them charged (for the
// BFF reservations list of reservations.mjs), and the cancel and return calls.

import { randomUUID } from 'node:crypto';
import { coreFailure } from './handler-kit.mjs';
import { homeDeliveryShippingMethodId, inStoreShippingMethodId } from './sales.mjs';

const money = (value) => (Math.round(value * 100) / 100).toFixed(2);

const product = (id, title, brandId, brandName) => ({ id, title, images: [], brand: { id: brandId, name: brandName }, products_suppliers: [], variants: [], attributes: [] });
const products = {
  leche: product('prd-leche', 'Leche entera 1 L', 'br-laserenisima', 'La Serenísima'),
  yogur: product('prd-yogur', 'Yogur bebible', 'br-laserenisima', 'La Serenísima'),
  alfajor: product('prd-alfajor', 'Alfajor triple', 'br-arcor', 'Arcor'),
  caramelos: product('prd-caramelos', 'Caramelos surtidos', 'br-arcor', 'Arcor'),
  fideos: product('prd-fideos', 'Fideos tirabuzón 500 g', 'br-molinos', 'Molinos'),
  galletitas: product('prd-galletitas', 'Galletitas de agua', 'br-bagley', 'Bagley'),
  agua: product('prd-agua', 'Agua mineral 2 L', 'br-molinos', 'Molinos'),
  jugo: product('prd-jugo', 'Jugo en polvo', 'br-arcor', 'Arcor'),
  dulce: product('prd-dulce', 'Dulce de leche 400 g', 'br-laserenisima', 'La Serenísima'),
  queso: product('prd-queso', 'Queso cremoso', 'br-laserenisima', 'La Serenísima'),
  chocolate: product('prd-chocolate', 'Chocolate con maní', 'br-arcor', 'Arcor'),
};
const suppliers = { 'sup-distrinorte': 'Distrinorte S.A.', 'sup-mayorista': 'Mayorista del Sur' };

function countedLine(id, item, { quantity, basePrice, combination = 'NONE', supplierId = 'sup-distrinorte', plan, discountRate = 0, isGift = false, baseCost }) {
  const planNetValue = plan ? (basePrice * plan.rate) / 100 : null;
  const priceWithPlan = plan ? basePrice + (plan.type === 'increment' ? planNetValue : -planNetValue) : basePrice;
  const discountValue = (priceWithPlan * discountRate) / 100;
  const priceWithDiscount = priceWithPlan - discountValue;
  return {
    id,
    warehouseId: null,
    productId: item.id,
    variantId: `${item.id}-v1`,
    combinationString: combination,
    inventoryId: `inv-${item.id}`,
    supplierId,
    quantity,
    isGift,
    hasCustomPrice: false,
    hasCustomFinalPrice: false,
    baseCost: baseCost ?? Math.round(basePrice * 60) / 100,
    basePrice,
    planId: plan?.id ?? null,
    planRate: plan?.rate ?? null,
    planType: plan?.type ?? null,
    planNetValue,
    priceWithPlan,
    discountRate: discountRate || null,
    discountValue: discountRate ? discountValue : null,
    priceWithDiscount,
    finalPrice: isGift ? 0 : Math.round(priceWithDiscount * quantity * 100) / 100,
    effectiveQuantity: null,
    appliedOffers: [],
    appliedCoupons: [],
    rel_product: item,
    rel_supplier: { id: supplierId, name: suppliers[supplierId] },
    rel_plan: plan ? { id: plan.id, name: plan.name, rate: plan.rate, type: plan.type } : null,
    rel_wholesaler_plan: null,
  };
}

function cheeseByWeight(id, grams) {
  const unitPrice = 10000; // a kilo
  const price = (grams / 1000) * unitPrice;
  return {
    id,
    warehouseId: null,
    looseProductId: 'loose-queso',
    productId: 'prd-queso',
    supplierId: 'sup-distrinorte',
    variantId: 'prd-queso-v1',
    combinationString: 'NONE',
    unitType: 'g',
    stockType: 'kg',
    isGift: false,
    quantity: grams,
    baseUnitPrice: 6000,
    baseUnitValue: 1000,
    unitPrice,
    basePrice: (grams / 1000) * 6000,
    price,
    isOverrided: false,
    discountRate: null,
    discountValue: null,
    finalPrice: price,
    marginRate: 66.67,
    marginValue: price - (grams / 1000) * 6000,
    rel_loose: { id: 'loose-queso', inventory: { id: 'inv-loose-queso', availableStock: 12 }, supplier: { id: 'sup-distrinorte', name: suppliers['sup-distrinorte'] }, product: products.queso },
  };
}

const cash = (amount) => ({
  checkoutFeeId: 'cf-efectivo', checkoutFeeName: 'Efectivo', checkoutFeePercentage: 0, checkoutFeeMdId: 'mdcf-efectivo',
  amount: money(amount), checkoutFee: '0.00', taxes: [], taxesOverCheckoutFee: '0.00', totalAmount: money(amount),
});
const card = (amount, rate) => ({
  checkoutFeeId: 'cf-credito-3', checkoutFeeName: 'Tarjeta de crédito 3 cuotas', checkoutFeePercentage: rate, checkoutFeeMdId: 'mdcf-credito',
  amount: money(amount), checkoutFee: money((amount * rate) / 100), taxes: [], taxesOverCheckoutFee: '0.00', totalAmount: money(amount + (amount * rate) / 100),
});

const buyers = {
  'buy-ana': { id: 'buy-ana', name: 'Ana', lastName: 'Pérez', email: 'ana.perez@correo.com.ar', isDefault: false, identificationType: 'dni', identificationNumber: '30123456', taxCondition: 'CONSUMIDOR_FINAL',
    buyer_addresses: [{ id: 'adr-ana', street: 'Av. Rivadavia', streetNumber: '5100', postalCode: '1406', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', countryCode: 'AR', uf: 'C' }] },
  'buy-jorge': { id: 'buy-jorge', name: 'Jorge', lastName: 'Fernández', email: 'jorge.f@correo.com.ar', isDefault: false, identificationType: 'dni', identificationNumber: '28765432', taxCondition: 'CONSUMIDOR_FINAL', buyer_addresses: [] },
  'buy-lucia': { id: 'buy-lucia', name: 'Lucía', lastName: 'Martínez', email: 'lucia.m@correo.com.ar', isDefault: false, identificationType: 'passport', identificationNumber: 'AAB123456', taxCondition: 'CONSUMIDOR_FINAL', buyer_addresses: [] },
  'buy-club': { id: 'buy-club', name: 'Club Social', lastName: 'Villa Crespo', email: 'compras@clubvc.org.ar', isDefault: false, identificationType: 'cuit', identificationNumber: '30708112234', taxCondition: 'RESPONSABLE_INSCRIPTO',
    buyer_addresses: [{ id: 'adr-club', street: 'Padilla', streetNumber: '850', postalCode: '1414', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', countryCode: 'AR', uf: 'C' }] },
};
const shops = { 'wh-centro': { id: 'wh-centro', name: 'Local Centro', address: 'Av. Corrientes 1234, CABA' }, 'wh-palermo': { id: 'wh-palermo', name: 'Local Palermo', address: 'Thames 1650, CABA' } };
const seller = { id: 'usr-owner', name: 'Laura', lastName: 'Giménez', email: 'demo@quor.com.ar' };

/** An order whose totals follow from its lines, list, discount and payments. */
function order(id, businessId, fields, { lines = [], loose = [], reservations = [], listRate = 0, discountPercentage = 0, payments = [], at }) {
  const totalItemsAmount = [...lines, ...loose, ...reservations].reduce((sum, line) => sum + line.finalPrice, 0);
  const unplanned = lines.filter((line) => !line.planId).reduce((sum, line) => sum + line.finalPrice, 0) + loose.reduce((sum, line) => sum + line.finalPrice, 0);
  const listAppliedValue = (unplanned * listRate) / 100;
  const amountWithListDiscount = totalItemsAmount - listAppliedValue;
  const discount = (amountWithListDiscount * discountPercentage) / 100;
  const amountWithDiscount = amountWithListDiscount - discount;
  const fees = payments.reduce((sum, entry) => sum + Number(entry.checkoutFee), 0);
  const total = amountWithDiscount + fees;
  const paid = payments.reduce((sum, entry) => sum + Number(entry.totalAmount), 0);
  const remaining = Math.max(0, total - paid);
  const warehouseId = fields.warehouseId ?? 'wh-centro';
  const buyerId = fields.buyerId;
  return {
    id, businessId, buyerId, buyerType: buyerId === 'buy-club' ? 'wholesaler' : 'retail', warehouseId, channel: 'pos',
    status: 'pending', paymentStatus: remaining === 0 ? 'paid' : paid > 0 ? 'partially-paid' : 'pending', shippingStatus: 'pending',
    shippingMethod: 'in-store', shippingMethodId: inStoreShippingMethodId, shippingPrice: '0.00',
    listId: listRate ? 'lst-minorista' : null, listRate: listRate || null, listType: listRate ? 'discount' : null, listAppliedValue: money(listAppliedValue),
    discount: money(discount), discountPercentage: discountPercentage || null,
    totalItemsAmount: money(totalItemsAmount), amountWithListDiscount: money(amountWithListDiscount), amountWithDiscount: money(amountWithDiscount),
    amountWithoutTaxes: money(amountWithDiscount), taxes: [], taxesOverAmount: '0.00', subtotal: money(amountWithDiscount),
    totalFees: money(fees), totalTaxOverFees: '0.00', totalPaymentMethodFees: money(fees), total: money(total),
    initialPayment: money(paid), currentRemainingAmount: money(remaining), changeDue: '0.00',
    paymentMethods: payments, refundPaymentMethods: [], appliedCoupons: [], appliedOffers: [], appliedCouponsAmount: '0.00', appliedOffersAmount: '0.00',
    buyerTaxInfo: null, observations: [], invoicePath: null, invoicedAt: null, invoiceHistory: [], transactions: [],
    externalOrderId: null, externalPaymentId: null, merchanOrderId: null, effectiveCollection: null, reason: null,
    createdBy: seller.id, updatedAt: fields.createdAt, paidAt: null, deliveredAt: null, completedAt: null,
    order_items: lines.map((line) => ({ ...line, orderId: id, warehouseId })),
    loose_order_items: loose.map((line) => ({ ...line, orderId: id, warehouseId })),
    reservation_order_items: reservations.map((line) => ({ ...line, orderId: id, warehouseId })),
    order_collections: [], orders_shipping_addresses: [],
    rel_buyer: buyers[buyerId], rel_list: listRate ? { id: 'lst-minorista', name: 'Lista minorista', rate: listRate, type: 'discount' } : null,
    rel_user: seller, rel_refunds: [], rel_warehouse: shops[warehouseId],
    ...fields,
    createdAt: at(...fields.createdAt),
  };
}

const retailPlan = { id: 'pln-yogur', name: 'Promo lácteos', rate: 20, type: 'discount' };

/** One order in each state: pending, shipped, delivered, cancelled, invoiced with a credit note, with gifts, with a booking. */
export function seedOrders(businessId, at) {
  const seed = (id, fields, parts) => order(id, businessId, fields, { at, ...parts });
  const delivered = { status: 'completed', shippingStatus: 'delivered' };
  return [
    seed('ord-2001', { buyerId: 'buy-ana', createdAt: [14, 11], observations: [{ message: 'Pasa a retirar el sábado por la mañana', createdByName: 'Laura Giménez' }] }, {
      lines: [
        countedLine('oi-2001-1', products.yogur, { quantity: 10, basePrice: 125, plan: retailPlan, combination: 'Frutilla' }),
        countedLine('oi-2001-2', products.fideos, { quantity: 2, basePrice: 250 }),
      ],
      loose: [cheeseByWeight('li-2001-1', 25)],
      listRate: 10, discountPercentage: 5,
    }),
    seed('ord-2002', { buyerId: 'buy-lucia', status: 'confirmed', shippingStatus: 'shipped', shippingMethod: 'home-delivery', shippingMethodId: homeDeliveryShippingMethodId, shippingPrice: '0.00', createdAt: [13, 17],
      orders_shipping_addresses: [{ id: 'sa-2002', countryCode: 'AR', uf: 'C', country: 'Argentina', state: 'Buenos Aires', city: 'CABA', postalCode: '1425', street: 'Gurruchaga', streetNumber: '1820' }],
      observations: [{ message: 'Entregar por la tarde, timbre 3B', createdByName: 'Laura Giménez' }] }, {
      lines: [countedLine('oi-2002-1', products.alfajor, { quantity: 3, basePrice: 800, supplierId: 'sup-mayorista', combination: 'Chocolate' })],
      payments: [card(2400, 15)],
    }),
    seed('ord-2003', { buyerId: 'buy-ana', ...delivered, createdAt: [12, 10], deliveredAt: at(12, 10) }, {
      lines: [
        countedLine('oi-2003-1', products.leche, { quantity: 3, basePrice: 100 }),
        countedLine('oi-2003-2', products.galletitas, { quantity: 1, basePrice: 450, supplierId: 'sup-mayorista', combination: 'Clásicas' }),
      ],
      payments: [cash(750)],
    }),
    // Cancelled unpaid: nothing is owed on it any more.
    seed('ord-2004', { buyerId: 'buy-jorge', status: 'cancelled', shippingStatus: 'cancelled', currentRemainingAmount: '0.00', createdAt: [11, 12] }, {
      lines: [countedLine('oi-2004-1', products.agua, { quantity: 2, basePrice: 400 })],
    }),
    seed('ord-2005', { buyerId: 'buy-club', ...delivered, createdAt: [10, 9],
      invoicePath: 'https://facturas.quor.com.ar/demo/ord-2005-b.pdf', invoicedAt: at(10, 18),
      invoiceHistory: [
        { invoicePath: 'https://facturas.quor.com.ar/demo/ord-2005-a.pdf', invoicedAt: at(10, 12), creditNote: { type: 'full', amount: '12000.00', createdAt: at(10, 17), cae: '74512345678901' } },
        { invoicePath: 'https://facturas.quor.com.ar/demo/ord-2005-b.pdf', invoicedAt: at(10, 18), creditNote: null },
      ],
      buyerTaxInfo: { fullName: 'Club Social Villa Crespo', invoiceType: 1, taxCondition: 'RESPONSABLE_INSCRIPTO', identificationType: 'cuit', identificationNumber: '30708112234',
        address: { street: 'Padilla', streetNumber: '850', postalCode: '1414', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' } } }, {
      lines: [countedLine('oi-2005-1', products.dulce, { quantity: 10, basePrice: 1200 })],
      payments: [cash(12000)],
    }),
    seed('ord-2006', { buyerId: 'buy-lucia', ...delivered, createdAt: [9, 16] }, {
      lines: [
        countedLine('oi-2006-1', products.chocolate, { quantity: 2, basePrice: 500, supplierId: 'sup-mayorista' }),
        countedLine('oi-2006-2', products.caramelos, { quantity: 1, basePrice: 250, supplierId: 'sup-mayorista', isGift: true, baseCost: 150 }),
        countedLine('oi-2006-3', products.jugo, { quantity: 2, basePrice: 120, supplierId: 'sup-mayorista', isGift: true, baseCost: 80, combination: 'Naranja' }),
      ],
      payments: [cash(1000)],
    }),
    seed('ord-2007', { buyerId: 'buy-ana', createdAt: [15, 9] }, {
      lines: [countedLine('oi-2007-1', products.agua, { quantity: 1, basePrice: 400 })],
      reservations: [{ id: 'ri-2007-1', reservationId: 'res-ord-2007', isGift: false, price: 5000, initialPayment: 1000, remainingAmount: 4000, discountRate: null, discountValue: 0, finalPrice: 4000 }],
      payments: [cash(1400)],
    }),
    seed('ord-2008', { buyerId: 'buy-club', warehouseId: 'wh-palermo', createdAt: [15, 12] }, {
      lines: [countedLine('oi-2008-1', products.fideos, { quantity: 5, basePrice: 500 })],
    }),
  ];
}

/**
 * Points the demo orders' counted lines at the shop's real inventory and
 * variant, so that the stock checks of edits and deliveries read real stock.
 * Run once the sale stock is seeded.
 */
export function linkOrderLinesToStock(tables) {
  for (const order of tables.orders_orders) {
    for (const line of order.order_items) {
      const inventory = tables.inventory_inventories.find(
        (row) => row.warehouseId === order.warehouseId && row.productId === line.productId && row.combinationString === line.combinationString,
      );
      if (!inventory) continue;
      line.inventoryId = inventory.id;
      if (inventory.variantId) line.variantId = inventory.variantId;
    }
  }
}

/** The booking charged by the demo order with a reservation line, as the BFF lists it. */
export function seedOrderReservations(businessId, at) {
  return [{
    id: 'res-ord-2007', businessId, orderId: 'ord-2007', status: 'delivered', warehouseId: 'wh-centro',
    serviceId: 'srv-masaje', serviceName: 'Masaje descontracturante', reservableItemId: 'rsv-sala-1', reservableItemName: 'Sala 1',
    startReservation: at(16, 15), endReservation: at(16, 16), price: '5000.00', initialPayment: '1000.00', remainingAmount: '4000.00',
    reservations_service: { id: 'srv-masaje', name: 'Masaje descontracturante' }, reservations_reservable_item: { id: 'rsv-sala-1', name: 'Sala 1' },
  }];
}

export function addOrderRoutes(route, { data, readJson, sendJson }) {
  const tables = () => data().tables;
  const findOrder = (ctx, session) => tables().orders_orders.find((row) => row.id === ctx.params.id && row.businessId === session.businessId);

  route('PUT', '/zelv-core/api/v1/order/orders/:id/cancel', (ctx, session) => {
    const row = findOrder(ctx, session);
    if (!row) return coreFailure(ctx, 404, 'Order not found', 'ORDER_NOT_FOUND');
    if (row.status === 'cancelled') return coreFailure(ctx, 409, 'The order is already cancelled', 'ORDER_ALREADY_CANCELLED');
    // A cancelled order is owed no more.
    Object.assign(row, { status: 'cancelled', shippingStatus: 'cancelled', currentRemainingAmount: '0.00', updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  // A return keeps what the page sent as the order's next transaction.
  route('POST', '/zelv-core/api/v1/order/orders/:id/return', async (ctx, session) => {
    const row = findOrder(ctx, session);
    if (!row) return coreFailure(ctx, 404, 'Order not found', 'ORDER_NOT_FOUND');
    if (row.status === 'cancelled') return coreFailure(ctx, 409, 'A cancelled order cannot be returned', 'ORDER_CANCELLED');
    const body = await readJson(ctx.request);
    const removed = [...(body.removedOrderItems ?? []), ...(body.removedLooseOrderItems ?? [])];
    if (!removed.length && !(body.addedOrderItems ?? []).length) return coreFailure(ctx, 400, 'Nothing to return', 'INVALID_INPUT');
    const transactions = row.transactions ?? [];
    const transaction = {
      id: `trx-${randomUUID()}`,
      version: transactions.reduce((last, entry) => Math.max(last, entry.version ?? 0), 0) + 1,
      createdAt: new Date().toISOString(),
      reverseType: body.reverseType ?? 'refund',
      removedOrderItems: body.removedOrderItems ?? [],
      removedLooseOrderItems: body.removedLooseOrderItems ?? [],
      addedOrderItems: body.addedOrderItems ?? [],
      addedLooseOrderItems: body.addedLooseOrderItems ?? [],
      exchangePaymentMethods: body.exchangePaymentMethods ?? [],
    };
    row.transactions = [...transactions, transaction];
    if (body.paymentRefundMethod?.length) {
      const totalAmount = body.paymentRefundMethod.reduce((sum, entry) => sum + Number(entry.totalAmount ?? entry.amount ?? 0), 0);
      row.rel_refunds = [...(row.rel_refunds ?? []), { id: `rfd-${randomUUID()}`, totalAmount: money(totalAmount), paymentRefundMethod: body.paymentRefundMethod, reason: body.reason ?? null, createdAt: transaction.createdAt }];
    }
    row.updatedAt = transaction.createdAt;
    sendJson(ctx.response, 201, { orderId: row.id, transaction }, ctx.cors);
  });
}
