// The product writes of the add, edit and bulk-edit forms.

import { coreApiClient, unlessFailure } from '../core-api-client';

export async function createProduct(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/catalog/products', body)).data);
}

export async function editProduct(id: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(`/catalog/products/${encodeURIComponent(id)}`, body)).data);
}

/** One supplier added to many products at once, with its priority when one was chosen. */
export async function addSupplierToProducts(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/catalog/products/suppliers/massive', body)).data);
}
