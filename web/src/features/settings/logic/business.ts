// "Datos de Tienda": checks and the update body. An address is all or nothing:
// once any part is typed every part is required.

import { z } from 'zod';
import { textOf } from '@/lib/format/text';

export type BusinessAddress = { street: string; streetNumber: string; postalCode: string; city: string; state: string; country: string; uf: string };

export const emptyAddress: BusinessAddress = { street: '', streetNumber: '', postalCode: '', city: '', state: '', country: '', uf: '' };

const addressMessages: [keyof BusinessAddress, string][] = [
  ['street', 'La calle es requerida'],
  ['streetNumber', 'El número es requerido'],
  ['postalCode', 'El código postal es requerido'],
  ['city', 'La ciudad es requerida'],
  ['state', 'La provincia es requerida'],
  ['country', 'El país es requerido'],
];

export const businessSchema = z
  .object({
    name: z.string().trim().min(1, 'El nombre del negocio es requerido'),
    legalName: z.string(),
    businessEmail: z.string().refine((text) => text.trim() === '' || z.email().safeParse(text.trim()).success, 'El email no es válido'),
    phone: z.string(),
    address: z.object({ street: z.string(), streetNumber: z.string(), postalCode: z.string(), city: z.string(), state: z.string(), country: z.string(), uf: z.string() }),
  })
  .superRefine((values, context) => {
    const address = values.address;
    const started = addressMessages.some(([key]) => address[key].trim() !== '');
    if (!started) return;
    for (const [key, message] of addressMessages) {
      if (address[key].trim() === '') context.addIssue({ code: 'custom', message, path: ['address', key] });
    }
  });

export type BusinessValues = z.infer<typeof businessSchema>;

export type LoadedBusiness = {
  name?: string | null;
  logo?: string | null;
  businessEmail?: string | null;
  legalName?: string | null;
  phone?: string | null;
  address?: Partial<BusinessAddress> | null;
};

export type BusinessBody = { name: string; logo: string | null; businessEmail: string | null; legalName: string | null; phone: string | null; address?: BusinessAddress };

const orLoaded = (typed: string, loaded: string | null | undefined) => (typed.trim() ? typed.trim() : (loaded ?? null));

/** Each field's value, or the loaded one when it is left empty; the address only with a street. */
export function businessBody(values: BusinessValues, loaded: LoadedBusiness, logo?: string): BusinessBody {
  const body: BusinessBody = {
    name: orLoaded(values.name, loaded.name) ?? '',
    logo: logo ?? loaded.logo ?? null,
    businessEmail: orLoaded(values.businessEmail, loaded.businessEmail),
    legalName: orLoaded(values.legalName, loaded.legalName),
    phone: orLoaded(values.phone, loaded.phone),
  };
  if (values.address.street.trim()) {
    body.address = Object.fromEntries(Object.entries(values.address).map(([key, text]) => [key, text.trim()])) as BusinessAddress;
  }
  return body;
}

export function businessDefaults(loaded: LoadedBusiness | undefined): BusinessValues {
  return {
    name: textOf(loaded?.name),
    legalName: textOf(loaded?.legalName),
    businessEmail: textOf(loaded?.businessEmail),
    phone: textOf(loaded?.phone),
    // Only the address's own parts, each a text: the form trims and checks every one.
    address: Object.fromEntries(Object.keys(emptyAddress).map((key) => [key, textOf((loaded?.address as Record<string, unknown> | null | undefined)?.[key])])) as BusinessAddress,
  };
}
