// The product writes: the add, edit and bulk-edit forms, the card's
// activate, deactivate and delete, and a variant's barcodes.

import { coreApiClient, unlessFailure } from '../core-api-client';

const productPath = (id: string) => `/catalog/products/${encodeURIComponent(id)}`;

export async function createProduct(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/catalog/products', body)).data);
}

export async function editProduct(id: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(productPath(id), body)).data);
}

/** One supplier added to many products at once, with its priority when one was chosen. */
export async function addSupplierToProducts(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/catalog/products/suppliers/massive', body)).data);
}

/** Activating is an edit that carries the title and business the back office asks for. */
export async function activateProduct(product: { id: string; businessId: string; title: string }): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(productPath(product.id), { isActive: true, businessId: product.businessId, title: product.title })).data);
}

export async function deactivateProduct(id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(`${productPath(id)}/disable`)).data);
}

/** Deleting is permanent, unlike deactivating. */
export async function deleteProduct(id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(productPath(id))).data);
}

export async function addVariantBarcodes(productId: string, variantId: string, barcodes: string[]): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(`${productPath(productId)}/variants/${encodeURIComponent(variantId)}/barcodes`, { barcodes })).data);
}

/** The back office deletes a barcode on a POST to its own path. */
export async function deleteVariantBarcode(variantId: string, barcodeId: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(`/catalog/products/variants/${encodeURIComponent(variantId)}/barcodes/${encodeURIComponent(barcodeId)}`)).data);
}
