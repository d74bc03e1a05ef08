// The category writes: made, edited, and deleted with the ids of its whole subtree.

import { coreApiClient, unlessFailure } from '../core-api-client';

const categoryPath = (id: string) => `/catalog/categories/${encodeURIComponent(id)}`;

export async function createCategory(body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/catalog/categories', body)).data);
}

export async function editCategory(id: string, body: unknown): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(categoryPath(id), body)).data);
}

/** The body lists the node and every descendant: the back office deletes them together. */
export async function deleteCategory(id: string, subtreeIds: string[]): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(categoryPath(id), { body: subtreeIds })).data);
}
