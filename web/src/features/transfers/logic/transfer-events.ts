// How the creation's workflow reads the transfer's socket events, and which
// id of the accepted answer they name.

import type { WorkflowOutcome } from '@/services/workflows/workflow-types';

/** A week: the request waits for its goods that long at most. */
export const transferWorkflowTimeout = 7 * 24 * 60 * 60 * 1000;

const toastDuration = 5000;

const readings: Record<string, Omit<WorkflowOutcome, 'toast'> & { title: string; variant: 'info' | 'success' | 'warning' | 'destructive' }> = {
  'inventory.transfer.created': { isTerminal: false, variant: 'info', title: 'Solicitud de transferencia creada' },
  'inventory.transfer.approved': { isTerminal: false, variant: 'success', title: 'Transferencia aprobada' },
  'inventory.transfer.in_transit': { isTerminal: false, variant: 'info', title: 'Transferencia en tránsito' },
  'inventory.transfer.completed': { isTerminal: true, variant: 'success', title: 'Transferencia completada' },
  'inventory.transfer.cancelled': { isTerminal: true, variant: 'warning', title: 'Transferencia cancelada' },
  'inventory.transfer.rejected': { isTerminal: true, variant: 'destructive', title: 'Transferencia rechazada' },
};

export function readTransferEvent(payload: unknown, type: string): WorkflowOutcome {
  const reading = readings[type] ?? { isTerminal: false, variant: 'info' as const, title: 'Transferencia actualizada' };
  const carriesDispatch = Boolean(payload && typeof payload === 'object' && (payload as { warehouseDispatchId?: unknown }).warehouseDispatchId);
  const description = type === 'inventory.transfer.completed' && carriesDispatch ? 'La mercadería fue recibida en destino.' : undefined;
  return {
    isTerminal: reading.isTerminal,
    toast: { title: reading.title, variant: reading.variant, duration: toastDuration, ...(description ? { description } : {}) },
  };
}

/** The transfer id of a creation's answer: of its `data` when it has one, its transferId, else its id. */
export function createdTransferId(answer: unknown): string | undefined {
  const body = (answer && typeof answer === 'object' ? answer : {}) as { data?: unknown };
  const source = (body.data && typeof body.data === 'object' ? body.data : body) as { transferId?: unknown; id?: unknown };
  const id = source.transferId ?? source.id;
  return (typeof id === 'string' && id) || typeof id === 'number' ? String(id) : undefined;
}
