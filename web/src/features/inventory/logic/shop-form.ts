// The shop form: a name, a telephone and an address whose street and postal
// code are required; and the bodies of the create and edit calls.

import { z } from 'zod';
import { emptyFormAddress, type FormAddress } from '@/lib/maps/place-address';
import type { ShopRecord } from '@/services/catalog/warehouses';

export const shopSchema = z.object({
  name: z.string().trim().min(1, 'Este campo es requerido'),
  phone: z.string(),
  address: z
    .object({ street: z.string(), streetNumber: z.string(), postalCode: z.string(), city: z.string(), state: z.string(), country: z.string(), uf: z.string(), id: z.string().optional() })
    .superRefine((address, context) => {
      if (!address.street.trim()) context.addIssue({ code: 'custom', path: ['street'], message: 'La dirección es obligatoria' });
      else if (!address.postalCode.trim()) context.addIssue({ code: 'custom', path: ['postalCode'], message: 'El código postal es obligatorio' });
    }),
});

export type ShopFormValues = z.infer<typeof shopSchema>;

/** What the footer says is still missing, or undefined when the form may be sent. */
export function shopFormMissing(values: ShopFormValues): string | undefined {
  if (!values.address.street.trim()) return 'La dirección es requerida';
  if (!values.address.postalCode.trim()) return 'El código postal es requerido';
  return undefined;
}

export function shopFormValues(shop?: ShopRecord | null): ShopFormValues {
  const stored = shop?.address && typeof shop.address === 'object' ? shop.address : {};
  const address = Object.fromEntries(Object.keys(emptyFormAddress).map((key) => [key, String((stored as Record<string, unknown>)[key] ?? '')])) as FormAddress;
  return { name: shop?.name ?? '', phone: shop?.phone ?? '', address: { ...emptyFormAddress, ...address } };
}

const addressBody = (address: FormAddress) => {
  if (!address.street.trim()) return {};
  const { street, streetNumber, postalCode, city, state, country, uf } = address;
  return { address: { street, streetNumber, postalCode, city, state, country, uf } };
};

export function createShopBody(values: ShopFormValues, businessId: string) {
  return { name: values.name.trim(), phone: values.phone.trim(), ...addressBody(values.address), businessId };
}

export function editShopBody(values: ShopFormValues, shop: ShopRecord) {
  return { id: shop.id, name: values.name.trim(), phone: values.phone.trim(), ...addressBody(values.address), isEcommerceActive: Boolean(shop.isEcommerceActive) };
}

/** The list's search: name, telephone and address text, any letter case. */
export function shopMatches(shop: ShopRecord, text: string): boolean {
  const wanted = text.trim().toLowerCase();
  if (!wanted) return true;
  const address = shop.address && typeof shop.address === 'object' ? Object.values(shop.address).filter(Boolean).join(' ') : (shop.address ?? '');
  return [shop.name, shop.phone ?? '', address].some((part) => part.toLowerCase().includes(wanted));
}
