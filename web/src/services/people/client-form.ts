// The client form: its values, checks and the bodies of the create and edit
// calls. Shared by the client screens and the sales wizard's
// "Crear cliente nuevo" dialog.

import { z } from 'zod';
import { emailPattern, invalidEmailMessage } from '@/lib/email';
import { taxConditionCodes, taxConditions } from '@/lib/enums';
import type { FormAddress } from '@/lib/maps/place-address';
import type { PhoneEntry } from '@/lib/phone-list';
import { buyerTypeOf, type Buyer, type BuyerType } from './buyer';

export type IdentificationType = 'dni' | 'cuit' | 'cuil' | 'passport';

export type ClientFormValues = {
  name: string;
  lastName: string;
  email: string;
  password: string;
  avatar: File | string | null;
  identificationType: IdentificationType;
  identificationNumber: string;
  buyerType: BuyerType;
  isActive: boolean;
  enableEcommerceAccess: boolean;
  address: FormAddress[];
  taxCondition: string;
  phones: PhoneEntry[];
};

export const clientFormDefaults: ClientFormValues = {
  name: '',
  lastName: '',
  email: '',
  password: '',
  avatar: null,
  identificationType: 'dni',
  identificationNumber: '',
  buyerType: 'retail',
  isActive: true,
  enableEcommerceAccess: false,
  address: [],
  taxCondition: 'CONSUMIDOR_FINAL',
  phones: [],
};

export const requiredMessage = 'Este campo es requerido';
export const passwordLengthMessage = 'La contraseña debe tener al menos 8 caracteres';
export const addressRequiredMessage = 'Debe agregar al menos una dirección';

const finalConsumerOnly = (type: string) => type === 'dni' || type === 'passport';

/** DNI and passport are final consumers; the other documents start as "Monotributo". */
export function taxConditionPreset(identificationType: string): string {
  return finalConsumerOnly(identificationType) ? 'CONSUMIDOR_FINAL' : 'MONOTRIBUTO';
}

export function taxConditionChoices(identificationType: string): { value: string; label: string }[] {
  const all = taxConditions.map((entry) => ({ value: taxConditionCodes[entry.value as keyof typeof taxConditionCodes], label: entry.label }));
  return finalConsumerOnly(identificationType) ? all.filter((entry) => entry.value === 'CONSUMIDOR_FINAL') : all;
}

/** Creating: a wholesaler or a client with store access is asked for a password. */
export function creationNeedsPassword(values: Pick<ClientFormValues, 'buyerType' | 'enableEcommerceAccess'>): boolean {
  return values.buyerType === 'wholesaler' || values.enableEcommerceAccess;
}

const addressSchema = z.object({
  id: z.string().optional(),
  street: z.string().trim().min(1, requiredMessage),
  streetNumber: z.string().trim().min(1, requiredMessage),
  postalCode: z.string().trim().min(1, requiredMessage),
  city: z.string().trim().min(1, requiredMessage),
  state: z.string().trim().min(1, requiredMessage),
  country: z.string().trim().min(1, requiredMessage),
  uf: z.string(),
});

const baseSchema = z.object({
  name: z.string().trim().min(1, requiredMessage),
  lastName: z.string().trim().min(1, requiredMessage),
  email: z.string(),
  password: z.string(),
  avatar: z.any(),
  identificationType: z.enum(['dni', 'cuit', 'cuil', 'passport']),
  identificationNumber: z.string(),
  buyerType: z.enum(['retail', 'wholesaler'], { message: requiredMessage }),
  isActive: z.boolean(),
  enableEcommerceAccess: z.boolean(),
  address: z.array(addressSchema).min(1, addressRequiredMessage),
  taxCondition: z.string().min(1, requiredMessage),
  phones: z.array(z.object({ phone: z.string().trim().min(1, requiredMessage), default: z.boolean() })),
});

function checkEmail(email: string, required: boolean, ctx: z.RefinementCtx) {
  const typed = email.trim();
  if (!typed) {
    if (required) ctx.addIssue({ code: 'custom', path: ['email'], message: requiredMessage });
    return;
  }
  if (!emailPattern.test(typed)) ctx.addIssue({ code: 'custom', path: ['email'], message: invalidEmailMessage });
}

export const createClientSchema = baseSchema.superRefine((values, ctx) => {
  checkEmail(values.email, values.enableEcommerceAccess, ctx);
  if (!creationNeedsPassword(values)) return;
  if (!values.password) ctx.addIssue({ code: 'custom', path: ['password'], message: requiredMessage });
  else if (values.password.length < 8) ctx.addIssue({ code: 'custom', path: ['password'], message: passwordLengthMessage });
});

