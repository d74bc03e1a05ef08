// The page-wide map of pending workflows. A reload forgets them; their data
// are simply read again then.

import { create } from 'zustand';
import { onSessionEnd } from '@/lib/stores/session-scoped';
import type { PendingWorkflow } from './workflow-types';

type WorkflowRegistry = {
  workflows: Readonly<Record<string, PendingWorkflow>>;
  register: (workflow: PendingWorkflow) => void;
  /** Clears the workflow's timer and forgets it. */
  resolve: (id: string) => void;
};

export const useWorkflowRegistry = create<WorkflowRegistry>((set, get) => ({
  workflows: {},
  register: (workflow) => {
    // A second start under the same id replaces the first; its timer must not fire later.
    const replaced = get().workflows[workflow.id];
    if (replaced && replaced !== workflow) clearTimeout(replaced.timeoutId);
    set((state) => ({ workflows: { ...state.workflows, [workflow.id]: workflow } }));
  },
  resolve: (id) => {
    const workflow = get().workflows[id];
    if (!workflow) return;
    clearTimeout(workflow.timeoutId);
    set((state) => {
      const { [id]: _resolved, ...rest } = state.workflows;
      return { workflows: rest };
    });
  },
}));

// The business's pending work ends with its session: no timer of it fires for the next one.
onSessionEnd(
  'pending workflows',
  () => {
    for (const workflow of Object.values(useWorkflowRegistry.getState().workflows)) clearTimeout(workflow.timeoutId);
    useWorkflowRegistry.setState({ workflows: {} });
  },
  useWorkflowRegistry,
);

/** The registry itself, for code outside components. */
export const workflowRegistry = {
  register: (workflow: PendingWorkflow) => useWorkflowRegistry.getState().register(workflow),
  resolve: (id: string) => useWorkflowRegistry.getState().resolve(id),
  pending: (): PendingWorkflow[] => Object.values(useWorkflowRegistry.getState().workflows),
};

function listsEntity(workflows: Readonly<Record<string, PendingWorkflow>>, entityKey: string): boolean {
  return Object.values(workflows).some((workflow) => workflow.entityKeys.includes(entityKey));
}

/** True while a pending workflow works on the entity (a row shown as "in progress"). */
export function isEntityPending(entityKey: string): boolean {
  return listsEntity(useWorkflowRegistry.getState().workflows, entityKey);
}

/** `isEntityPending` that re-renders its component when the registry changes. */
export function useIsEntityPending(entityKey: string): boolean {
  return useWorkflowRegistry((state) => listsEntity(state.workflows, entityKey));
}
