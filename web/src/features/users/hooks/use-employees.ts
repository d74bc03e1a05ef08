// The employees of the business (GraphQL people_employees) and their access
// records (auth_users, whose link to this business holds the paths).

import { queryKeys } from '@/lib/query-keys';
import { useGraphqlList } from '@/services/graphql/use-graphql-list';
import { shapedSelection } from '@/services/graphql/read-selection';
import type { Operator } from '@/services/graphql/query-params';
import { employeeSelection, type Employee } from '@/services/people/employees';
import type { UserPath } from '@/services/session/auth-store';

export type UserBusinessLink = { businessId: string; type: string; paths: UserPath[] | null; isActive: boolean };

export type BusinessUser = { id: string; email: string; name: string; lastName: string; isActive: boolean; users_businesses: UserBusinessLink[] };


/** Name or last name holding the searched text. */
export function employeeSearchOperators(search: string): Operator[] {
  const text = search.trim();
  if (!text) return [];
  const pattern = `%${text}%`;
  return ['name', 'lastName'].map((fieldName) => ({ operator: '_or', fieldName, operation: '_ilike', variableName: '$search', variableValue: pattern, type: 'String' }));
}

export function useEmployees(search: string) {
  return useGraphqlList<Employee>({
    queryKey: queryKeys.usuarios,
    queryName: 'getEmployees',
    tableName: 'people_employees',
    fields: employeeSelection,
    operators: [...employeeSearchOperators(search), { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    hasBusiness: true,
    hasPagination: true,
    extraKey: ['employees', search.trim()],
  });
}

const fiveMinutes = 5 * 60_000;
const employeeLink = 'type: {_eq: "employee"}, businessId: {_eq: $businessId}';

const businessUsersSelection = shapedSelection(
  'getUser',
  ['authProviders', 'createdAt', 'email', 'id', 'isActive', 'isEmailVerified', 'lastName', 'name', 'updatedAt', 'users_businesses { businessId authPhone createdAt has2fa id isActive type updatedAt userId paths }'],
  { required: ['id'], lists: { users_businesses: { lists: { paths: null } } } },
);

export function useBusinessUsers() {
  return useGraphqlList<BusinessUser>({
    queryKey: queryKeys.usuarios,
    queryName: 'getUser',
    tableName: 'auth_users',
    fields: businessUsersSelection,
    operators: [
      { operator: 'customWhere', fieldName: 'users_businesses', variableValue: employeeLink },
      { operator: 'customWhereAggregate', fieldName: 'users_businesses', variableValue: employeeLink },
    ],
    hasBusiness: false,
    hasPagination: false,
    extraKey: ['business-users'],
    staleTime: fiveMinutes,
  });
}

/** The stored paths of one employee's account in this business. */
export function storedPathsOf(users: readonly BusinessUser[], userId: string, businessId: string | undefined): UserPath[] {
  const user = users.find((entry) => entry.id === userId);
  return user?.users_businesses.find((link) => link.businessId === businessId)?.paths ?? [];
}
