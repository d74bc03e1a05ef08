// How a workflow's end event reads when the workflow brings no interpreter of its own.

import type { WorkflowOutcome } from './workflow-types';

type ProgressPayload = {
  status?: unknown;
  successCount?: unknown;
  failedCount?: unknown;
  totalPrices?: unknown;
  totalProducts?: unknown;
  total?: unknown;
};

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function defaultWorkflowInterpreter(payload: unknown): WorkflowOutcome {
  const progress = (payload && typeof payload === 'object' ? payload : {}) as ProgressPayload;
  if (progress.status === 'failed') {
    return {
      isTerminal: true,
      toast: {
        title: 'La operación falló',
        description: 'No se pudo completar la actualización. Por favor, intentá nuevamente.',
        variant: 'destructive',
        duration: 6000,
      },
    };
  }
  if (progress.status === 'partial') {
    const total = count(progress.totalPrices ?? progress.totalProducts ?? progress.total);
    return {
      isTerminal: true,
      toast: {
        title: 'Actualización parcial',
        description: `Se aplicaron ${count(progress.successCount)} de ${total} cambios. ${count(progress.failedCount)} fallaron.`,
        variant: 'warning',
        duration: 7000,
      },
    };
  }
  return {
    isTerminal: true,
    toast: { title: 'Actualización completada', description: 'Los cambios fueron aplicados correctamente.', variant: 'success', duration: 3500 },
  };
}
