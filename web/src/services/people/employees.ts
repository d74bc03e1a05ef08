// The business's employees (GraphQL people_employees): the users screens
// list and edit them, the boards assign tasks to the active ones.

import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '../graphql/query-params';
import { useGraphqlRows } from '../graphql/use-graphql-rows';
import { shapedSelection } from '../graphql/read-selection';

export type EmployeePhone = { id: string; employeeId: string; phone: string; default: boolean };

export type Employee = {
  id: string;
  userId: string;
  businessId: string;
  name: string;
  lastName: string;
  email: string;
  avatar: string | null;
  baseSalary: string | number | null;
  commission: number | null;
  assignedWarehouses: string[] | null;
  isActive: boolean;
  isReservable: boolean;
  lastLogin: string | null;
  createdAt: string;
  employees_phones?: EmployeePhone[];
};

export const employeeSelection = shapedSelection('getEmployees', [
  'assignedWarehouses',
  'avatar',
  'baseSalary',
  'businessId',
  'commission',
  'createdAt',
  'deletedAt',
  'email',
  'id',
  'isActive',
  'isReservable',
  'lastLogin',
  'lastName',
  'name',
  'updatedAt',
  'userId',
  'employees_phones { createdAt default employeeId id phone updatedAt }',
], { required: ['id'], lists: { employees_phones: null } });

/** The active employees, unpaged: the people a task can be assigned to. */
export function useActiveEmployees({ enabled = true }: { enabled?: boolean } = {}) {
  return useGraphqlRows<Employee>({
    queryKey: queryKeys.usuarios,
    extraKey: ['active-employees'],
    queryName: 'getEmployees',
    tableName: 'people_employees',
    fields: employeeSelection,
    operators: whereBoth('isActive', '_eq', '$isActive', true, 'Boolean'),
    staleTime: 5 * 60_000,
    enabled,
  });
}

/** The business's employees, unpaged; only those that can be booked when asked. */
export function useEmployeeList({ onlyReservable = false, enabled = true }: { onlyReservable?: boolean; enabled?: boolean } = {}) {
  return useGraphqlRows<Employee>({
    queryKey: queryKeys.empleados,
    extraKey: [onlyReservable ? 'reservable-employees' : 'all-employees'],
    queryName: 'getEmployees',
    tableName: 'people_employees',
    fields: employeeSelection,
    operators: onlyReservable ? whereBoth('isReservable', '_eq', '$isReservable', true, 'Boolean') : [],
    enabled,
  });
}
