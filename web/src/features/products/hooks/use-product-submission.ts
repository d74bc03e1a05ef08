// The add and edit forms' send: the status flags of their store around the
// call, the lists read again after it, and the answer's code on failure.

import { useQueryClient } from '@tanstack/react-query';
import { errorCodeOf } from '@/lib/errors/error-text';
import type { EditState } from '@/lib/stores/create-edit-store';
import { useBusinessId } from '@/services/session/auth-store';
import { productListsKey } from '../logic/product-cache';

type Flags = Pick<EditState<unknown>, 'setIsLoading' | 'setSuccess' | 'setError'>;

export function useProductSubmission(store: Flags) {
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  return async (send: () => Promise<unknown>) => {
    store.setIsLoading(true);
    try {
      await send();
      await queryClient.invalidateQueries({ queryKey: productListsKey(businessId) });
      store.setSuccess(true);
    } catch (error) {
      store.setError(errorCodeOf(error));
    } finally {
      store.setIsLoading(false);
    }
  };
}
