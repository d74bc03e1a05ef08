// The cheque register: every cheque the business received or issued, with
// where it came from and where it went, and the hand-over and cancel calls.

import type { CancelBody, CancelCheque } from '@/domain/treasury/cheque-cancel';
import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '../core-api-client';
import type { Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';

export type ChequeParty = { name?: string | null; lastName?: string | null };

export type TreasuryCheque = CancelCheque & {
  businessId?: string;
  checkType: string;
  bankMdId?: string | null;
  rel_bank?: { id: string; name: string } | null;
  dueDate?: string | null;
  status?: string | null;
  posession?: string | null;
  receivedAt?: string | null;
  deliveredAt?: string | null;
  customReceiver?: { name?: string | null; mail?: string | null; phone?: string | null } | null;
  reasonCancellation?: string | null;
  rel_deposit?: (NonNullable<CancelCheque['rel_deposit']> & { rel_buyer?: ChequeParty | null }) | null;
  rel_order?: (NonNullable<CancelCheque['rel_order']> & { rel_buyer?: ChequeParty | null }) | null;
  rel_disbursement?: (NonNullable<CancelCheque['rel_disbursement']> & { rel_supplier?: { name?: string | null } | null }) | null;
};

const paymentLine = 'paymentMethods';
export const chequeFields = [
  'id',
  'businessId',
  'checkNumber',
  'checkType',
  'origin',
  'amount',
  'bankMdId',
  'rel_bank { id name }',
  'dueDate',
  'status',
  'posession',
  'receivedAt',
  'deliveredAt',
  'depositId',
  `rel_deposit { id amount ${paymentLine} rel_buyer { name lastName } collections { id collection_allocations { id amount origin originId } } }`,
  'orderId',
  'rel_order { id rel_buyer { name lastName } }',
  'disbursementId',
  `rel_disbursement { id amount ${paymentLine} rel_supplier { name } disbursement_payables { id allocatedAmount supplierId } }`,
  'expenseId',
  'rel_expense { id type }',
  'customReceiver',
  'reasonCancellation',
  'createdBy',
  'updatedAt',
  'updatedBy',
];

/** Cheques, newest received first. */
export function useChequeRegister({ operators, extraKey, enabled = true, hasPagination = true }: { operators: Operator[]; extraKey: readonly unknown[]; enabled?: boolean; hasPagination?: boolean }) {
  return useGraphqlList<TreasuryCheque>({
    queryKey: queryKeys.checks,
    queryName: 'getChequeRegister',
    tableName: 'treasury_treasury_checks',
    fields: chequeFields,
    operators: [...operators, { operator: 'order_by', fieldName: 'receivedAt', value: 'desc' }],
    hasBusiness: true,
    hasPagination,
    enabled,
    extraKey: ['register', ...extraKey],
  });
}

export type HandOverBody = { name: string; mail?: string; phone?: string };

export const chequePaths = {
  handOver: (id: string) => `/treasury/checks/${encodeURIComponent(id)}`,
  cancel: (id: string) => `/treasury/checks/${encodeURIComponent(id)}/cancel`,
};

export async function handOverCheque(id: string, body: HandOverBody): Promise<unknown> {
  const answer = await coreApiClient.put(chequePaths.handOver(id), body);
  return unlessFailure(answer.data);
}

export async function cancelCheque(id: string, body: CancelBody): Promise<unknown> {
  const answer = await coreApiClient.put(chequePaths.cancel(id), body);
  return unlessFailure(answer.data);
}
