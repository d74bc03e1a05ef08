// @vitest-environment jsdom
process.env.TZ = 'America/Argentina/Buenos_Aires';

import { SalesOrderDocument, buildSalesOrderInput, orderKilos } from './sales-order-document';
import { HOSTILE, expectSafeFrame, labelledValue, parseDocument, tableRows, totalsLines } from './read-document.test-support';
import type { OrderItem, Reservation, SalesOrder } from './types';

const builtAt = new Date(2025, 2, 5, 14, 7);
const seller = { name: 'Marta', lastName: 'Suárez' };

const coffee = (combination: string, quantity: number): OrderItem => ({
  quantity,
  combinationString: combination,
  priceWithPlan: '1.000,00',
  finalPrice: 3000,
  rel_product: {
    title: 'Café molido',
    product_attributes: [
      { mdId: null, product_attribute_options: [{ value: combination }] },
      { mdId: 'peso', product_attribute_options: [{ value: '250g' }, { value: '500g' }] },
    ],
  },
});

const order: SalesOrder = {
  id: 'OV-1001',
  createdAt: '2025-03-05T17:07:00',
  rel_buyer: { name: 'Ana', lastName: 'Pérez', identificationType: 'dni', identificationNumber: '30111222' },
  rel_warehouse: { name: 'Sucursal Centro' },
  order_items: [
    {
      ...coffee('500g', 3),
      appliedOffers: [
        { name: '3x2 café', discountType: 'productNxM', configuration: { unitToBuy: 3, unitToPay: 2 } },
        { name: null, discountType: 'cartAmount', configuration: {} },
      ],
    },
  ],
  loose_order_items: [
    { quantity: 250, unitType: 'g', combinationString: 'Suelto', price: 10, finalPrice: '2.500,00', rel_loose: { rel_product: { title: 'Almendras' } } },
  ],
  reservation_order_items: [{ reservationId: 'r1' }, { reservationId: 'missing' }],
  orders_shipping_addresses: [{ street: 'Mitre', streetNumber: '10', city: 'Rosario', state: 'Santa Fe', country: 'Argentina' }],
  observations: [{ message: 'Tocar timbre' }],
  totalItemsAmount: 5500,
  discount: 100,
  listAppliedValue: 50,
  appliedOffersAmount: 1000,
  appliedCouponsAmount: 0,
  shippingPrice: 500,
  amountWithoutTaxes: 1000,
  taxes: [{ type: 'IVA', percentage: 21 }, { type: 'IIBB', percentage: 3.5 }],
  paymentMethods: [
    { checkoutFeeName: 'Efectivo', checkoutFee: 0, taxesOverCheckoutFee: 0 },
    { checkoutFeeName: 'Visa', checkoutFee: 0, taxesOverCheckoutFee: 0 },
  ],
  total: 5095,
};

const reservations: Record<string, Reservation> = {
  r1: { id: 'r1', reservations_service: { name: 'Peluquería' }, startReservation: '2025-03-10T13:00:00', price: '1500.00' },
};

const render = (o: SalesOrder, map = reservations) =>
  parseDocument(SalesOrderDocument(buildSalesOrderInput(o, 'Almacén Don José', seller, map), builtAt));

