// Which pending workflow a socket message completes.

import type { PendingWorkflow } from './workflow-types';

export type WorkflowEvent = { type: string; payload: unknown; createdAt?: string };

const acceptsType = (workflow: PendingWorkflow, type: string) =>
  typeof workflow.socketEventType === 'string' ? workflow.socketEventType === type : workflow.socketEventType.includes(type);

/** The pending workflows that wait for events of this type. */
export function workflowsWaitingFor(type: string, pending: readonly PendingWorkflow[]): PendingWorkflow[] {
  return pending.filter((workflow) => acceptsType(workflow, type));
}

/** True when some value of the payload, at any depth, equals the id (numbers by their text). */
export function payloadHolds(payload: unknown, id: string): boolean {
  if (typeof payload === 'string') return payload === id;
  if (typeof payload === 'number') return String(payload) === id;
  if (Array.isArray(payload)) return payload.some((item) => payloadHolds(item, id));
  if (payload !== null && typeof payload === 'object') return Object.values(payload).some((item) => payloadHolds(item, id));
  return false;
}

// An event dated before the workflow started belongs to an earlier run; one
// without a readable date cannot be told apart, so it may still complete it.
function happenedSince(event: WorkflowEvent, workflow: PendingWorkflow): boolean {
  const at = event.createdAt ? Date.parse(event.createdAt) : Number.NaN;
  return Number.isNaN(at) || at >= (workflow.notBefore ?? workflow.startedAt);
}

/**
 * The workflow of a given id list wins; else the oldest one waiting in order
 * (FIFO) for that type.
 */
export function matchWorkflow(event: WorkflowEvent, pending: readonly PendingWorkflow[]): PendingWorkflow | undefined {
  const candidates = workflowsWaitingFor(event.type, pending).filter((workflow) => happenedSince(event, workflow));
  const byId = candidates.find((workflow) => workflow.correlationIds.some((id) => payloadHolds(event.payload, id)));
  if (byId) return byId;
  return candidates
    .filter((workflow) => workflow.fifoMatch)
    .reduce<PendingWorkflow | undefined>((oldest, workflow) => (!oldest || workflow.startedAt < oldest.startedAt ? workflow : oldest), undefined);
}
