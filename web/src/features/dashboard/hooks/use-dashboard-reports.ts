// The month figures of the home screen: the nine report views, each cached
// 60 s under its own name.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '@/services/graphql/query-params';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import type { ItemSummaryRow } from '../logic/best-products';
import type { InventoryRow } from '../logic/low-stock';

type MonthRow = { businessId: string; month: number };

const view = (queryKey: string, queryName: string, tableName: string, fields: string[], enabled: boolean) => ({
  queryKey,
  queryName,
  tableName,
  fields: ['businessId', 'month', ...fields],
  enabled,
});

export function useDashboardReports(enabled: boolean) {
  const sells = useGraphqlRows<MonthRow & { total_current_month: unknown }>(view(queryKeys.ordersTotalSellsMonthReport, 'getOrdersTotalSellsByMonthReport', 'orders_view_total_sells_month', ['total_current_month'], enabled));
  const margin = useGraphqlRows<MonthRow & { monthly_net_margin: unknown }>(view(queryKeys.ordersMonthlyNetMarginReport, 'getOrdersMonthlyNetMarginReport', 'orders_view_monthly_net_margin', ['monthly_net_margin'], enabled));
  const expenses = useGraphqlRows<MonthRow & { total_mes_actual: unknown }>(view(queryKeys.treasuryTotalExpensesMonthReport, 'getTreasuryTotalExpensesByMonth', 'treasury_view_total_expenses_month', ['total_mes_actual'], enabled));
  const kilos = useGraphqlRows<MonthRow & { total_kg: unknown }>(view(queryKeys.ordersTotalKgReport, 'getOrdersTotalKgReport', 'orders_view_total_kg', ['total_kg'], enabled));
  const byMonth = useGraphqlRows<MonthRow & { total: unknown }>(view(queryKeys.ordersTotalByMonthReport, 'getOrdersTotalByMonth', 'orders_view_total_by_month', ['total'], enabled));
  const disbursements = useGraphqlRows<MonthRow & { total_current_month: unknown }>(view(queryKeys.disbursementReport, 'getDisbursementReport', 'disbursements_view_total_disbursement_month', ['total_current_month'], enabled));
  const deposits = useGraphqlRows<MonthRow & { total_current_month: unknown }>(view(queryKeys.depositsReport, 'getDepositsReport', 'collections_view_total_deposits_month', ['total_current_month'], enabled));
  const items = useGraphqlRows<ItemSummaryRow>(view(queryKeys.ordersItemMonthlySummaryReport, 'getOrdersItemMonthlySummaryReport', 'orders_view_order_item_monthly_summary', ['combinationString', 'image', 'title', 'total_margin', 'total_quantity', 'variantId'], enabled));
  return { sells, margin, expenses, kilos, byMonth, disbursements, deposits, items };
}

export function useLowStockInventory(enabled: boolean) {
  return useGraphqlRows<InventoryRow>({
    queryKey: queryKeys.inventarios,
    extraKey: ['low-stock'],
    queryName: 'getLowStockInventory',
    tableName: 'inventory_inventories',
    fields: ['id', 'availableStock', 'minStockValue', 'warehouseId', 'combinationString', 'rel_product { id title image deleted }'],
    operators: [
      ...whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'),
      ...whereBoth('availableStock', '_gte', '$availableStock', 1, 'Int'),
      { operator: 'order_by', fieldName: 'availableStock', value: 'asc' },
    ],
    enabled,
  });
}
