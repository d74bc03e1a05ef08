// The cheque's cancel, sent through the mutation that reads again what it touched.

import type { CancelBody, CancelTarget } from '@/domain/treasury/cheque-cancel';
import { useOptimisticMutation } from '@/lib/mutations/use-optimistic-mutation';
import { queryKeys } from '@/lib/query-keys';
import { cancelCheque } from './cheque-register';

const refreshed: Record<CancelTarget, string> = { collections: queryKeys.deposits, disbursements: queryKeys.disbursements, expenses: queryKeys.expenses, orders: queryKeys.orders };

/** One of the four cancels: they differ only in what they read again afterwards. */
function useCancelMutation(target: CancelTarget) {
  return useOptimisticMutation<unknown, { id: string; body: CancelBody }>({
    mutationFn: ({ id, body }) => cancelCheque(id, body),
    queryKeysToInvalidate: [[queryKeys.checks], [refreshed[target]]],
  });
}

/** The cancel for each target and whether any of them is running. */
export function useCancelCheque() {
  const collections = useCancelMutation('collections');
  const disbursements = useCancelMutation('disbursements');
  const expenses = useCancelMutation('expenses');
  const orders = useCancelMutation('orders');
  const mutations = { collections, disbursements, expenses, orders };
  return {
    pending: Object.values(mutations).some((entry) => entry.isPending),
    cancel: (target: CancelTarget, id: string, body: CancelBody) => mutations[target].mutateAsync({ id, body }),
  };
}
