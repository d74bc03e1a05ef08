import { describe, expect, it } from 'vitest';
import { emptySupplierValues, markPrincipal, readDiscountRate, saveContact, supplierErrors, supplierPayload, type ContactValue, type SupplierFormValues } from './supplier-form';

const filled: SupplierFormValues = {
  ...emptySupplierValues('biz'),
  name: 'Distribuidora Norte',
  email: 'ventas@norte.com.ar',
  taxId: '30-70000001-1',
  street: 'Av. San Martín',
  streetNumber: '2450',
  postalCode: '1416',
  city: 'CABA',
  state: 'Buenos Aires',
  country: 'Argentina',
};
const contact = (id: string, fields: Partial<ContactValue> = {}): ContactValue => ({ id, name: id, role: '', phone: '', email: '', notes: '', isPrimary: false, ...fields });

describe('the supplier checks', () => {
  it('refuses a street without postal code with its own text, and nothing is missing once it is there', () => {
    expect(supplierErrors({ ...filled, postalCode: '' })).toEqual({ postalCode: 'El código postal es obligatorio' });
    expect(supplierErrors(filled)).toEqual({});
    expect(supplierErrors({ ...filled, email: 'ventas@norte' }).email).toBe('El email no es válido');
  });

  it.each([
    ['150', { error: 'El descuento no puede ser menor a 0 ni mayor a 100' }],
    ['-1', { error: 'El descuento no puede ser menor a 0 ni mayor a 100' }],
    ['0', { rate: 0 }],
    ['100', { rate: 100 }],
    ['2,5', { rate: 2.5 }],
    ['2.5', { rate: 2.5 }],
    ['abc', { error: 'El descuento debe ser un número' }],
    ['', { error: 'Este campo es requerido' }],
  ])('reads the discount %j as %j', (text, expected) => {
    expect(readDiscountRate(text)).toEqual(expected);
  });
});

describe('the contacts', () => {
  it('keeps at most one principal: a second one clears the first', () => {
    const first = saveContact([], { ...contact('x', { isPrimary: true }), id: undefined });
    expect(first[0].id).toMatch(/^tmp-/);
    const both = saveContact(first, { ...contact('y', { isPrimary: true }), id: undefined });
    expect(both.map((entry) => entry.isPrimary)).toEqual([false, true]);
    expect(markPrincipal(both, first[0].id).map((entry) => entry.isPrimary)).toEqual([true, false]);
  });
});

describe('the supplier payload', () => {
  it('creates with businessId, the address and the discounts, and no reference data or contacts keys when empty', () => {
    expect(supplierPayload({ ...filled, discounts: [{ id: 'd', discountName: 'Pronto pago', discount: 10 }] }, { kind: 'create' })).toEqual({
      businessId: 'biz',
      name: 'Distribuidora Norte',
      email: 'ventas@norte.com.ar',
      address: { street: 'Av. San Martín', streetNumber: '2450', postalCode: '1416', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' },
      taxId: '30-70000001-1',
      isActive: true,
      phone: '',
      discounts: [{ name: 'Pronto pago', rate: 10 }],
    });
  });

  it('sends no address key without a street', () => {
    expect(supplierPayload({ ...filled, street: '' }, { kind: 'create' })).not.toHaveProperty('address');
  });

  it('on edit, sends ids only for stored contacts (never a temporary one), empty fields as null, and the reference data', () => {
    const values = { ...filled, referenceContact: { Horario: '8 a 16' }, contacts: [contact('con-1', { role: 'Vendedora' }), contact('tmp-2'), contact('con-gone')] };
    const body = supplierPayload(values, { kind: 'edit', storedContactIds: new Set(['con-1', 'tmp-2']) });
    expect(body).not.toHaveProperty('businessId');
    expect(body.referenceContact).toEqual({ Horario: '8 a 16' });
    expect(body.contacts).toEqual([
      { id: 'con-1', name: 'con-1', role: 'Vendedora', phone: null, email: null, notes: null, isPrimary: false },
      { name: 'tmp-2', role: null, phone: null, email: null, notes: null, isPrimary: false },
      { name: 'con-gone', role: null, phone: null, email: null, notes: null, isPrimary: false },
    ]);
  });
});
