// The open debts a round can pay, read for the counterpart of the payment:
// a supplier's purchases and initial debts, or a client's orders (not
// cancelled) and initial debts; only those with something left.

import { parseApiAmount } from '@/lib/format/money';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { useGraphqlList, type GraphqlList } from '@/services/graphql/use-graphql-list';
import { useInitialDebts } from '@/services/people/initial-debt';
import { usePurchases } from '@/services/purchasing/purchase-reads';
import { openDebtsOf, useSupplierInitialDebts } from '@/services/purchasing/supplier-initial-debts';
import type { AllocationKind, AllocationTarget } from '../logic/allocation-kinds';

export type TargetList = { items: AllocationTarget[]; loading: boolean; failed: boolean };

type OpenOrder = { id: string; createdAt: string; subtotal: unknown; currentRemainingAmount: unknown };

const owedAbove0 = (field: string): Operator[] => whereBoth(field, '_gt', `$${field}Above`, 0, 'numeric');
const of = (field: string, id: string): Operator[] => whereBoth(field, '_eq', `$${field}`, id, 'String');

function targetList<T>(list: GraphqlList<T>, enabled: boolean, toTarget: (row: T) => AllocationTarget): TargetList {
  return { items: enabled ? list.items.map(toTarget) : [], loading: enabled && list.query.isLoading, failed: enabled && list.query.isError };
}

export function useAllocationTargets(kind: AllocationKind, counterpartId: string): { first: TargetList; debts: TargetList } {
  const supplier = kind === 'supplier' && Boolean(counterpartId);
  const client = kind === 'client' && Boolean(counterpartId);
  const extraKey = ['allocation', counterpartId];
  const purchases = usePurchases({ operators: [...of('supplierId', counterpartId), ...owedAbove0('currentRemainingAmount')], extraKey, enabled: supplier, hasPagination: false });
  const supplierDebts = useSupplierInitialDebts({ operators: openDebtsOf(counterpartId), extraKey, enabled: supplier, hasPagination: false });
  const orders = useGraphqlList<OpenOrder>({
    queryKey: queryKeys.orders,
    queryName: 'getClientOpenOrders',
    tableName: 'orders_orders',
    fields: ['id', 'createdAt', 'subtotal', 'currentRemainingAmount', 'status'],
    operators: [...of('buyerId', counterpartId), ...owedAbove0('currentRemainingAmount'), ...whereBoth('status', '_neq', '$cancelled', 'cancelled', 'String'), { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    hasBusiness: true,
    hasPagination: false,
    extraKey,
    enabled: client,
    staleTime: 0,
  });
  const clientDebts = useInitialDebts({ operators: [...of('buyerId', counterpartId), ...owedAbove0('remainingAmount')], extraKey, enabled: client, hasPagination: false });

  if (kind === 'supplier') {
    return {
      first: targetList(purchases, supplier, (row) => ({ id: row.id, origin: 'purchase', createdAt: row.createdAt, original: parseApiAmount(row.subtotal), remaining: parseApiAmount(row.currentRemainingAmount) })),
      debts: targetList(supplierDebts, supplier, (row) => ({ id: row.id, origin: 'debt', createdAt: row.createdAt, original: parseApiAmount(row.totalAmount), remaining: parseApiAmount(row.currentRemainingAmount) })),
    };
  }
  return {
    first: targetList(orders, client, (row) => ({ id: row.id, origin: 'order', createdAt: row.createdAt, original: parseApiAmount(row.subtotal), remaining: parseApiAmount(row.currentRemainingAmount) })),
    debts: targetList(clientDebts, client, (row) => ({ id: row.id, origin: 'debt', createdAt: row.createdAt, original: parseApiAmount(row.amount), remaining: parseApiAmount(row.remainingAmount) })),
  };
}
