// The business's big-supplier status, shared by the B2B seller area's gate and
// the sidebar (which shows "Ventas B2B" only to big suppliers).

import { useQuery } from '@tanstack/react-query';
import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useBusinessId } from '../session/auth-store';

export type BigSupplierType = 'manufacturer' | 'distributor' | 'wholesaler';

export type BigSupplierStatus = {
  isWhitelisted?: boolean;
  isAlreadyBigSupplier?: boolean;
  bigSupplierId?: string | null;
  bigSupplierIsActive?: boolean;
  bigSupplierType?: BigSupplierType | null;
};

export const bigSupplierStatusPath = '/big-supplier/whitelist-status';

export function useBigSupplierStatus() {
  const businessId = useBusinessId();
  return useQuery({
    queryKey: [queryKeys.bigSupplierWhitelistStatus, businessId],
    queryFn: async () => unlessFailure((await coreApiClient.get<BigSupplierStatus>(bigSupplierStatusPath)).data) ?? {},
    enabled: Boolean(businessId),
    staleTime: 5 * 60 * 1000,
    // The page's default refetches on every mount; this status is meant to be
    // cached, so the sidebar, the header and the gate share one answer.
    refetchOnMount: true,
  });
}

/** True only on an answer that says so; loading and failures count as not a big supplier. */
export function isBigSupplier(status: BigSupplierStatus | undefined): boolean {
  return status?.isAlreadyBigSupplier === true;
}
