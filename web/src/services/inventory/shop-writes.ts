// The shop ("local") writes: made, edited and deleted. Their reads are in
// services/catalog/warehouses.ts, under the key these writes refresh.

import { coreApiClient, corePaths, unlessFailure } from '../core-api-client';

const shopPath = (id: string) => `${corePaths.warehouses}/${encodeURIComponent(id)}`;

export async function createShop(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(corePaths.warehouses, body)).data);
}

export async function editShop(id: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(shopPath(id), body)).data);
}

export async function deleteShop(id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(shopPath(id))).data);
}
