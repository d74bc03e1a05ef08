// The core service's stock writes: the bulk edit and the CSV upload.

import { coreApiClient, corePaths, unlessFailure } from '@/services/core-api-client';

export async function postInventoryBulk(payload: unknown): Promise<{ id?: string }> {
  return unlessFailure((await coreApiClient.post(corePaths.inventoriesBulk, payload)).data) as { id?: string };
}

/** The upload's answer names no id: the oldest waiting upload is completed by the next event. */
export async function uploadInventoryCsv(file: File): Promise<{ fifoMatch: true }> {
  const form = new FormData();
  form.append('file', file);
  unlessFailure((await coreApiClient.post(`${corePaths.inventories}/upload-csv`, form)).data);
  return { fifoMatch: true };
}
