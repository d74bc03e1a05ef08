// What the wizard reads beside the order: the user's shops and the business's
// fiscal record (the open cash desk is `useOpenCashDesk` of services/treasury;
// the shipping methods are the shared master-data read).

import { queryKeys } from '@/lib/query-keys';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { whereBoth } from '@/services/graphql/query-params';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import { shapedSelection } from '@/services/graphql/read-selection';
import { pointsOfSaleSelection, type PointOfSaleRecord } from '@/services/sales/points-of-sale';
import { useAuthStore } from '@/services/session/auth-store';

/** The user's shops (non-owners only their assigned ones), not deleted, by id. */
export function useSaleShops() {
  const list = useWarehouses({ limitToAssigned: true, hasPagination: false, extraKey: ['sales-wizard'] });
  const shops = list.items.filter((shop) => !(shop as { deleted?: boolean }).deleted).sort((a, b) => a.id.localeCompare(b.id));
  return { shops, loading: list.query.isLoading, failed: list.query.isError, retry: () => void list.query.refetch(), retrying: list.query.isFetching };
}

export type SaleBusiness = {
  id: string;
  taxCondition: string | null;
  pointsOfSale: PointOfSaleRecord[] | null;
  business_configs: { allowOverselling?: boolean }[] | null;
};

const saleBusinessSelection = shapedSelection('getBusiness', ['id', 'taxCondition', pointsOfSaleSelection, 'business_configs { allowOverselling }'], {
  required: ['id'],
  lists: { pointsOfSale: null, business_configs: null },
});

export function useSaleBusiness() {
  const businessId = useAuthStore((state) => state.user?.businessId);
  const rows = useGraphqlRows<SaleBusiness>({
    queryKey: queryKeys.business,
    extraKey: ['sale'],
    queryName: 'getBusiness',
    tableName: 'people_business',
    fields: saleBusinessSelection,
    operators: whereBoth('id', '_eq', '$id', businessId, 'String'),
    hasBusiness: false,
    enabled: Boolean(businessId),
  });
  return { business: rows.data?.[0], loading: rows.isLoading };
}
