import type { Employee } from '@/services/people/employees';
import { updateBody } from '../logic/user-bodies';
import { editFormValues } from './EditUser';

const edited = (employee: Partial<Employee>, riCommission: number | null = null) => ({
  employee: { name: 'Martín', lastName: 'Sosa', email: 'm@x.com', isReservable: riCommission !== null, ...employee } as Employee,
  paths: [],
  riCommission,
  customAtribute: {},
});

describe('the stored employee in "Editar usuario"', () => {
  it.each([
    ['a salary and commissions with decimals', { baseSalary: '650000.00', commission: 2.5 }, 10.5, { baseSalary: '650.000,00', commission: '2,5', serviceCommission: '10,5' }],
    ['none stored', { baseSalary: null, commission: null }, null, { baseSalary: '', commission: '', serviceCommission: '' }],
  ])('reads %s as the fields write them', (_name, employee, riCommission, expected) => {
    expect(editFormValues(edited(employee as Partial<Employee>, riCommission))).toMatchObject(expected);
  });

  it('sends back what it read, unchanged', () => {
    const body = updateBody(editFormValues(edited({ baseSalary: '650000.00', commission: 2.5 })), { paths: [], assignedWarehouses: [] });
    expect(body).toMatchObject({ commission: 2.5, baseSalary: '650.000,00' });
  });
});
