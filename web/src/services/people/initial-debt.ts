// Money a client already owed when registered (`collections_initial_debts`),
// with the collections that paid it off.

import { queryKeys } from '@/lib/query-keys';
import type { Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import type { BuyerType } from './buyer';
import { shapedSelection } from '../graphql/read-selection';

export type InitialDebtStatus = 'pending' | 'completed' | 'cancelled';

export const initialDebtStatusLabels: Record<InitialDebtStatus, string> = {
  pending: 'Pendiente',
  completed: 'Completada',
  cancelled: 'Cancelada',
};

export type InitialDebtCollection = { id: string; amount: number | string; collectionId: string; createdAt: string; initialDebtId: string; status: string; transactionInfo?: { depositId?: string } | null };

export type InitialDebt = {
  id: string;
  amount: number | string;
  businessId: string;
  buyerId: string;
  buyerType: BuyerType;
  createdAt: string;
  createdBy?: string | null;
  effectiveCollection: number | string;
  observations?: { message?: string; createdAt?: string; createdByName?: string; createdBy?: string } | null;
  remainingAmount: number | string;
  status: InitialDebtStatus;
  updatedAt?: string;
  collections_initial_debt_collections: InitialDebtCollection[];
  rel_buyer?: { id: string; name: string; lastName: string | null; email: string | null; identificationNumber: string | null; identificationType: string | null; isDefault: boolean } | null;
};

export const initialDebtSelection = shapedSelection('getBuyersInitialDebts', [
  'amount',
  'businessId',
  'buyerId',
  'buyerType',
  'collections_initial_debt_collections { amount collectionId createdAt id initialDebtId status transactionInfo }',
  'createdAt',
  'createdBy',
  'effectiveCollection',
  'id',
  'observations',
  'remainingAmount',
  'status',
  'updatedAt',
  'updatedBy',
  'rel_buyer { createdAt email id identificationNumber identificationType isDefault lastLogin lastName name taxId updatedAt userId }',
  'rel_user { id name lastName email }',
], { required: ['id'], lists: { collections_initial_debt_collections: null }, records: { rel_buyer: {}, rel_user: {} } });

export function useInitialDebts({ operators = [], extraKey = [], hasPagination = true, enabled }: { operators?: Operator[]; extraKey?: readonly unknown[]; hasPagination?: boolean; enabled?: boolean } = {}) {
  return useGraphqlList<InitialDebt>({
    queryKey: queryKeys.deudasIniciales,
    queryName: 'getBuyersInitialDebts',
    tableName: 'collections_initial_debts',
    fields: initialDebtSelection,
    operators: [{ operator: 'order_by', fieldName: 'createdAt', value: 'desc' }, ...operators],
    hasBusiness: true,
    hasPagination,
    extraKey,
    enabled,
  });
}
