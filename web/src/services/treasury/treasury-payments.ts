// Supplier payments (`Disbursement`) and collections (`Deposit`): their
// records, the two lists (10 a page, newest first) and the core service's
// registration and cancel calls. An answer with `isFailure` is a failure.

import type { ChequeInfo, PaymentMethodEntry } from '@/domain/sales/order-state';
import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, corePaths, unlessFailure } from '../core-api-client';
import type { Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type PaymentObservation = { message: string; createdAt: string; createdByName: string; createdBy: string };
export type StoredPaymentLine = Omit<PaymentMethodEntry, 'taxes'> & { taxes?: unknown; checkInfo?: (Omit<ChequeInfo, 'amount'> & { amount: unknown })[] | null };

export type Allocation = { id: string; amount: unknown; origin: string | null; originId: string | null; status?: string | null; createdAt?: string | null };
export type AllocationRound = { id: string; amount?: unknown; allocatedAmount: unknown; remainingAmount?: unknown; status: string | null; createdAt: string | null; allocations: Allocation[] };

type PaymentBase = {
  id: string;
  businessId: string;
  warehouseId: string | null;
  amount: unknown;
  remainingAmount: unknown;
  status: string;
  observations: PaymentObservation | null;
  paymentMethods: StoredPaymentLine[] | null;
  proofOfPayment: string | null;
  createdAt: string;
  createdBy: string | null;
  rel_warehouse?: { id: string; name: string } | null;
};

type Owed = { id: string; currentRemainingAmount?: unknown; status?: string | null };

export type Disbursement = PaymentBase & {
  supplierId: string;
  disbursementDate: string | null;
  rel_supplier?: { id: string; name: string } | null;
  disbursement_payables?: (Omit<AllocationRound, 'allocations'> & { payable_allocations?: Allocation[] | null })[] | null;
  rel_purchases?: Owed[] | null;
  rel_purchases_initial_debts?: Owed[] | null;
};

export type Deposit = PaymentBase & {
  buyerId: string;
  buyerType: string | null;
  depositDate: string | null;
  rel_buyer?: { id: string; name: string | null; lastName: string | null } | null;
  collections?: (Omit<AllocationRound, 'allocations'> & { collection_allocations?: Allocation[] | null })[] | null;
  rel_buyer_orders?: Owed[] | null;
  rel_buyer_debts?: { id: string; remainingAmount?: unknown }[] | null;
};

/** A payment's rounds with their allocations under one name, whichever flow it belongs to. */
export function roundsOf(payment: Disbursement | Deposit): AllocationRound[] {
  if ('supplierId' in payment) return (payment.disbursement_payables ?? []).map(({ payable_allocations, ...round }) => ({ ...round, allocations: payable_allocations ?? [] }));
  return (payment.collections ?? []).map(({ collection_allocations, ...round }) => ({ ...round, allocations: collection_allocations ?? [] }));
}

const common = ['id', 'businessId', 'warehouseId', 'amount', 'remainingAmount', 'status', 'observations', 'paymentMethods', 'proofOfPayment', 'createdAt', 'createdBy', 'completedAt', 'rel_warehouse { id name }'];
const allocationFields = 'id amount origin originId status metadata createdAt';

export const disbursementFields = [
  ...common, 'supplierId', 'disbursementDate',
  'rel_supplier { id name }',
  `disbursement_payables { id amount allocatedAmount remainingAmount status createdAt payable_allocations { ${allocationFields} payableId } }`,
  'rel_purchases { id currentRemainingAmount status }',
  'rel_purchases_initial_debts { id currentRemainingAmount status }',
];

export const depositFields = [
  ...common, 'buyerId', 'buyerType', 'depositDate',
  'rel_buyer { id name lastName }',
  `collections { id amount allocatedAmount remainingAmount status createdAt collection_allocations { ${allocationFields} collectionId } }`,
  'rel_buyer_orders { id status currentRemainingAmount }',
  'rel_buyer_debts { id remainingAmount }',
];

const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };
type ListArgs = { operators?: Operator[]; extraKey?: readonly unknown[]; enabled?: boolean };

export function useDisbursements({ operators = [], extraKey, enabled }: ListArgs = {}) {
  return useGraphqlList<Disbursement>({
    queryKey: queryKeys.disbursements, queryName: 'getDisbursements', tableName: 'disbursements_disbursements', fields: disbursementFields,
    operators: [...operators, newestFirst], hasBusiness: true, hasPagination: true, extraKey, enabled, staleTime: 0,
  });
}

export function useDeposits({ operators = [], extraKey, enabled }: ListArgs = {}) {
  return useGraphqlList<Deposit>({
    queryKey: queryKeys.deposits, queryName: 'getDeposits', tableName: 'collections_deposits', fields: depositFields,
    operators: [...operators, newestFirst], hasBusiness: true, hasPagination: true, extraKey, enabled, staleTime: 0,
  });
}

const sent = async <T>(request: Promise<{ data: T }>) => unlessFailure((await request).data);

export const registerSupplierPayment = (body: Record<string, unknown>) => sent(coreApiClient.post('/disbursement/disbursements', body));
export const registerCollection = (body: Record<string, unknown>) => sent(coreApiClient.post('/collection/deposits', body));
export const cancelSupplierPayment = (id: string) => sent(coreApiClient.put(`/disbursement/disbursements/${encodeURIComponent(id)}/cancel`));
export const cancelSupplierPaymentRound = (id: string) => sent(coreApiClient.put(`/disbursement/payables/${encodeURIComponent(id)}/cancel`));
export const cancelCollection = (id: string) => sent(coreApiClient.put(`/collection/deposits/${encodeURIComponent(id)}/cancel`));
export const cancelCollectionRound = (id: string) => sent(coreApiClient.put(`/collection/collections/${encodeURIComponent(id)}/cancel`));

/** One round of a payment spread over debts: a supplier payment's goes to the payables, a collection's to the collections. */
export const sendAllocationRound = (payment: 'supplier' | 'client', body: unknown) => sent(coreApiClient.post(payment === 'supplier' ? corePaths.payables : corePaths.collections, body));