describe('sales order document', () => {
  test('banner, header, parties, delivery box and kilos', () => {
    const doc = render(order);
    expectSafeFrame(doc, 'Orden de Venta');
    expect(doc.querySelector('.document-general')?.firstElementChild?.textContent).toBe('Comprobante sin validez fiscal');
    expect(doc.querySelector('.header-left')?.textContent).toBe('Almacén Don JoséComprobante de venta');
    expect(labelledValue(doc, 'ID')).toBe('OV-1001');
    expect(labelledValue(doc, 'Fecha')).toBe('05/03/2025 14:07hs');
    expect(doc.querySelector('.header-cliente .label')?.textContent).toBe('Cliente: Ana Pérez');
    expect(labelledValue(doc, 'DNI')).toBe('30111222');
    expect(labelledValue(doc, 'Local')).toBe('Sucursal Centro');
    // Stored without zone: local wall time, never moved three hours.
    expect(labelledValue(doc, 'Fecha de orden')).toBe('05/mar/2025, 17:07hs');
    expect(labelledValue(doc, 'Vendedor')).toBe('Marta Suárez');
    expect(labelledValue(doc, 'Dirección de entrega')).toBe('Mitre 10, Rosario, Santa Fe, Argentina');
    expect(labelledValue(doc, 'Observaciones')).toBe('Tocar timbre');
    // 3 x 500g and 250g loose.
    expect(labelledValue(doc, 'Total kilos')).toBe('1.75kg');
  });

  test('lines: products with their offers, reservations, measure lines, then the rule', () => {
    const doc = render(order);
    expect(tableRows(doc)).toEqual([
      ['Cantidad', 'Producto', 'Valor Unit.', 'Valor Total'],
      ['3', 'Café molido Variante: 500g', '$ 1.000,00', '$ 3.000,00'],
      ['1', '3x2 café', '', 'Lleva 3 y paga 2'],
      ['1', 'Oferta', '', ''],
      ['1', 'Peluquería Fecha: 10/mar/2025, 13:00hs', '$ 1.500,00', '$ 1.500,00'],
      ['1', '— Fecha: —', '$ 0,00', '$ 0,00'],
      ['250g', 'Almendras Variante: Suelto', '$ 10,00', '$ 2.500,00'],
    ]);
    expect(doc.querySelector('.table-container')?.lastElementChild?.className).toBe('heavy-rule');
  });

  // The reservations list answers amounts as the back office stores them.
  test.each([
    ['8000.00', '$ 8.000,00'],
    ['1234.5', '$ 1.234,50'],
    [8000, '$ 8.000,00'],
    [null, '$ 0,00'],
  ])('a reservation priced %j is shown as %s', (price, shown) => {
    const doc = render(order, { r1: { ...reservations.r1, price } as Reservation });
    const row = tableRows(doc).find((cells) => cells[1].startsWith('Peluquería'));
    expect(row?.slice(2)).toEqual([shown, shown]);
  });

  test('totals in order, down to the total', () => {
    const doc = render(order);
    expect(totalsLines(doc)).toEqual([
      ['Subtotal:', '$ 5.500,00'],
      ['Descuentos:', '- $ 150,00'],
      ['Ofertas:', '- $ 1.000,00'],
      ['Costo de envío:', '$ 500,00'],
      ['IVA (21%):', '$ 210,00'],
      ['IIBB (3.5%):', '$ 35,00'],
      ['Recargo Efectivo):', '$ 0,00'],
      ['Recargo Visa):', '$ 0,00'],
      ['Total:', '$ 5.095,00'],
    ]);
    expect(doc.querySelector('.subtotal-item.subtotal')?.textContent).toContain('Subtotal:');
    expect(doc.querySelector('.subtotal-item.total')?.textContent).toContain('Total:');
    expect(doc.querySelector('.subtotal-container')?.nextElementSibling?.className).toBe('heavy-rule');
  });

  test('lines that are zero are left out; 10.5% of 2.000 is $ 210,00', () => {
    const doc = render({
      ...order,
      discount: 0,
      listAppliedValue: null,
      appliedOffersAmount: 0,
      shippingPrice: 0,
      amountWithoutTaxes: 2000,
      taxes: [{ type: 'IVA', percentage: 10.5 }],
      paymentMethods: [],
    });
    expect(totalsLines(doc).map(([label]) => label)).toEqual(['Subtotal:', 'IVA (10.5%):', 'Total:']);
    expect(totalsLines(doc)[1][1]).toBe('$ 210,00');
  });

  test('a delivery address without observation shows one line; observations alone show no box', () => {
    const withAddress = render({ ...order, observations: [] });
    expect(withAddress.querySelector('.observaciones')?.children).toHaveLength(1);
    const withoutAddress = render({ ...order, orders_shipping_addresses: [] });
    expect(withoutAddress.querySelector('.observaciones')).toBeNull();
    expect(withoutAddress.body.textContent).not.toContain('Tocar timbre');
  });

  test('markup anywhere in the order is text', () => {
    const hostile: SalesOrder = {
      ...order,
      id: HOSTILE,
      rel_buyer: { name: HOSTILE },
      observations: [{ message: HOSTILE }],
      taxes: [{ type: HOSTILE, percentage: 1 }],
    };
    const doc = parseDocument(SalesOrderDocument(buildSalesOrderInput(hostile, HOSTILE, { name: HOSTILE }), builtAt));
    expectSafeFrame(doc, 'Orden de Venta');
    expect(labelledValue(doc, 'Observaciones')).toBe(HOSTILE.replace(/\s+/g, ' '));
    expect(doc.querySelector('.nombre-local')?.textContent).toBe(HOSTILE);
  });
});

describe('kilos of an order', () => {
  test.each([
    ['500g sold 3 times and 250 g loose', [coffee('500g', 3)], [{ quantity: 250, unitType: 'g' }], 1.75],
    ['the same variant written 500G adds nothing', [coffee('500G', 3)], [], 0],
    ['a variant that is no option of the master-data attribute', [coffee('750g', 2)], [], 0],
    ['a product without attributes', [{ quantity: 2, combinationString: '1kg' }], [], 0],
    ['loose kilos and litres', [], [{ quantity: 1.5, unitType: 'kg' }, { quantity: 2, unitType: 'lts' }], 1.5],
    ['float noise is rounded to the gram', [], [{ quantity: 0.1, unitType: 'kg' }, { quantity: 0.2, unitType: 'kg' }], 0.3],
  ])('%s', (_, items, loose, kilos) => {
    expect(orderKilos({ order_items: items, loose_order_items: loose })).toBe(kilos);
  });

  test('no weight, no "Total kilos" line', () => {
    const doc = render({ ...order, order_items: [], loose_order_items: [] });
    expect(labelledValue(doc, 'Total kilos')).toBeUndefined();
  });
});
