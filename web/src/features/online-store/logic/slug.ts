// Store addresses: a slug is the subdomain of the storefront domain, so only
// lower-case letters, digits and hyphens may be typed.

import { storefrontDomain } from '@/lib/config';
import type { ActivationBody } from '@/services/ecommerce/ecommerce-api';
import type { TemplateId } from '@/services/ecommerce/store-types';

export function cleanSlug(typed: string): string {
  return typed.toLowerCase().replace(/[^a-z0-9-]/g, '');
}

export function storeAddress(slug: string): string {
  return `https://${slug}.${storefrontDomain}`;
}

/** The first store: an empty name is left out; an empty slug takes the business's, else none. */
export function activationBody(name: string, slug: string, templateId: TemplateId, businessSlug: string | null | undefined): ActivationBody {
  const body: ActivationBody = { templateId };
  const trimmed = name.trim();
  if (trimmed) body.name = trimmed;
  const chosen = slug || businessSlug || '';
  if (chosen) body.slug = chosen;
  return body;
}
