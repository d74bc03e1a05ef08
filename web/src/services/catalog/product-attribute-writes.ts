// The writes on one product's variant dimensions and their options, each a
// workflow of the product that the edit page confirms by reading the
// dimensions again. The option bodies arrive built: their pictures are
// uploaded by the page first.

import { coreApiClient, unlessFailure } from '../core-api-client';

const attributesPath = (productId: string, attributeId?: string) => `/catalog/products/${encodeURIComponent(productId)}/attributes${attributeId ? `/${encodeURIComponent(attributeId)}` : ''}`;
const optionPath = (productId: string, attributeId: string, optionId: string) => `${attributesPath(productId, attributeId)}/options/${encodeURIComponent(optionId)}`;

export type NewDimension = { attribute: string; mdId: string | null; productAttributeOptions: unknown[] };

export async function addDimension(productId: string, { attribute, mdId, productAttributeOptions }: NewDimension): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(attributesPath(productId), { attribute: { attribute, productId, mdId, productAttributeOptions } })).data);
}

export async function renameDimension(productId: string, attributeId: string, name: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(attributesPath(productId, attributeId), { attributeValue: name })).data);
}

export async function deleteDimension(productId: string, attributeId: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(attributesPath(productId, attributeId))).data);
}

export async function addDimensionOption(productId: string, attributeId: string, productAttributeOption: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(`${attributesPath(productId, attributeId)}/options`, { productAttributeOption })).data);
}

export async function editDimensionOption(productId: string, attributeId: string, optionId: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(optionPath(productId, attributeId, optionId), body)).data);
}

export async function deleteDimensionOption(productId: string, attributeId: string, optionId: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(optionPath(productId, attributeId, optionId))).data);
}
