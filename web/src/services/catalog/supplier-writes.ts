// The supplier writes: a supplier made, edited, enabled or disabled and
// reactivated, and the buyer's side of a large supplier (its price-update
// mode, the request to connect).

import { coreApiClient, unlessFailure } from '../core-api-client';

const supplierPath = (id: string) => `/supplier/suppliers/${encodeURIComponent(id)}`;
const bigSupplierPath = (id: string) => `/big-supplier/${encodeURIComponent(id)}`;

export async function createSupplier(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/supplier/suppliers', body)).data);
}

export async function editSupplier(id: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(supplierPath(id), body)).data);
}

/** The back office flips the supplier on one DELETE: enabled becomes disabled and back. */
export async function toggleSupplier(id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(supplierPath(id))).data);
}

export async function reactivateSupplier(id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(`${supplierPath(id)}/reactivate`)).data);
}

export async function setPriceUpdateMode(bigSupplierId: string, mode: 'auto' | 'manual'): Promise<unknown> {
  return unlessFailure((await coreApiClient.patch(`${bigSupplierPath(bigSupplierId)}/price-update-mode`, { priceUpdateMode: mode })).data);
}

/** Blank notes are left out of the request rather than sent empty. */
export async function requestConnection(bigSupplierId: string, notes: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(`${bigSupplierPath(bigSupplierId)}/request-connection`, { priceUpdateMode: 'auto', ...(notes.trim() ? { notes: notes.trim() } : {}) })).data);
}
