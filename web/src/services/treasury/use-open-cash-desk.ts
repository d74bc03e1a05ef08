// The open cash desk of one shop, which sales, collections and expenses look
// up before money moves through it.

import { whereBoth } from '../graphql/query-params';
import { useCashDesks } from './cash-desks';

/** The shop's open desk: `found` is undefined while the read runs or when it failed. */
export function useOpenCashDesk(warehouseId: string | null | undefined) {
  const list = useCashDesks({
    operators: [...whereBoth('warehouseId', '_eq', '$warehouseId', warehouseId ?? null, 'String'), ...whereBoth('status', '_eq', '$status', 'open', 'String')],
    hasPagination: false,
    enabled: Boolean(warehouseId),
    extraKey: ['open', warehouseId],
  });
  const desk = list.items[0];
  return { desk, found: list.query.isSuccess ? Boolean(desk) : undefined, loading: list.query.isLoading };
}
