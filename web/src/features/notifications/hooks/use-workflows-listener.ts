// Placeholders until the workflow listeners land: the root mounts both once.
export function useWorkflowsListener(): void {}
export function useCatalogWorkflowListener(): void {}