/** Editing: the e-mail is always required; a password only when a retail client becomes a wholesaler. */
export function editClientSchema(originalBuyerType: BuyerType) {
  return baseSchema.superRefine((values, ctx) => {
    checkEmail(values.email, true, ctx);
    if (values.buyerType !== 'wholesaler') return;
    if (!values.password) {
      if (originalBuyerType === 'retail') ctx.addIssue({ code: 'custom', path: ['password'], message: requiredMessage });
    } else if (values.password.length < 8) {
      ctx.addIssue({ code: 'custom', path: ['password'], message: passwordLengthMessage });
    }
  });
}

/** "Agregar cliente" waits for the essentials before it can be pressed. */
export function canSubmitCreation(values: ClientFormValues): boolean {
  if (!values.name.trim() || !values.lastName.trim() || values.address.length === 0) return false;
  if (values.enableEcommerceAccess && (!values.email.trim() || !values.password)) return false;
  return !(values.buyerType === 'wholesaler' && !values.password);
}

export function canSubmitEdit(values: ClientFormValues, originalBuyerType: BuyerType): boolean {
  if (!values.name.trim() || !values.lastName.trim() || !values.email.trim() || values.address.length === 0) return false;
  return !(values.buyerType === 'wholesaler' && originalBuyerType === 'retail' && !values.password);
}

const addressBody = (list: readonly FormAddress[]) =>
  list.length ? list.map(({ street, streetNumber, postalCode, city, state, country }) => ({ street, streetNumber, postalCode, city, state, country })) : null;

const phonesBody = (phones: readonly PhoneEntry[]) => (phones.length ? { phones: phones.map((entry) => ({ default: entry.default, phone: entry.phone })) } : {});

export type ClientRequest = { path: '/people/buyers' | '/auth/local/signup'; body: Record<string, unknown> };

/** Store access signs the client up with e-mail and password; otherwise a client without a password. */
export function creationRequest(values: ClientFormValues, businessId: string, avatar: string | null): ClientRequest {
  const body: Record<string, unknown> = {
    address: addressBody(values.address),
    avatar,
    businessId,
    buyerType: values.buyerType,
    identificationNumber: values.identificationNumber.trim(),
    identificationType: values.identificationType,
    lastName: values.lastName.trim(),
    name: values.name.trim(),
    taxCondition: values.taxCondition,
    type: 'buyer',
    ...phonesBody(values.phones),
  };
  if (values.enableEcommerceAccess) return { path: '/auth/local/signup', body: { ...body, email: values.email.trim(), password: values.password } };
  if (values.email.trim()) body.email = values.email.trim();
  return { path: '/people/buyers', body };
}

/** The edit: the avatar only when it changed, the password only when typed for a wholesaler. */
export function editBody(values: ClientFormValues, avatar: { changed: boolean; path: string | null }): Record<string, unknown> {
  return {
    name: values.name.trim(),
    lastName: values.lastName.trim(),
    email: values.email.trim(),
    ...(avatar.changed ? { avatar: avatar.path } : {}),
    ...(values.password && values.buyerType === 'wholesaler' ? { password: values.password } : {}),
    buyerType: values.buyerType,
    identificationType: values.identificationType,
    identificationNumber: values.identificationNumber.trim(),
    address: addressBody(values.address),
    taxCondition: values.taxCondition,
    ...phonesBody(values.phones),
  };
}

const identificationTypeOf = (text: string | null): IdentificationType =>
  text === 'cuit' || text === 'cuil' || text === 'passport' ? text : 'dni';

/**
 * The stored tax condition when the document allows it, else the preset: an
 * edit that only changes a telephone must not turn a "Responsable Inscripto"
 * into a "Monotributo" (its invoices would change kind).
 */
function storedTaxCondition(stored: string | null, identificationType: IdentificationType): string {
  return taxConditionChoices(identificationType).some((entry) => entry.value === stored) ? (stored as string) : taxConditionPreset(identificationType);
}

/** The edit form's starting values from the client as the list read it. */
export function editValues(buyer: Buyer): ClientFormValues {
  const identificationType = identificationTypeOf(buyer.identificationType);
  return {
    ...clientFormDefaults,
    name: buyer.name ?? '',
    lastName: buyer.lastName ?? '',
    email: buyer.email ?? '',
    avatar: buyer.avatar ?? null,
    identificationType,
    identificationNumber: buyer.identificationNumber ?? '',
    buyerType: buyerTypeOf(buyer),
    isActive: buyer.rel_user?.isActive ?? true,
    address: (buyer.buyers_addresses ?? []).map((entry) => ({
      id: entry.id,
      street: entry.street ?? '',
      streetNumber: entry.streetNumber ?? '',
      postalCode: entry.postalCode ?? '',
      city: entry.city ?? '',
      state: entry.state ?? '',
      country: entry.country ?? '',
      uf: entry.uf ?? '',
    })),
    taxCondition: storedTaxCondition(buyer.taxCondition, identificationType),
    phones: (buyer.buyers_phones ?? []).map((entry) => ({ phone: entry.phone, default: Boolean(entry.default) })),
  };
}
