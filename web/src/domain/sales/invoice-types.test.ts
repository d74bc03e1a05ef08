import { describe, expect, it } from 'vitest';
import { invoiceDataMissing, invoiceTypeFor, invoiceTypeOptions, shopMayInvoice } from './invoice-types';

describe('invoice types', () => {
  it.each([
    ['RESPONSABLE_INSCRIPTO', 'MONOTRIBUTO', 1],
    ['RESPONSABLE_INSCRIPTO', 'RESPONSABLE_INSCRIPTO', 1],
    ['RESPONSABLE_INSCRIPTO', 'CONSUMIDOR_FINAL', 6],
    ['RESPONSABLE_INSCRIPTO', 'EXENTO', 6],
    ['RESPONSABLE_INSCRIPTO', undefined, 6],
    ['MONOTRIBUTO', 'RESPONSABLE_INSCRIPTO', 11],
    ['MONOTRIBUTO', 'CONSUMIDOR_FINAL', 11],
    ['EXENTO', 'CONSUMIDOR_FINAL', -1],
    [undefined, 'MONOTRIBUTO', -1],
  ])('a %s business invoicing a %s buyer gets %i', (business, buyer, expected) => {
    expect(invoiceTypeFor(business, buyer)).toBe(expected);
  });

  it.each([
    ['MONOTRIBUTO', ['Selecciona un tipo de factura...', 'C']],
    ['RESPONSABLE_INSCRIPTO', ['Selecciona un tipo de factura...', 'A', 'B']],
    ['EXENTO', ['Selecciona un tipo de factura...']],
  ])('a %s business is offered %j', (business, labels) => {
    expect(invoiceTypeOptions(business).map((option) => option.label)).toEqual(labels);
  });

  const complete = { invoiceType: 6, taxCondition: 'CONSUMIDOR_FINAL', identificationType: 'dni', identificationNumber: '30111222', fullName: 'Ana Pérez', address: { street: 'Corrientes', city: '' } };

  it.each([
    ['complete data', {}, false, false],
    ['the placeholder type', { invoiceType: -1 }, true, true],
    ['no type', { invoiceType: '' }, true, true],
    ['no document number', { identificationNumber: ' ' }, true, true],
    ['no full name', { fullName: '' }, false, true],
    ['an address without fields', { address: { street: '', city: '' } }, false, true],
    ['no address chosen', { address: -1 }, false, true],
  ])('%s: missing %s, with name and address %s', (_, change, missing, missingWithAll) => {
    const info = { ...complete, ...change };
    expect(invoiceDataMissing(info)).toBe(missing);
    expect(invoiceDataMissing(info, { withNameAndAddress: true })).toBe(missingWithAll);
  });

  it.each([
    ['wh-centro', true],
    ['wh-palermo', false],
    [null, false],
  ])('the shop %s may invoice: %s', (warehouseId, expected) => {
    expect(shopMayInvoice([{ warehouseId: 'wh-centro' }], warehouseId)).toBe(expected);
  });
});
