// Seed rows of the employees: the employee accounts of the demo data, the
// demo employees of "Almacén Don Pepe" and the bookable employee's resource
// with its weekly hours.

import { reservableItem } from './users-rules.mjs';

const B1 = 'biz-almacen';

/** Employee accounts this module adds to the demo data (the demo password signs them in). */
export function seedEmployeeAccounts() {
  return [
    {
      id: 'usr-carolina',
      email: 'nutricion@quor.com.ar',
      name: 'Carolina',
      lastName: 'Méndez',
      memberships: [
        {
          businessId: B1,
          type: 'employee',
          paths: [
            { path: '/reservas/administrar', permissions: ['r', 'w'] },
            { path: '/clientes/administrar', permissions: ['r'] },
          ],
          assignedWarehouses: ['wh-palermo'],
        },
      ],
      has2fa: false,
      paths: [],
      assignedWarehouses: [],
    },
  ];
}

/** Demo employees of "Almacén Don Pepe", one per employee account of the demo data. */
export function seedEmployees(at) {
  const employee = (id, userId, fields) => ({
    id,
    userId,
    businessId: B1,
    avatar: null,
    baseSalary: '0.00',
    commission: 0,
    assignedWarehouses: ['wh-centro'],
    isActive: true,
    isReservable: false,
    lastLogin: null,
    createdAt: at(6),
    updatedAt: at(6),
    deletedAt: null,
    employees_phones: [],
    ...fields,
  });
  return [
    employee('emp-pablo', 'usr-employee', {
      name: 'Pablo',
      lastName: 'Ríos',
      email: 'empleado@quor.com.ar',
      baseSalary: '650000.00',
      commission: 2.5,
      lastLogin: at(14, 9),
      employees_phones: [
        { id: 'emp-pablo-tel-1', employeeId: 'emp-pablo', phone: '+54 9 11 5555-0101', default: true, createdAt: at(6), updatedAt: at(6) },
      ],
    }),
    employee('emp-martin', 'usr-multi', {
      name: 'Martín',
      lastName: 'Sosa',
      email: 'socio@quor.com.ar',
      baseSalary: '480000.00',
      commission: 1,
      createdAt: at(7),
      updatedAt: at(7),
    }),
    employee('emp-carolina', 'usr-carolina', {
      name: 'Carolina',
      lastName: 'Méndez',
      email: 'nutricion@quor.com.ar',
      baseSalary: '320000.00',
      commission: 0,
      assignedWarehouses: ['wh-palermo'],
      isReservable: true,
      createdAt: at(8),
      updatedAt: at(8),
    }),
  ];
}
/** The bookable resource of the demo's bookable employee, open weekday mornings and Saturday. */
export function seedReservables(at) {
  const [carolina] = seedEmployees(at).filter((row) => row.isReservable);
  const item = {
    ...reservableItem({
      businessId: B1,
      employee: carolina,
      warehouseId: 'wh-palermo',
      commission: 15,
      customAtribute: { Especialidad: 'Nutrición deportiva' },
      createdAt: at(8),
    }),
    id: 'ri-carolina',
  };
  const slot = (dayOfWeek, startTime, endTime, isEnabled = true) => ({
    id: `slot-carolina-${dayOfWeek}-${startTime.replace(':', '')}`,
    businessId: B1,
    reservableItemId: item.id,
    serviceId: null,
    dayOfWeek,
    startTime,
    endTime,
    isEnabled,
    maxConcurrent: 1,
    effectiveFrom: null,
    effectiveTo: null,
    createdAt: at(8),
    updatedAt: at(8),
  });
  return {
    items: [item],
    slots: [
      ...[1, 2, 3, 4, 5].map((day) => slot(day, '09:00', '13:00')),
      slot(2, '16:00', '19:00'),
      slot(4, '16:00', '19:00', false),
      slot(6, '10:00', '12:00'),
    ],
  };
}
