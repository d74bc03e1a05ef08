// What the wizard reads beside the order: the user's shops, the chosen shop's
// open cash desk and the business's fiscal record (the shipping methods are
// the shared master-data read).

import { queryKeys } from '@/lib/query-keys';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { whereBoth } from '@/services/graphql/query-params';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import { pointsOfSaleSelection, type PointOfSaleRecord } from '@/services/sales/points-of-sale';
import { useAuthStore } from '@/services/session/auth-store';
import { useCashDesks } from '@/services/treasury/cash-desks';

/** The user's shops (non-owners only their assigned ones), not deleted, by id. */
export function useSaleShops() {
  const list = useWarehouses({ limitToAssigned: true, hasPagination: false, extraKey: ['sales-wizard'] });
  const shops = list.items.filter((shop) => !(shop as { deleted?: boolean }).deleted).sort((a, b) => a.id.localeCompare(b.id));
  return { shops, loading: list.query.isLoading, failed: list.query.isError, retry: () => void list.query.refetch(), retrying: list.query.isFetching };
}

/** The shop's open desk: `found` is undefined while the read runs or when it failed. */
export function useOpenCashDesk(warehouseId: string | null) {
  const list = useCashDesks({
    operators: [...whereBoth('warehouseId', '_eq', '$warehouseId', warehouseId, 'String'), ...whereBoth('status', '_eq', '$status', 'open', 'String')],
    hasPagination: false,
    enabled: Boolean(warehouseId),
    extraKey: ['open', warehouseId],
  });
  const desk = list.items[0];
  return { desk, found: list.query.isSuccess ? Boolean(desk) : undefined, loading: list.query.isLoading };
}

export type SaleBusiness = {
  id: string;
  taxCondition: string | null;
  pointsOfSale: PointOfSaleRecord[] | null;
  business_configs: { allowOverselling?: boolean }[] | null;
};

export function useSaleBusiness() {
  const businessId = useAuthStore((state) => state.user?.businessId);
  const rows = useGraphqlRows<SaleBusiness>({
    queryKey: queryKeys.business,
    extraKey: ['sale'],
    queryName: 'getBusiness',
    tableName: 'people_business',
    fields: ['id', 'taxCondition', pointsOfSaleSelection, 'business_configs { allowOverselling }'],
    operators: whereBoth('id', '_eq', '$id', businessId, 'String'),
    hasBusiness: false,
    enabled: Boolean(businessId),
  });
  return { business: rows.data?.[0], loading: rows.isLoading };
}
