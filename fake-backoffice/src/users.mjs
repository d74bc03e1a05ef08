// Employees and their access: the GraphQL table people_employees (one row per
// employee of a business, linked to its account by userId) and the core
// service's switch that enables or disables an employee.

/** Demo employees of "Almacén Don Pepe", one per employee account of the demo data. */
export function seedEmployees(at) {
  const employee = (id, userId, fields) => ({
    id,
    userId,
    businessId: 'biz-almacen',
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
  ];
}

export function addUserRoutes(route, { data, requireSession, sendJson }) {
  const employees = () => data().tables.people_employees;

  // The core service flips the employee's active state; the page sends no body.
  route('PUT', /^\/zelv-core\/api\/v1\/people\/employees\/([^/]+)$/, (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const row = employees().find((item) => item.id === decodeURIComponent(ctx.match[1]) && item.businessId === session.businessId);
    if (!row) return sendJson(ctx.response, 404, { message: 'Employee not found', errorCode: 'EMPLOYEE_NOT_FOUND' }, ctx.cors);
    Object.assign(row, { isActive: !row.isActive, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, row, ctx.cors);
  });
}
