// Turning the business into a large supplier of the B2B marketplace, its type,
// and hiding or showing its catalogue again.

import { coreApiClient, unlessFailure } from '../core-api-client';
import type { BigSupplierType } from './use-big-supplier-status';

export async function convertToBigSupplier(type: BigSupplierType | string): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/big-supplier/convert', { type })).data);
}

export async function changeBigSupplierType(type: BigSupplierType | string): Promise<unknown> {
  return unlessFailure((await coreApiClient.patch('/big-supplier/update-type', { type })).data);
}

export async function deactivateBigSupplier(): Promise<unknown> {
  return unlessFailure((await coreApiClient.patch('/big-supplier/deactivate')).data);
}

export async function activateBigSupplier(): Promise<unknown> {
  return unlessFailure((await coreApiClient.patch('/big-supplier/activate')).data);
}
