// The brand writes: a custom brand made or edited, brands taken from the
// master data, and a brand deleted (or enabled again: the same call flips it).

import { coreApiClient, unlessFailure } from '../core-api-client';

export type BrandFields = { name: string; imgUrl: string };

const brandPath = (id: string) => `/supplier/brands/${encodeURIComponent(id)}`;

export async function createBrand(businessId: string, { name, imgUrl }: BrandFields): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/supplier/brands', { businessId, name, imgUrl })).data);
}

export async function editBrand(id: string, fields: BrandFields): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(brandPath(id), fields)).data);
}

export async function removeBrand(id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(brandPath(id))).data);
}

export async function addMasterBrands(ids: string[]): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/supplier/brands/md', { brandsId: ids })).data);
}
