// The suppliers of one product as the edit page changes them: their
// priorities saved whole, one removed (its stock moved to the next supplier
// or not), new ones added.

import { coreApiClient, unlessFailure } from '../core-api-client';

export type ProductSupplierLink = { supplierId: string; priority: number; name: string };

const suppliersPath = (productId: string) => `/catalog/products/${encodeURIComponent(productId)}/suppliers`;

/** Only the three fields the back office reads are sent, whatever else the rows carry. */
const links = (suppliers: ProductSupplierLink[]) => suppliers.map(({ supplierId, priority, name }) => ({ supplierId, priority, name }));

export async function saveSupplierPriorities(productId: string, suppliers: ProductSupplierLink[]): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(suppliersPath(productId), { suppliers: links(suppliers) })).data);
}

export async function removeProductSupplier(productId: string, supplierId: string, reassign: boolean): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(`${suppliersPath(productId)}/${encodeURIComponent(supplierId)}?reassign=${reassign ? 'true' : 'false'}`)).data);
}

export async function addProductSuppliers(productId: string, suppliers: ProductSupplierLink[]): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(suppliersPath(productId), { suppliers: links(suppliers) })).data);
}
