import { screen } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import type { Employee } from '@/services/people/employees';
import { Accordion } from '@/ui/cards';
import { UserCard } from './UserCard';

const employee = (fields: Partial<Employee>): Employee => ({
  id: 'emp-1',
  userId: 'usr-1',
  businessId: 'biz-1',
  name: 'Pablo',
  lastName: 'Ríos',
  email: 'pablo@correo.com.ar',
  avatar: null,
  baseSalary: '0.00',
  commission: 0,
  assignedWarehouses: [],
  isActive: true,
  isReservable: false,
  lastLogin: null,
  createdAt: '2025-03-01T10:00:00',
  ...fields,
});

describe('an employee card', () => {
  // The record is the back office's: an employee made outside these screens
  // may lack a last name (or a name).
  it.each([
    ['without a last name', { lastName: null }, 'Pablo', 'P'],
    ['without a name', { name: null }, 'Ríos', 'R'],
    ['with both', {}, 'Pablo Ríos', 'PR'],
  ])('%s shows its name and initials', (_case, fields, name, initials) => {
    renderInShell(
      <Accordion type="multiple">
        <UserCard employee={employee(fields as unknown as Partial<Employee>)} storedPaths={[]} shops={[]} canModify={false} />
      </Accordion>,
    );
    expect(screen.getByText(name)).toBeInTheDocument();
    expect(screen.getByText(initials)).toBeInTheDocument();
    expect(screen.queryByText(/null/)).toBeNull();
  });
});
