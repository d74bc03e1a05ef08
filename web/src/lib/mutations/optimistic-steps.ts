// The cache steps around an optimistic write, shared by the mutation helpers:
// before the request, stop reads that could overwrite the optimistic data,
// keep what was there and show the change; after a refusal, put it back.

import type { QueryClient, QueryKey } from '@tanstack/react-query';

export type Snapshot = [QueryKey, unknown][];

export type OptimisticSteps<TVariables> = {
  queryKeysToInvalidate: readonly QueryKey[];
  snapshotPreviousData?: () => Snapshot;
  applyOptimisticUpdate?: (variables: TVariables) => void;
};

export async function beginOptimisticWrite<TVariables>(
  queryClient: QueryClient,
  { queryKeysToInvalidate, snapshotPreviousData, applyOptimisticUpdate }: OptimisticSteps<TVariables>,
  variables: TVariables,
): Promise<{ snapshot: Snapshot }> {
  for (const queryKey of queryKeysToInvalidate) await queryClient.cancelQueries({ queryKey });
  const snapshot = snapshotPreviousData?.() ?? [];
  applyOptimisticUpdate?.(variables);
  return { snapshot };
}

export function rollBack(queryClient: QueryClient, snapshot: Snapshot | undefined): void {
  for (const [queryKey, data] of snapshot ?? []) queryClient.setQueryData(queryKey, data);
}

/** Marks every key stale and reads again active and inactive queries alike. */
export async function refreshQueries(queryClient: QueryClient, keys: readonly QueryKey[]): Promise<void> {
  for (const queryKey of keys) await queryClient.invalidateQueries({ queryKey, refetchType: 'all' });
}
