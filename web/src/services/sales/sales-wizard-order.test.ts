import { describe, expect, it } from 'vitest';
import { countedLine } from '@/test/order-fixtures';
import { handOverReservation, salesWizardOrder } from './sales-wizard-order';

describe('handing a reservation over to the wizard', () => {
  it.each([
    ['with its remaining amount', { remainingAmount: '1500.00' }, 1500],
    ['without one: price less the deposit', { remainingAmount: null }, 1500],
  ])('starts a new order that charges it, %s', (_case, fields, finalPrice) => {
    salesWizardOrder.getState().addProduct(countedLine(100, 1));
    const buyer = { id: 'buy-ana', name: 'Ana', lastName: 'Pérez', identificationType: 'dni', identificationNumber: '30123456', taxCondition: null, buyers_addresses: [] };
    const path = handOverReservation({ id: 'rsv-1', warehouseId: 'wh-palermo', price: 2000, initialPayment: '500.00', buyer, ...fields });
    const order = salesWizardOrder.getState();
    expect(path).toBe('/ventas/crear?fromReservation=true');
    expect({ warehouseId: order.warehouseId, buyerId: order.buyerId, buyerType: order.buyerType, lines: order.orderItems.length }).toEqual({ warehouseId: 'wh-palermo', buyerId: 'buy-ana', buyerType: 'retail', lines: 0 });
    expect(order.buyerTaxInfo).toMatchObject({ fullName: 'Ana Pérez', taxCondition: 'CONSUMIDOR_FINAL', invoiceType: -1, address: -1 });
    expect(order.reservationOrderItems.map((line) => [line.id, line.finalPrice])).toEqual([['rsv-1', finalPrice]]);
  });
});
