import { orderTicketRecords, quickSaleTicketRecords } from './sale-ticket-records';
import { buildTicketHtml } from './ticket-html';

const now = new Date(2026, 0, 2, 18, 30);
const context = {
  businessName: 'Almacén Sur',
  warehouse: { address: { street: 'Mitre', streetNumber: '55', city: 'Rosario' } },
  user: { name: 'Ana', lastName: null },
  now,
};

describe('receipt records of a sale', () => {
  it('fills both records from an order', () => {
    const { ticketData, htmlData } = orderTicketRecords(
      {
        id: 'OV-7',
        order_items: [
          { quantity: 3, basePrice: 0.1, finalPrice: '0,30', rel_product: { title: 'Chicle' } },
          { quantity: 1, basePrice: 1000, finalPrice: 900, rel_product: null },
        ],
        loose_order_items: [{ quantity: 0.5, unitType: null, finalPrice: 1200, rel_product: { title: '' } }],
        discount: 100,
        appliedCouponsAmount: 0,
        total: 2100.3,
        paymentMethods: [{ checkoutFeeName: 'Efectivo' }],
        rel_buyer: { name: 'Juan', lastName: 'Gómez' },
      },
      context,
    );
    expect(ticketData).toEqual({
      businessName: 'Almacén Sur',
      localAddress: 'Mitre 55, Rosario',
      sellerName: 'Ana',
      buyerName: 'Juan Gómez',
      products: [
        { name: 'Chicle', quantity: 3, price: 0.3 },
        { name: 'Producto', quantity: 1, price: 900 },
      ],
      looseProducts: [{ name: 'Producto suelto', quantity: 0.5, unitType: '', price: 1200 }],
      subtotal: 1000.3,
      discounts: 100,
      total: 2100.3,
      paymentMethods: [{ name: 'Efectivo' }],
      date: '02/01/2026 18:30',
      orderId: 'OV-7',
    });
    expect(htmlData).toMatchObject({ localAddress: 'Mitre 55, Rosario', buyerName: 'Juan Gómez', subtotal: 1000.3, discounts: 100 });
    expect(buildTicketHtml(htmlData, now)).toContain('Producto suelto');
  });

  it('fills both records from a quick-sale tab, without buyer or order id', () => {
    const { ticketData, htmlData } = quickSaleTicketRecords(
      {
        orderItems: [
          { quantity: 2, basePrice: 1500, finalPrice: 2700, product: { title: 'Coca', product: { title: 'Coca Cola 2.25L' } } },
          { quantity: 1, basePrice: 500, finalPrice: 500, product: { title: 'Agua' } },
        ],
        looseOrderItems: [],
        appliedCoupons: [{ code: 'HOLA' }],
        appliedCouponsAmount: 200,
        appliedOffersAmount: 0,
        totalItemsAmount: 3500,
        total: 3000,
        paymentMethods: [{ checkoutFeeName: 'QR' }],
      },
      { ...context, businessName: null, warehouse: null },
    );
    expect(ticketData.businessName).toBe('Negocio');
    expect(ticketData).not.toHaveProperty('buyerName');
    expect(ticketData).not.toHaveProperty('orderId');
    expect(ticketData).not.toHaveProperty('localAddress');
    expect(ticketData).not.toHaveProperty('appliedOffersAmount');
    expect(ticketData.products.map((p) => p.name)).toEqual(['Coca Cola 2.25L', 'Agua']);
    expect(ticketData).toMatchObject({ subtotal: 3500, discounts: 300, appliedCouponsAmount: 200, total: 3000 });
    expect(htmlData).toMatchObject({ localAddress: '', discounts: 300, appliedCoupons: [{ code: 'HOLA' }] });
  });
});
