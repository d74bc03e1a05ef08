// The supplier form: its values, the checks before sending, and the payload
// the back office takes (each key only where it belongs).

import { isEmail, invalidEmailMessage } from '@/lib/email';
import { readPercent } from '@/lib/format/percent';
import { textsRecord } from '@/lib/format/text';
import type { Supplier } from '@/services/catalog/catalog-lists';

export type DiscountValue = { id: string; discountName: string; discount: number };
export type ContactValue = { id: string; name: string; role: string; phone: string; email: string; notes: string; isPrimary: boolean };

export type SupplierFormValues = {
  name: string;
  email: string;
  businessId: string;
  street: string;
  streetNumber: string;
  postalCode: string;
  city: string;
  state: string;
  country: string;
  taxId: string;
  isActive: boolean;
  phone: string;
  discounts: DiscountValue[];
  referenceContact: Record<string, string>;
  contacts: ContactValue[];
};

export const required = 'Este campo es requerido';
export const postalCodeMissing = 'El código postal es obligatorio';
export const temporaryIdPrefix = 'tmp-';

export const newId = () => globalThis.crypto.randomUUID();

export function emptySupplierValues(businessId: string): SupplierFormValues {
  return { name: '', email: '', businessId, street: '', streetNumber: '', postalCode: '', city: '', state: '', country: '', taxId: '', isActive: true, phone: '', discounts: [], referenceContact: {}, contacts: [] };
}

const textOf = (value: unknown) => (typeof value === 'string' ? value : value == null ? '' : String(value));

/** The edit form's start: the stored supplier, missing texts empty. */
export function supplierValuesOf(supplier: Supplier, businessId: string): SupplierFormValues {
  const address = supplier.address ?? {};
  return {
    name: textOf(supplier.name),
    email: textOf(supplier.email),
    businessId: supplier.businessId ?? businessId,
    street: textOf(address.street),
    streetNumber: textOf(address.streetNumber),
    postalCode: textOf(address.postalCode),
    city: textOf(address.city),
    state: textOf(address.state),
    country: textOf(address.country),
    taxId: textOf(supplier.taxId),
    isActive: supplier.isActive !== false,
    phone: textOf(supplier.phone),
    discounts: (supplier.supplier_discounts ?? []).map((entry) => ({ id: entry.id, discountName: entry.name, discount: Number(entry.rate) })),
    referenceContact: textsRecord(supplier.referenceContact),
    contacts: (supplier.supplier_contacts ?? []).map((entry) => ({
      id: entry.id,
      name: textOf(entry.name),
      role: textOf(entry.role),
      phone: textOf(entry.phone),
      email: textOf(entry.email),
      notes: textOf(entry.notes),
      isPrimary: entry.isPrimary === true,
    })),
  };
}

export type SupplierErrors = Partial<Record<'name' | 'email' | 'street' | 'streetNumber' | 'postalCode' | 'taxId' | 'discounts' | 'contacts', string>>;

/** What stops the form from being sent, by field; empty when it may go. */
export function supplierErrors(values: SupplierFormValues): SupplierErrors {
  const errors: SupplierErrors = {};
  const blank = (text: string) => text.trim() === '';
  if (blank(values.name)) errors.name = required;
  if (blank(values.email)) errors.email = required;
  else if (!isEmail(values.email.trim())) errors.email = invalidEmailMessage;
  if (blank(values.street)) errors.street = required;
  if (blank(values.streetNumber)) errors.streetNumber = required;
  if (blank(values.postalCode)) errors.postalCode = blank(values.street) ? required : postalCodeMissing;
  if (blank(values.taxId)) errors.taxId = required;
  for (const entry of values.discounts) {
    if (blank(entry.discountName)) errors.discounts = required;
    else if (!(entry.discount >= 0)) errors.discounts = 'El descuento no puede ser menor a 0';
    else if (!(entry.discount <= 100)) errors.discounts = 'El descuento no puede ser mayor a 100';
  }
  for (const entry of values.contacts) {
    if (blank(entry.name)) errors.contacts = 'El nombre es requerido';
    else if (contactEmailError(entry.email)) errors.contacts = invalidEmailMessage;
  }
  return errors;
}

export function contactEmailError(email: string): string | undefined {
  return email.trim() === '' || isEmail(email.trim()) ? undefined : invalidEmailMessage;
}

/** A typed discount rate, or the reason it is refused. */
export function readDiscountRate(text: string): { rate: number } | { error: string } {
  if (text.trim() === '') return { error: required };
  const rate = readPercent(text);
  if (rate === undefined) return { error: 'El descuento debe ser un número' };
  if (rate < 0 || rate > 100) return { error: 'El descuento no puede ser menor a 0 ni mayor a 100' };
  return { rate };
}

/** Saves a contact (a new one gets a temporary id); a principal one clears the mark of all others. */
export function saveContact(contacts: readonly ContactValue[], contact: Omit<ContactValue, 'id'> & { id?: string }): ContactValue[] {
  const saved: ContactValue = { ...contact, id: contact.id ?? `${temporaryIdPrefix}${newId()}` };
  const exists = contacts.some((entry) => entry.id === saved.id);
  const list = exists ? contacts.map((entry) => (entry.id === saved.id ? saved : entry)) : [...contacts, saved];
  return saved.isPrimary ? list.map((entry) => ({ ...entry, isPrimary: entry.id === saved.id })) : list;
}

export function markPrincipal(contacts: readonly ContactValue[], id: string): ContactValue[] {
  return contacts.map((entry) => ({ ...entry, isPrimary: entry.id === id }));
}

const orNull = (text: string) => (text.trim() === '' ? null : text.trim());

export type SupplierPayloadMode = { kind: 'create' } | { kind: 'edit'; storedContactIds: ReadonlySet<string> };

/** The body of the create (with businessId) or edit call. */
export function supplierPayload(values: SupplierFormValues, mode: SupplierPayloadMode) {
  const hasStreet = values.street.trim() !== '';
  const hasReference = Object.keys(values.referenceContact).length > 0;
  const contacts = values.contacts.map((entry) => ({
    ...(mode.kind === 'edit' && mode.storedContactIds.has(entry.id) && !entry.id.startsWith(temporaryIdPrefix) ? { id: entry.id } : {}),
    name: orNull(entry.name),
    role: orNull(entry.role),
    phone: orNull(entry.phone),
    email: orNull(entry.email),
    notes: orNull(entry.notes),
    isPrimary: entry.isPrimary,
  }));
  return {
    ...(mode.kind === 'create' ? { businessId: values.businessId } : {}),
    name: values.name.trim(),
    email: values.email.trim(),
    ...(hasStreet
      ? { address: { street: values.street, streetNumber: values.streetNumber, postalCode: values.postalCode, city: values.city, state: values.state, country: values.country } }
      : {}),
    taxId: values.taxId.trim(),
    isActive: values.isActive,
    phone: values.phone,
    discounts: values.discounts.map((entry) => ({ name: entry.discountName, rate: entry.discount })),
    ...(hasReference ? { referenceContact: values.referenceContact } : {}),
    ...(mode.kind === 'edit' || contacts.length > 0 ? { contacts } : {}),
  };
}
