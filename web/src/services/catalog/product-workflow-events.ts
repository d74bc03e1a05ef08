// The end of a product's attribute workflow, announced to whoever follows
// product workflows (the products screens register here; until they do,
// nobody listens and the event is only logged).

export type ProductWorkflowEnd = { productId: string; status?: unknown; workflowType?: unknown; payload: unknown };

type Listener = (end: ProductWorkflowEnd) => void;

const listeners = new Map<string, Set<Listener>>();

/** Calls `listener` when a workflow of this product ends; answers the unsubscribe. */
export function onProductWorkflowEnded(productId: string, listener: Listener): () => void {
  const set = listeners.get(productId) ?? new Set<Listener>();
  set.add(listener);
  listeners.set(productId, set);
  return () => {
    set.delete(listener);
    if (set.size === 0) listeners.delete(productId);
  };
}

export function endProductWorkflow(end: ProductWorkflowEnd): void {
  for (const listener of [...(listeners.get(end.productId) ?? [])]) listener(end);
}
