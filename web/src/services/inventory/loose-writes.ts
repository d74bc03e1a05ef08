// The core service's loose-product calls; an answer marked as a failure throws.

import { coreApiClient, corePaths, unlessFailure } from '@/services/core-api-client';

const one = (id: string) => `${corePaths.looseProducts}/${encodeURIComponent(id)}`;

export const createLooseProduct = async (body: unknown) => unlessFailure((await coreApiClient.post(corePaths.looseProducts, body)).data);
export const editLooseProduct = async (id: string, body: unknown) => unlessFailure((await coreApiClient.put(one(id), body)).data);
export const setLooseActive = async (id: string, isActive: boolean) => unlessFailure((await coreApiClient.put(`${one(id)}/status`, { isActive })).data);
export const openLooseUnit = async (id: string, extraQuantity: number) => unlessFailure((await coreApiClient.post(`${one(id)}/open`, { extraQuantity })).data);
