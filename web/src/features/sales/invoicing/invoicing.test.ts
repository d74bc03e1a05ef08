import { describe, expect, it } from 'vitest';
import type { SalesOrder } from '@/services/sales/sales-order';
import { initialInvoiceData, invoiceDataComplete } from './invoice-data';
import { createInvoiceStore } from './invoice-store';
import { assignPointOfSale, rowsDiffer, startingRows } from './points-of-sale';
import { certificateBody, certificateErrors, cuitError } from './setup-form';

const shops = [{ id: 'a', name: 'A' }, { id: 'b', name: 'B' }, { id: 'c', name: 'C' }];
const numbers = (rows: { pointOfSaleId: number }[]) => rows.map((row) => row.pointOfSaleId);

describe('invoicing set-up', () => {
  it.each([
    ['2012345678', 'El CUIT debe tener 11 dígitos'],
    ['20-12345678-9', 'Ingrese solo números'],
    ['  ', 'El CUIT es obligatorio'],
    [' 20123456789 ', undefined],
  ])('CUIT %j', (cuit, error) => {
    expect(cuitError(cuit)).toBe(error);
  });

  it('asks for key, condition and a whole address, and trims what it sends', () => {
    const address = { street: 'Av. Corrientes', streetNumber: '1234', postalCode: '1043', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', uf: '' };
    expect(Object.keys(certificateErrors({ taxId: '20123456789', password: ' ', taxCondition: '', address: { ...address, streetNumber: '' } })).sort()).toEqual(['address', 'password', 'taxCondition']);
    expect(certificateBody({ taxId: ' 20123456789', password: ' clave ', taxCondition: 'MONOTRIBUTO', address: { ...address, id: 'x' } })).toEqual({ taxId: '20123456789', password: 'clave', taxCondition: 'MONOTRIBUTO', address });
  });

  it.each([
    ['three shops without saved numbers are proposed 1, 2, 3', [], shops, [1, 2, 3]],
    ['a saved list covering every shop is the start', [{ warehouseId: 'c', pointOfSaleId: 7 }, { warehouseId: 'a', pointOfSaleId: 5 }, { warehouseId: 'b', pointOfSaleId: 9 }], shops, [5, 9, 7]],
    ['a saved list missing a shop numbers all afresh', [{ warehouseId: 'a', pointOfSaleId: 5 }], shops, [1, 2, 3]],
    ['entries without a number count as missing', [{ warehouseId: 'a' }], shops.slice(0, 1), [1]],
  ])('%s', (_name, saved, list, expected) => {
    expect(numbers(startingRows(saved, list))).toEqual(expected);
  });

  it.each([
    ['the third shop takes 1: the first becomes 3', 'c', 1, [3, 2, 1]],
    ['a number nobody holds', 'b', 40, [1, 40, 3]],
    ['0 is refused', 'a', 0, [1, 2, 3]],
    ['past 99999 is refused', 'a', 100000, [1, 2, 3]],
    ['a fraction is refused', 'a', 2.5, [1, 2, 3]],
  ])('assigning: %s', (_name, shop, number, expected) => {
    expect(numbers(assignPointOfSale(startingRows([], shops), shop, number))).toEqual(expected);
  });

  it('accepts point of sale 3 for a lone shop, and tells a change from the saved rows', () => {
    const rows = assignPointOfSale(startingRows([], shops.slice(0, 1)), 'a', 3);
    expect(rows).toEqual([{ warehouseId: 'a', pointOfSaleId: 3 }]);
    expect(rowsDiffer(rows, [{ warehouseId: 'a', pointOfSaleId: 3 }])).toBe(false);
    expect(rowsDiffer(rows, [])).toBe(true);
  });
});

describe('invoice data and the selection', () => {
  const buyer = { id: 'b1', name: 'Ana', lastName: 'Pérez', identificationType: 'dni', identificationNumber: '30123456', taxCondition: null, buyer_addresses: [{ id: 'x', street: 'Rivadavia', streetNumber: '5100', postalCode: '1406', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' }] };
  const order = { rel_buyer: buyer, buyerTaxInfo: null, warehouseId: 'wh-1' } as unknown as SalesOrder;

  it('starts from the client and is complete only for a point of sale', () => {
    const data = initialInvoiceData(order, 'RESPONSABLE_INSCRIPTO');
    expect(data).toMatchObject({ fullName: 'Ana Pérez', invoiceType: 6, taxCondition: 'CONSUMIDOR_FINAL', identificationType: 'dni', identificationNumber: '30123456' });
    expect(data.address.street).toBe('Rivadavia');
    expect(invoiceDataComplete(data, order, [{ warehouseId: 'wh-1' }])).toBe(true);
    expect(invoiceDataComplete(data, order, [{ warehouseId: 'wh-2' }]), 'shop not a point of sale').toBe(false);
    expect(invoiceDataComplete({ ...data, address: { ...data.address, street: '', streetNumber: '', postalCode: '', city: '', state: '', country: '' } }, order, [{ warehouseId: 'wh-1' }])).toBe(false);
    expect(initialInvoiceData(order, 'EXENTO').invoiceType, 'an EXENTO business gets only the placeholder').toBe(-1);
    expect(initialInvoiceData({ ...order, rel_buyer: { ...buyer, buyer_addresses: [buyer.buyer_addresses[0], buyer.buyer_addresses[0]] } }, 'MONOTRIBUTO').address.street, 'several addresses: a choice').toBe('');
  });

  it('keeps a ticked entry as it was, and empties the selection on success', () => {
    const store = createInvoiceStore();
    const data = initialInvoiceData(order, 'MONOTRIBUTO');
    store.getState().addOrder({ orderId: 'o1', total: 100, buyerTaxInfo: data });
    data.fullName = 'Otra persona';
    expect(store.getState().orders[0].buyerTaxInfo.fullName).toBe('Ana Pérez');
    store.getState().addOrder({ orderId: 'o1', total: 100, buyerTaxInfo: data });
    expect(store.getState().orders).toEqual([]);
    store.getState().addOrder({ orderId: 'o2', total: 50, buyerTaxInfo: data });
    store.getState().setSuccess(true);
    expect(store.getState()).toMatchObject({ orders: [], success: true });
  });

  it('empties the selection on a failure, whose batch may be partly invoiced', () => {
    const store = createInvoiceStore();
    store.getState().addOrder({ orderId: 'o1', total: 100, buyerTaxInfo: initialInvoiceData(order, 'MONOTRIBUTO') });
    store.getState().setError('Error al crear la factura');
    expect(store.getState()).toMatchObject({ orders: [], success: false, error: { show: true, message: 'Error al crear la factura' } });
  });
});

describe('"Ver factura"', () => {
  it.each([
    ['https://facturas.example.com.ar/f/1.pdf', 'https://facturas.example.com.ar/f/1.pdf'],
    ['http://127.0.0.1:4010/zelv-core/api/v1/invoices/documents/ord-1.pdf', 'http://127.0.0.1:4010/zelv-core/api/v1/invoices/documents/ord-1.pdf'],
    ['http://facturas.example.com.ar/f/1.pdf', null],
    ['file:///etc/passwd', null],
    ['javascript:alert(1)', null],
    ['/relative/path.pdf', null],
    [null, null],
  ])('%s', async (path, expected) => {
    const { invoiceLink } = await import('./invoice-link');
    expect(invoiceLink(path)).toBe(expected);
  });
});
