// The supplier rows as the tables hold them: a supplier with its contacts and
// discounts, shared by the seed and the supplier calls.

export const address = (street, streetNumber, postalCode, city, state) => ({ street, streetNumber, postalCode, city, state, country: 'Argentina' });

export function contact(id, supplierId, name, role, phone, email, notes, isPrimary, at) {
  return { id, supplierId, name, role, phone, email, notes, isPrimary, createdAt: at, updatedAt: at };
}

export function discount(id, businessId, supplierId, name, rate, at) {
  return { id, businessId, supplierId, name, rate, createdAt: at, updatedAt: at };
}

export function supplierRow(id, businessId, name, at, fields = {}) {
  return {
    id,
    businessId,
    name,
    email: null,
    phone: null,
    taxId: null,
    address: null,
    isActive: true,
    deleted: false,
    deletedAt: null,
    createdAt: at,
    updatedAt: at,
    referenceContact: {},
    supplier_discounts: [],
    supplier_contacts: [],
    rel_purchases: [],
    rel_purchases_initial_debts: [],
    bigSupplierId: null,
    isBigSupplier: false,
    rel_big_supplier_businesses: [],
    ...fields,
  };
}
