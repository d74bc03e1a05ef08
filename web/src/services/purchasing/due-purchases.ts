// The purchases not yet paid, newest first, with what the due-date calendar
// shows of them.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '@/services/graphql/query-params';
import { useGraphqlRows } from '@/services/graphql/use-graphql-rows';
import type { DuePurchase } from '@/domain/purchasing/due-dates';
import { shapedSelection } from '@/services/graphql/read-selection';

export type DueDateEntry = { dueDate: string; discountName?: string | null; discountRate?: number | null; discountValue?: unknown; totalAmount?: unknown; baseAmount?: unknown };
export type CalendarPurchase = Omit<DuePurchase, 'dueDates'> & { totalAmountWithTaxes?: unknown; dueDates?: DueDateEntry[] | null };

// The due dates are a JSON list: one sent as anything else is none.
const duePurchasesSelection = shapedSelection('getPurchasesDueDates', ['id', 'paymentStatus', 'createdAt', 'totalAmountWithTaxes', 'dueDates', 'rel_supplier { id name }'], {
  required: ['id'],
  lists: { dueDates: null },
  records: { rel_supplier: {} },
});

export function useUnpaidPurchases() {
  return useGraphqlRows<CalendarPurchase>({
    queryKey: queryKeys.purchases,
    extraKey: ['due-dates'],
    queryName: 'getPurchasesDueDates',
    tableName: 'purchase_purchases',
    fields: duePurchasesSelection,
    operators: [...whereBoth('paymentStatus', '_neq', '$paymentStatus', 'paid', 'String'), { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    staleTime: 0,
  });
}
