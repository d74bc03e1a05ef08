// Sales orders (`sales_orders`), started with demo orders of the demo clients
// so their debts show: Ana owes an unpaid order, Jorge's only debt is a
// cancelled order (so he owes nothing), the club pays an order in parts.
// The order screens extend this module with their calls; the stored orders
// (`orders_orders`) of the order screens live in sales-orders.mjs.

export { addOrderRoutes, seedOrderReservations, seedOrders, seedShippingMethods } from './sales-orders.mjs';

export function seedSalesOrders(businessId, at) {
  const order = (id, buyerId, fields) => ({
    id,
    businessId,
    buyerId,
    warehouseId: 'wh-centro',
    salesChannel: 'pos',
    status: 'completed',
    paymentStatus: 'pending',
    shippingStatus: 'delivered',
    createdAt: at(12, 15),
    updatedAt: at(12, 15),
    ...fields,
  });
  return [
    order('ord-1001', 'buy-ana', { totalAmount: 1500.5, currentRemainingAmount: 1500.5 }),
    order('ord-1002', 'buy-jorge', { status: 'cancelled', totalAmount: 800, currentRemainingAmount: 800, createdAt: at(11, 12) }),
    order('ord-1003', 'buy-lucia', { paymentStatus: 'paid', totalAmount: 3200, currentRemainingAmount: 0, createdAt: at(10, 17) }),
    order('ord-1004', 'buy-club', { paymentStatus: 'partially-paid', totalAmount: 12000, currentRemainingAmount: 4250, createdAt: at(9, 11) }),
    order('ord-1005', 'buy-club', { totalAmount: 2380.75, currentRemainingAmount: 2380.75, createdAt: at(13, 16) }),
  ];
}
