// The shops' cash desks: the GraphQL read and the core service's open and
// close calls.

import type { DeskRecord } from '@/domain/treasury/desk-movements';
import { queryKeys } from '@/lib/query-keys';
import { formatAmount, parseMoney } from '@/lib/format/money';
import type { ListArgs } from '../catalog/catalog-lists';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { shapedSelection } from '../graphql/read-selection';

export type CashDeskUser = { name?: string | null; lastName?: string | null; email?: string | null };

export type CashDesk = {
  id: string;
  businessId: string;
  warehouseId: string;
  status: 'open' | 'closed';
  openAmount: string | number | null;
  openedAt: string | null;
  openedBy: string | null;
  closedAmount: string | number | null;
  closedAt: string | null;
  closedBy: string | null;
  creditAmount: string | number | null;
  debitAmount: string | number | null;
  rel_warehouse?: { id: string; name: string } | null;
  rel_user_open?: CashDeskUser | null;
  rel_user_close?: CashDeskUser | null;
  treasury_cash_desk_records?: CashDeskRecord[] | null;
};

export type CashDeskRecord = DeskRecord & {
  id: string;
  cashDeskId?: string;
  originId?: string | null;
  paymentMethodId?: string | null;
  createdAt?: string | null;
  deletedAt?: string | null;
};

const cashDeskFields = [
  'id',
  'businessId',
  'warehouseId',
  'status',
  'openAmount',
  'openedAt',
  'openedBy',
  'closedAmount',
  'closedAt',
  'closedBy',
  'creditAmount',
  'debitAmount',
  'rel_warehouse { id name }',
  'rel_user_open { name lastName email }',
  'rel_user_close { name lastName email }',
  'treasury_cash_desk_records { id cashDeskId amount type origin originId buyerType paymentMethod paymentMethodId createdAt deletedAt }',
];

// The desk screens sum the movements: a desk with one cut short or nested the
// wrong way is left out whole and counted, since its sums would lack it. The
// forms that only ask whether a desk is open read the fields as they come.
const deskWithMovements = shapedSelection('getCashDesksWithMovements', cashDeskFields, {
  required: ['id'],
  whole: ['treasury_cash_desk_records'],
  lists: { treasury_cash_desk_records: { required: ['amount', 'type', 'origin'] } },
  records: { rel_warehouse: {}, rel_user_open: {}, rel_user_close: {} },
});

/** Cash desks, newest closing first (open desks, with no closing, lead). */
export function useCashDesks({ operators = [], enabled, extraKey = [], hasPagination = true, withMovements = false }: ListArgs & { withMovements?: boolean } = {}) {
  return useGraphqlList<CashDesk>({
    queryKey: queryKeys.cashDesk,
    queryName: withMovements ? deskWithMovements.name : 'getCashDesks',
    tableName: 'treasury_treasury_cash_desk',
    fields: withMovements ? deskWithMovements : cashDeskFields,
    operators: [...operators, { operator: 'order_by', fieldName: 'closedAt', value: 'desc' }],
    hasBusiness: true,
    hasPagination,
    enabled,
    // Read as they come or shaped: two answers, kept apart.
    extraKey: [...extraKey, withMovements ? 'movements' : 'as-they-come'],
  });
}

export const cashDeskPaths = {
  open: '/treasury/cashdesks/open',
  close: (id: string) => `/treasury/cashdesks/${encodeURIComponent(id)}/close`,
};

/** The opening call's body: the typed amount travels as Argentine text ("1.234,50"). */
export function openingRequest(warehouseId: string, typedAmount: string) {
  return { warehouseId, openedAmount: formatAmount(parseMoney(typedAmount)) };
}

export async function openCashDesk(warehouseId: string, typedAmount: string): Promise<unknown> {
  const answer = await coreApiClient.post(cashDeskPaths.open, openingRequest(warehouseId, typedAmount));
  return unlessFailure(answer.data);
}

export async function closeCashDesk(id: string): Promise<unknown> {
  const answer = await coreApiClient.put(cashDeskPaths.close(id));
  return unlessFailure(answer.data);
}
