// The core service's transfer calls: the creation and each step of one
// transfer, an `isFailure` answer counted as a failure.

import { coreApiClient, unlessFailure } from '@/services/core-api-client';

export type TransferStep = 'approve' | 'reject' | 'cancel' | 'dispatch' | 'complete';

const stepPaths: Record<TransferStep, string> = { approve: 'approve', reject: 'reject', cancel: 'cancel', dispatch: 'in-transit', complete: 'complete' };

/** The answer of POST "/inventory/transfer"; `body` as the transfers screen builds it. */
export async function postTransfer(body: object): Promise<unknown> {
  return unlessFailure((await coreApiClient.post('/inventory/transfer', body)).data);
}

export async function putTransferStep(transferId: string, step: TransferStep, body: unknown): Promise<void> {
  unlessFailure((await coreApiClient.put(`/inventory/transfer/${encodeURIComponent(transferId)}/${stepPaths[step]}`, body)).data);
}
