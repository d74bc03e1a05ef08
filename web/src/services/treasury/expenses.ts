// Expenses paid from a shop's open desk and their master-data types: the
// GraphQL reads and the core service's create and edit calls.

import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '../core-api-client';
import { whereBoth, type Operator } from '../graphql/query-params';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { useGraphqlRows } from '../graphql/use-graphql-rows';
import type { StoredPaymentLine } from './treasury-payments';
import { shapedSelection } from '@/services/graphql/read-selection';

export type ExpensePerson = { name?: string | null; lastName?: string | null; email?: string | null };

export type Expense = {
  id: string;
  businessId: string;
  warehouseId: string;
  type: string | null;
  typeId: string | null;
  mdId: string | null;
  employeeId: string | null;
  employeeName: string | null;
  description: string | null;
  amount: unknown;
  paymentMethods: StoredPaymentLine[] | null;
  proofOfPurchase: string | null;
  createdAt: string;
  createdBy: string | null;
  updatedAt: string | null;
  rel_employee?: ExpensePerson | null;
  rel_user?: ExpensePerson | null;
  rel_warehouse?: { id: string; name: string } | null;
};

export type ExpenseType = { id: string; type: string };

/** An expense's fields, its payment lines (a JSON list) and people read as their kind. */
const expenseSelection = shapedSelection('getExpenses', [
  'id',
  'businessId',
  'warehouseId',
  'type',
  'typeId',
  'mdId',
  'employeeId',
  'employeeName',
  'description',
  'amount',
  'paymentMethods',
  'proofOfPurchase',
  'createdAt',
  'createdBy',
  'updatedAt',
  'updatedBy',
  'rel_employee { name lastName }',
  // The creating user's name and e-mail only: never a password field.
  'rel_user { name lastName email }',
  'rel_warehouse { id name }',
], { required: ['id'], lists: { paymentMethods: null }, records: { rel_employee: {}, rel_user: {}, rel_warehouse: {} } });

/** Expenses, newest first. */
export function useExpenses({ operators, extraKey }: { operators: Operator[]; extraKey: readonly unknown[] }) {
  return useGraphqlList<Expense>({
    queryKey: queryKeys.expenses,
    queryName: 'getExpenses',
    tableName: 'treasury_treasury_expenses',
    fields: expenseSelection,
    operators: [...operators, { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    hasBusiness: true,
    hasPagination: true,
    extraKey,
  });
}

export function useExpenseById(id: string) {
  const read = useGraphqlRows<Expense>({
    queryKey: queryKeys.expenses,
    extraKey: ['by-id', id],
    queryName: 'getExpenseById',
    tableName: 'treasury_treasury_expenses',
    fields: expenseSelection,
    operators: whereBoth('id', '_eq', '$id', id, 'String'),
    enabled: Boolean(id),
  });
  return { ...read, expense: read.data?.[0] };
}

/** The master-data expense types by name (the same for every business). */
export function useExpenseTypes() {
  return useGraphqlRows<ExpenseType>({
    queryKey: queryKeys.masterDataExpenses,
    queryName: 'getExpenseTypes',
    tableName: 'masterdata_expenses',
    fields: ['id', 'type', 'createdAt', 'updatedAt'],
    operators: [{ operator: 'order_by', fieldName: 'type', value: 'asc' }],
    hasBusiness: false,
    staleTime: 5 * 60_000,
  });
}

export const expensePaths = { create: '/treasury/expenses', edit: (id: string) => `/treasury/expenses/${encodeURIComponent(id)}` };

export async function createExpense(body: Record<string, unknown>): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(expensePaths.create, body)).data);
}

export async function editExpense(id: string, body: Record<string, unknown>): Promise<unknown> {
  return unlessFailure((await coreApiClient.put(expensePaths.edit(id), body)).data);
}
