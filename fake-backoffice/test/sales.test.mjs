import assert from 'node:assert/strict';
import { after, before, beforeEach, describe, it } from 'node:test';
import { looseCheeseCode, sharedBoxCode } from '../src/inventory-seed.mjs';
import { freshBackOfficeEachTest } from './support.mjs';

describe('taking a sale', () => {
  const fresh = freshBackOfficeEachTest({ before, beforeEach, after });
  const office = { request: (...args) => fresh.office.request(...args) };
  const core = (method, path, body) => office.request(method, `/zelv-core/api/v1${path}`, { token: fresh.token, body });
  const graphql = async (query, variables = {}) => (await office.request('POST', '/api/hproxy', { token: fresh.token, body: { query, variables } })).body.data;
  const stockOf = async (inventoryId) => {
    const { inventory_inventories: [row] } = await graphql(
      'query q ($id: String) { inventory_inventories(where: {id: {_eq: $id}}) { availableStock reservedStock inventory_suppliers { supplierId availableStock reservedStock } } }',
      { id: inventoryId },
    );
    return row;
  };
  const reserve = (quantity, inventoryId = 'inv-2', supplierId = 'sup-distrinorte') => core('POST', '/ecommerce/pos/cart/reserve', { inventoryId, supplierId, quantity, sessionId: 'a1b2c3d4e5' });

  it('holds reserved units on the supplier entry until released, and takes them for good on confirmation', async () => {
    assert.deepEqual(await stockOf('inv-2'), {
      availableStock: 50, reservedStock: 0,
      inventory_suppliers: [{ supplierId: 'sup-distrinorte', availableStock: 30, reservedStock: 0 }, { supplierId: 'sup-mayorista', availableStock: 20, reservedStock: 0 }],
    });
    const reserved = await reserve(2);
    assert.equal(reserved.status, 201);
    assert.match(reserved.body.reservationId, /^crs-/);
    assert.ok(Date.parse(reserved.body.expiresAt) > Date.now());
    const path = `/ecommerce/pos/cart/reserve/${reserved.body.reservationId}`;

    const updated = await core('PUT', path, { inventoryId: 'inv-2', supplierId: 'sup-distrinorte', quantity: 3, oldQuantity: 2, sessionId: 'a1b2c3d4e5' });
    assert.equal(updated.status, 200);
    assert.equal(updated.body.reservationId, reserved.body.reservationId);
    assert.deepEqual((await stockOf('inv-2')).inventory_suppliers[0], { supplierId: 'sup-distrinorte', availableStock: 27, reservedStock: 3 });

    assert.equal((await core('POST', '/ecommerce/pos/cart/confirm', { reservationId: reserved.body.reservationId })).body.status, 'confirmed');
    assert.deepEqual((await stockOf('inv-2')).inventory_suppliers[0], { supplierId: 'sup-distrinorte', availableStock: 27, reservedStock: 0 });
    assert.equal((await core('DELETE', path)).body.errorCode, 'RESERVATION_NOT_ACTIVE', 'a sold reservation cannot be released');

    const other = await reserve(5);
    assert.equal((await core('DELETE', `/ecommerce/pos/cart/reserve/${other.body.reservationId}`)).body.status, 'released');
    assert.equal((await stockOf('inv-2')).availableStock, 47);
  });

  it('refuses what it cannot reserve, with a code', async () => {
    const cases = [
      [reserve(31), 409, 'INSUFFICIENT_STOCK'],
      [reserve(0), 400, 'INVALID_INPUT'],
      [reserve(1.5), 400, 'INVALID_INPUT'],
      [reserve(1, 'inv-404'), 404, 'INVENTORY_NOT_FOUND'],
      [reserve(1, 'inv-2', 'sup-herramientas'), 404, 'INVENTORY_NOT_FOUND'],
      [core('PUT', '/ecommerce/pos/cart/reserve/crs-unknown', { inventoryId: 'inv-2', supplierId: 'sup-distrinorte', quantity: 1 }), 404, 'RESERVATION_NOT_FOUND'],
      [core('POST', '/ecommerce/pos/cart/confirm', { reservationId: 'crs-unknown' }), 404, 'RESERVATION_NOT_FOUND'],
    ];
    for (const [call, status, code] of cases) {
      const answer = await call;
      assert.equal(answer.status, status, code);
      assert.equal(answer.body.errorCode, code);
    }
  });

  it('gives lapsed units back at the expiry a test sets', async () => {
    const { body } = await reserve(30);
    assert.equal((await reserve(1)).status, 409);
    await office.request('POST', '/__test/cart-reservations/expiry', { body: { reservationId: body.reservationId, expiresAt: new Date(Date.now() - 1000).toISOString() } });
    assert.equal((await reserve(1)).status, 201);
    const rows = (await office.request('GET', '/__test/cart-reservations')).body;
    assert.deepEqual(rows.map((row) => [row.quantity, row.status, row.sessionId]), [[30, 'expired', 'a1b2c3d4e5'], [1, 'reserved', 'a1b2c3d4e5']]);
    await office.request('POST', '/__test/cart-reservations/expiry', { body: { lifetimeSeconds: 5 } });
    assert.ok(Date.parse((await reserve(1)).body.expiresAt) - Date.now() <= 5000);
  });

  it('stores an order with its relations and amounts as numbers, and answers its id', async () => {
    const order = {
      businessId: 'biz-almacen', buyerId: 'buy-default', buyerType: 'retail', warehouseId: 'wh-centro', channel: 'pos', shippingStatus: '',
      shippingMethod: 'in-store', shippingMethodId: 'sgx60NO1i2nygN', total: '1.200,00', currentRemainingAmount: '0,00', paymentStatus: 'paid',
      orderItems: [{ warehouseId: 'wh-centro', productId: 'prd-leche', supplierId: 'sup-distrinorte', quantity: 2, finalPrice: '1.200,00', inventoryId: 'inv-2', variantId: 'prd-leche-v1' }],
      looseOrderItems: null, reservationOrderItems: null, observation: { message: 'Sin bolsa' }, buyerTaxInfo: { identificationNumber: '30111222' },
    };
    const month = new Date().getMonth() + 1;
    const soldThisMonth = async () =>
      (await graphql('query q { orders_view_total_sells_month { month total_current_month } }')).orders_view_total_sells_month.find((row) => row.month === month)
        .total_current_month;
    const before = Number(await soldThisMonth());
    const created = await core('POST', '/order/orders/v2', order);
    assert.equal(created.status, 201);
    assert.equal(created.body.isFailure, false);
    // The home screen's figure of the month moves with the sale.
    assert.equal(Number(await soldThisMonth()), before + 1200);
    const { orders_orders: [row] } = await graphql(
      'query q ($id: String) { orders_orders(where: {id: {_eq: $id}}) { id total shippingStatus buyerTaxInfo observations { message } order_items { finalPrice quantity rel_product { title } } rel_buyer { name } rel_warehouse { name } rel_user { name } } }',
      { id: created.body.id },
    );
    assert.deepEqual(row, {
      id: created.body.id, total: '1200.00', shippingStatus: 'delivered', buyerTaxInfo: { identificationNumber: '30111222' }, observations: [{ message: 'Sin bolsa' }],
      order_items: [{ finalPrice: '1200.00', quantity: 2, rel_product: { title: 'Leche entera 1 L' } }],
      rel_buyer: { name: 'Cliente' }, rel_warehouse: { name: 'Local Centro' }, rel_user: { name: 'Laura' },
    });
    for (const [body, status] of [[{ ...order, buyerId: 'buy-obra' }, 404], [{ ...order, warehouseId: undefined }, 400], [{ ...order, orderItems: null }, 400]]) {
      const refused = await core('POST', '/order/orders/v2', body);
      assert.equal(refused.status, status);
      assert.equal(refused.body.isFailure, true);
    }
  });

  it("puts a sale's money into the shop's open desk, one movement per method, less the change", async () => {
    const deskQuery =
      'query q ($id: String) { treasury_treasury_cash_desk(where: {id: {_eq: $id}}) { creditAmount treasury_cash_desk_records { amount type origin originId buyerType paymentMethod } } }';
    const desk = async () => (await graphql(deskQuery, { id: 'cd-centro-1' })).treasury_treasury_cash_desk[0];
    const sale = (warehouseId, paymentMethods) => ({
      businessId: 'biz-almacen', buyerId: 'buy-default', buyerType: 'retail', warehouseId, channel: 'pos', shippingMethodId: 'sgx60NO1i2nygN', total: '1.450,00',
      orderItems: [{ warehouseId, productId: 'prd-leche', supplierId: 'sup-distrinorte', quantity: 1, finalPrice: '1.400,00' }], paymentMethods,
    });
    const before = await desk();
    // A card with its 50,00 surcharge, and 1.000,00 in cash for the 900,00 left: 100,00 of change.
    const created = await core('POST', '/order/orders/v2', sale('wh-centro', [
      { checkoutFeeName: 'Tarjeta de crédito', checkoutFeeId: 'cf-credito', amount: '500,00', checkoutFee: '50,00', taxesOverCheckoutFee: '0,00', totalAmount: '550,00', checkInfo: [] },
      { checkoutFeeName: 'Efectivo', checkoutFeeId: 'cf-efectivo', amount: '1.000,00', checkoutFee: '0,00', taxesOverCheckoutFee: '0,00', totalAmount: '1.000,00', checkInfo: [] },
    ]));
    assert.equal(created.status, 201);
    const after = await desk();
    assert.deepEqual(after.treasury_cash_desk_records.slice(before.treasury_cash_desk_records.length), [
      { amount: '550.00', type: 'in', origin: 'order', originId: created.body.id, buyerType: 'retail', paymentMethod: 'Tarjeta de crédito' },
      { amount: '900.00', type: 'in', origin: 'order', originId: created.body.id, buyerType: 'retail', paymentMethod: 'Efectivo' },
    ]);
    assert.equal(Number(after.creditAmount), Number(before.creditAmount) + 1450);

    // Palermo has no open desk: the sale is taken all the same and no desk moves.
    const elsewhere = await core('POST', '/order/orders/v2', sale('wh-palermo', [{ checkoutFeeName: 'Efectivo', amount: '1.450,00', totalAmount: '1.450,00' }]));
    assert.equal(elsewhere.status, 201);
    assert.equal((await desk()).treasury_cash_desk_records.length, after.treasury_cash_desk_records.length);
  });

  it('reads the sale catalogue: stock per supplier, loose products, offers and the barcode table', async () => {
    const barcodes = async (code) =>
      (await graphql(
        'query q ($barcode: String, $businessId: String!) { catalog_products_variants_barcodes(where: {barcode: {_eq: $barcode}, businessId: {_eq: $businessId}}) { type variantId rel_loose { id unitType } products_variant { combinationString rel_inventories { warehouseId inventory_suppliers { supplierId priority } } rel_prices { supplierId basePrice } } } }',
        { barcode: code, businessId: 'biz-almacen' },
      )).catalog_products_variants_barcodes;
    assert.deepEqual((await barcodes(sharedBoxCode)).map((row) => row.products_variant.combinationString), ['Chocolate', 'Blanco']);
    const [milk] = await barcodes('7790000000');
    assert.equal(milk.type, 'product');
    assert.deepEqual(milk.products_variant.rel_inventories.map((row) => row.warehouseId), ['wh-centro', 'wh-palermo']);
    assert.deepEqual(milk.products_variant.rel_inventories[0].inventory_suppliers, [{ supplierId: 'sup-distrinorte', priority: 1 }, { supplierId: 'sup-mayorista', priority: 2 }]);
    assert.deepEqual(milk.products_variant.rel_prices.map((row) => row.supplierId), ['sup-distrinorte', 'sup-mayorista']);
    const [cheese] = await barcodes(looseCheeseCode);
    assert.deepEqual([cheese.type, cheese.rel_loose], ['loose', { id: 'loose-queso', unitType: 'g' }]);
    assert.deepEqual(await barcodes('no-such-code'), []);

    const { catalog_products_variants: [variant] } = await graphql(
      'query q ($search: String) { catalog_products_variants(where: {product: {title: {_ilike: $search}}}) { id rel_loose { id availableStock } } }',
      { search: '%queso%' },
    );
    assert.deepEqual(variant, { id: 'prd-queso-v1', rel_loose: [{ id: 'loose-queso', availableStock: 4.5 }] });
  });

  it('names the delivery methods by kind, the banks, and the business by its tax condition and points of sale', async () => {
    const { masterdata_shipping_methods: methods } = await graphql('query q { masterdata_shipping_methods { id name } }');
    assert.deepEqual(methods, [{ id: 'sgx60NO1i2nygN', name: 'in-store' }, { id: 'shm-envio', name: 'home-delivery' }, { id: 'shm-punto', name: 'meetup-point' }]);
    const { masterdata_banks: banks } = await graphql('query q { masterdata_banks(order_by: {name: asc}) { name } }');
    assert.equal(banks.length, 4);
    const { people_business: [business] } = await graphql('query q { people_business { taxCondition pointsOfSale { warehouseId pointOfSaleId } business_configs { allowOverselling } } }');
    // The seeded point of sale has the shape the upsert stores, so the set-up shows its number.
    assert.deepEqual(business, { taxCondition: 'RESPONSABLE_INSCRIPTO', pointsOfSale: [{ warehouseId: 'wh-centro', pointOfSaleId: 1 }], business_configs: [{ allowOverselling: false }] });
  });

  it('lists the reservations of the BFF, filtered by client and status', async () => {
    const list = async (query) => (await office.request('GET', `/api/v1/reservations${query}`, { token: fresh.token })).body;
    assert.equal((await list('')).total, 14, 'the two consultations, the booking an order charged, the bookings of this week and the next, and last week\'s two with unpaid commissions');
    const delivered = await list('?buyerId=buy-ana&status=delivered');
    assert.deepEqual(delivered.data.map((row) => [row.id, row.remainingAmount]), [['rsv-ana-consulta', '6000.00']]);
    assert.deepEqual((await list('?buyerId=buy-jorge&status=delivered')).data, []);
  });

  it('answers every sale call through the failure switch', async () => {
    await office.request('POST', '/__test/failures', { body: { method: 'POST', path: '/zelv-core/api/v1/order/orders/v2', answer: { status: 500, body: { errorCode: 'UNKNOWN_ERROR' } } } });
    assert.equal((await core('POST', '/order/orders/v2', { buyerId: 'buy-default', warehouseId: 'wh-centro' })).status, 500);
    const log = (await office.request('GET', '/__test/requests?path=/zelv-core/api/v1/order/**')).body;
    assert.equal(log.length, 1);
  });
});
