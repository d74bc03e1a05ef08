// What the business owed a supplier before it used the system
// (`purchase_purchases_initial_debt`): the list, the open debts one supplier
// payment can be allocated to, and the registration of a new one.

import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '../core-api-client';
import type { Operator } from '../graphql/query-params';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type SupplierInitialDebtStatus = 'pending' | 'completed' | 'rejected' | 'cancelled' | 'received';

/** The list row's labels: a paid debt reads "Paga". */
export const supplierDebtRowLabels: Record<string, string> = { pending: 'Pendiente', completed: 'Paga', received: 'Recibida', rejected: 'Rechazada', cancelled: 'Cancelada' };
/** The detail's labels. */
export const supplierDebtDetailLabels: Record<string, string> = { pending: 'Pendiente', completed: 'Completa', rejected: 'Rechazada', cancelled: 'Cancelada', received: 'Recibida' };

export type SupplierDebtPayable = {
  id: string;
  amount?: unknown;
  origin?: string | null;
  originId?: string | null;
  status?: string | null;
  transactionInfo?: { disbursementId?: string | null } | null;
  createdAt?: string | null;
};

export type SupplierInitialDebt = {
  id: string;
  businessId: string;
  supplierId: string;
  warehouseId: string | null;
  totalAmount: unknown;
  currentRemainingAmount: unknown;
  effectivePayables: unknown;
  status: string;
  observations?: { message?: string } | null;
  createdAt: string;
  purchases_payables?: SupplierDebtPayable[] | null;
  rel_supplier?: { id: string; name: string } | null;
  rel_warehouse?: { id: string; name: string } | null;
};

const fields = [
  'id', 'businessId', 'supplierId', 'warehouseId', 'totalAmount', 'currentRemainingAmount', 'effectivePayables', 'status', 'observations', 'dueDates', 'createdAt', 'createdBy', 'updatedAt',
  'purchases_payables { id amount origin originId purchaseId initialDebtPurchaseId status transactionInfo createdAt createdBy }',
  'rel_supplier { id name }',
  'rel_warehouse { id name }',
];

const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };

type ListArgs = { operators?: Operator[]; extraKey?: readonly unknown[]; enabled?: boolean; hasPagination?: boolean };

export function useSupplierInitialDebts({ operators = [], extraKey, enabled, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<SupplierInitialDebt>({
    queryKey: queryKeys.purchasesInitialDebt,
    queryName: 'getPurchasesInitialDebt',
    tableName: 'purchase_purchases_initial_debt',
    fields,
    operators: [...operators, newestFirst],
    hasBusiness: true,
    hasPagination,
    extraKey,
    enabled,
    staleTime: 0,
  });
}

/** A supplier's debts with something left: what a payment of theirs can be allocated to. */
export function openDebtsOf(supplierId: string): Operator[] {
  return [...whereBoth('supplierId', '_eq', '$supplierId', supplierId, 'String'), ...whereBoth('currentRemainingAmount', '_gt', '$currentRemainingAmount', 0, 'numeric')];
}

export type SupplierInitialDebtBody = {
  businessId: string;
  supplierId: string;
  warehouseId: string;
  totalAmount: string;
  observations?: { message: string; createdAt: string; createdByName: string; createdBy: string };
};

export async function addSupplierInitialDebt(body: SupplierInitialDebtBody): Promise<unknown> {
  const { data } = await coreApiClient.post('/purchase/initial-debt', body);
  return unlessFailure(data);
}
