// The certificate form of the invoicing set-up: CUIT, fiscal key, condition
// and the business address. The key is only ever held here while typed.

import type { FormAddress } from '@/lib/maps/place-address';

export type CertificateForm = { taxId: string; password: string; taxCondition: string; address: FormAddress };
export type CertificateErrors = Partial<Record<'taxId' | 'password' | 'taxCondition' | 'address', string>>;

/** The conditions a business may invoice under (never "CONSUMIDOR_FINAL"). */
export const businessTaxConditions = [
  { value: 'MONOTRIBUTO', label: 'Monotributo' },
  { value: 'RESPONSABLE_INSCRIPTO', label: 'IVA Responsable Inscripto' },
  { value: 'EXENTO', label: 'IVA Exento' },
];

export function cuitError(text: string): string | undefined {
  const cuit = text.trim();
  if (!cuit) return 'El CUIT es obligatorio';
  if (!/^\d+$/.test(cuit)) return 'Ingrese solo números';
  if (cuit.length !== 11) return 'El CUIT debe tener 11 dígitos';
  return undefined;
}

/** A picked address has its street, number, postal code and city. */
export const addressComplete = (address: FormAddress) => [address.street, address.streetNumber, address.postalCode, address.city].every((part) => part.trim() !== '');

export function certificateErrors(form: CertificateForm): CertificateErrors {
  const errors: CertificateErrors = {};
  const cuit = cuitError(form.taxId);
  if (cuit) errors.taxId = cuit;
  if (!form.password.trim()) errors.password = 'La clave fiscal es obligatoria';
  if (!form.taxCondition) errors.taxCondition = 'La condición es obligatoria';
  if (!addressComplete(form.address)) errors.address = 'La dirección es obligatoria';
  return errors;
}

/** The request's body: CUIT and key trimmed, the address as the back office takes it. */
export function certificateBody(form: CertificateForm) {
  const { id: _id, ...address } = form.address;
  return { taxId: form.taxId.trim(), password: form.password.trim(), taxCondition: form.taxCondition, address };
}
