import { permissionModules } from '@/app/destinations/permission-modules';
import { everyModuleFull, selectAll, toggleModule, toggleRight } from './permission-toggles';
import { canSave, saleCommission, salaryAmount, serviceCommission, signupBody, updateBody, type UserFormValues } from './user-bodies';
import { weeklyHours } from '@/domain/reservations/weekly-hours';

const values = (fields: Partial<UserFormValues> = {}): UserFormValues => ({
  name: ' Sofía ',
  lastName: 'Luna',
  email: 'sofia@correo.com.ar',
  password: '',
  baseSalary: '',
  commission: '',
  isReservable: false,
  serviceCommission: '',
  customAtribute: {},
  ...fields,
});
const rights = { paths: permissionModules(), assignedWarehouses: ['wh-centro'] };

describe('permission toggles', () => {
  it('start from 34 modules without rights; select all gives each r, w, d and unchecking clears all', () => {
    const start = permissionModules();
    expect(start).toHaveLength(34);
    expect(everyModuleFull(start)).toBe(false);
    const all = selectAll(start, true);
    expect(all.every((module) => module.permissions.join() === 'r,w,d')).toBe(true);
    expect(everyModuleFull(all)).toBe(true);
    expect(selectAll(all, false).every((module) => module.permissions.length === 0)).toBe(true);
    expect(start[0].permissions).toEqual([]);
  });

  it('unchecking "Modificar" on a full module leaves r and d, and the select-all box unchecks', () => {
    const full = toggleModule(permissionModules(), '/clientes/administrar', true);
    const edited = toggleRight(selectAll(full, true), '/clientes/administrar', 'w', false);
    expect(edited.find((module) => module.path === '/clientes/administrar')?.permissions).toEqual(['r', 'd']);
    expect(everyModuleFull(edited)).toBe(false);
    const viewOnly = toggleRight(permissionModules(), '/clientes/administrar', 'r', true);
    expect(viewOnly.filter((module) => module.permissions.length > 0).map((module) => [module.path, module.permissions])).toEqual([['/clientes/administrar', ['r']]]);
  });
});

describe('what the user forms send', () => {
  it.each([
    ['2.5', 2.5],
    ['2,5', 2.5],
    ['150', 100],
    ['', 0],
    ['abc', 0],
  ])('a sale commission typed "%s" goes as %s', (typed, sent) => {
    expect(saleCommission(typed)).toBe(sent);
    expect(signupBody(values({ commission: typed }), rights, 'biz').commission).toBe(sent);
  });

  it('reads the service commission the same way but never lowers it', () => {
    expect([serviceCommission('2,5'), serviceCommission('150'), serviceCommission('')]).toEqual([2.5, 150, 0]);
  });

  it.each([
    ['2,5k', '2.500,00'],
    ['1234,567', '1.234,57'],
    ['0', '0,00'],
  ])('a base salary typed "%s" goes as "%s" on creation and update alike', (typed, sent) => {
    expect(salaryAmount(typed)).toBe(sent);
    expect(signupBody(values({ baseSalary: typed }), rights, 'biz').baseSalary).toBe(sent);
    expect(updateBody(values({ baseSalary: typed }), rights).baseSalary).toBe(sent);
  });

  it('sends the signup body with the password, the resource only when bookable and no salary never set', () => {
    const plain = signupBody(values({ password: 'clave-segura' }), rights, 'biz');
    expect(plain).toMatchObject({ businessId: 'biz', name: 'Sofía', type: 'employee', password: 'clave-segura', isReservable: false, assignedWarehouses: ['wh-centro'] });
    expect(plain.paths).toHaveLength(34);
    expect(plain).not.toHaveProperty('reservableItem');
    expect(plain).not.toHaveProperty('baseSalary');
    const bookable = signupBody(values({ isReservable: true, serviceCommission: '12,5', customAtribute: { Turno: 'Mañana' } }), rights, 'biz');
    expect(bookable.reservableItem).toEqual({ commission: 12.5, customAtribute: { Turno: 'Mañana' } });
  });

  it('sends newPassword only when one was typed, and never a password key on update', () => {
    expect(updateBody(values(), rights)).not.toHaveProperty('newPassword');
    expect(updateBody(values({ password: 'otra-clave-1' }), rights).newPassword).toBe('otra-clave-1');
    expect(updateBody(values({ password: 'otra-clave-1' }), rights)).not.toHaveProperty('password');
  });

  it.each([
    ['no shop', values({ password: 'clave-segura' }), [], true, false],
    ['all filled', values({ password: 'clave-segura' }), ['wh-centro'], true, true],
    ['no password on creation', values(), ['wh-centro'], true, false],
    ['no password on edit', values(), ['wh-centro'], false, true],
    ['a blank last name', values({ lastName: '  ' }), ['wh-centro'], false, false],
  ])('save with %s', (_, form, shops, passwordRequired, allowed) => {
    expect(canSave(form, shops, passwordRequired)).toBe(allowed);
  });
});

describe('weekly hours', () => {
  it('lists Monday to Sunday with the enabled slots in order, else "Cerrado"', () => {
    const slot = (dayOfWeek: number, startTime: string, endTime: string, isEnabled = true) => ({ id: `${dayOfWeek}${startTime}`, dayOfWeek, startTime, endTime, isEnabled });
    const week = weeklyHours([slot(2, '16:00', '19:00'), slot(2, '09:00', '13:00'), slot(4, '10:00', '12:00', false), slot(0, '10:00', '12:00')]);
    expect(week.map(({ day }) => day)).toEqual(['Lunes', 'Martes', 'Miércoles', 'Jueves', 'Viernes', 'Sábado', 'Domingo']);
    expect(week[1].hours).toBe('09:00 - 13:00, 16:00 - 19:00');
    expect(week[3].hours).toBe('Cerrado');
    expect(week[6].hours).toBe('10:00 - 12:00');
  });
});
