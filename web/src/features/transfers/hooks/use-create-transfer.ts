// "Crear solicitud": the request is accepted at once and then lives through
// its approval and transit; the creation's workflow follows its events on
// the socket until it ends (completed, cancelled, rejected) or a week passes.

import { queryKeys, stockQueryKeys } from '@/lib/query-keys';
import { postTransfer } from '@/services/inventory/transfer-calls';
import { useWorkflowMutation } from '@/services/workflows/use-workflow-mutation';
import type { creationBody } from '../logic/transfer-bodies';
import { transferEventTypes } from '@/services/inventory/transfer-event-types';
import { createdTransferId, readTransferEvent, transferWorkflowTimeout } from '../logic/transfer-events';

export async function createTransfer(body: ReturnType<typeof creationBody>): Promise<{ correlationIds: string[] }> {
  const answer = await postTransfer(body);
  const id = createdTransferId(answer);
  return { correlationIds: id ? [id] : [] };
}

export function useCreateTransfer() {
  return useWorkflowMutation<{ correlationIds: string[] }, ReturnType<typeof creationBody>>({
    mutationFn: createTransfer,
    queryKeysToInvalidate: [[queryKeys.transferencias], [queryKeys.transferencia], ...stockQueryKeys],
    socketEventType: [...transferEventTypes],
    interpretEvent: readTransferEvent,
    timeoutMs: transferWorkflowTimeout,
    toasts: { httpError: { title: 'Error al crear la transferencia', description: 'Por favor, intentá nuevamente.' } },
  });
}
