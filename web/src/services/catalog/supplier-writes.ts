// The supplier form's writes: a supplier made or edited.

import { coreApiClient, unlessFailure } from '../core-api-client';

export async function createSupplier(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/supplier/suppliers', body)).data);
}

export async function editSupplier(id: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(`/supplier/suppliers/${encodeURIComponent(id)}`, body)).data);
}
