// The price updates that large suppliers published for this business and that
// wait for (or already got) its answer. The supplier list and the
// marketplace screens read them alike.

import { queryKeys } from '@/lib/query-keys';
import { useBusinessId } from '../session/auth-store';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type PendingPriceUpdateStatus = 'pending' | 'approved' | 'applied' | 'rejected' | 'ignored' | 'expired' | 'not_applicable';

export type PendingPriceUpdate = {
  id: string;
  bigSupplierId: string;
  bigSupplierPriceUpdateId: string;
  buyerBusinessId: string;
  status: PendingPriceUpdateStatus | string;
  affectedVariantsCount: number | null;
  totalPriceIncrease: number | string | null;
  notifiedAt: string | null;
  approvedAt: string | null;
  approvedBy: string | null;
  rejectedAt: string | null;
  rejectedBy: string | null;
  rejectionReason: string | null;
  expiresAt: string | null;
  createdAt: string;
  updatedAt: string;
  big_supplier: { id: string; name: string | null; legalName: string | null; logo: string | null } | null;
  big_supplier_price_update: { id: string; name: string | null; description: string | null; status: string | null; publishedAt: string | null; scheduledAt: string | null; createdAt: string } | null;
};

/** A buyer's pending price update row's own columns, read by the list and by one update's page. */
export const pendingPriceUpdateColumns = [
  'id',
  'bigSupplierId',
  'bigSupplierPriceUpdateId',
  'buyerBusinessId',
  'status',
  'affectedVariantsCount',
  'totalPriceIncrease',
  'notifiedAt',
  'approvedAt',
  'approvedBy',
  'rejectedAt',
  'rejectedBy',
  'rejectionReason',
  'expiresAt',
  'createdAt',
  'updatedAt',
];

export function usePendingPriceUpdates({ enabled = true }: { enabled?: boolean } = {}) {
  const businessId = useBusinessId();
  return useGraphqlList<PendingPriceUpdate>({
    queryKey: queryKeys.pendingPriceUpdates,
    queryName: 'getPendingPriceUpdates',
    tableName: 'big_suppliers_buyer_pending_price_updates',
    fields: [
      ...pendingPriceUpdateColumns,
      'big_supplier { id name legalName logo }',
      'big_supplier_price_update { id name description status publishedAt scheduledAt createdAt }',
    ],
    operators: [...whereBoth('buyerBusinessId', '_eq', '$buyerBusinessId', businessId, 'String'), { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    hasBusiness: false,
    hasPagination: false,
    enabled: enabled && Boolean(businessId),
  });
}
