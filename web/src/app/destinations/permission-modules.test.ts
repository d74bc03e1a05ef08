import { permissionModules, userModuleList } from './permission-modules';

describe('permission modules', () => {
  it('lists the 34 modules in order, each without rights, with distinct ids and keys', () => {
    const modules = permissionModules();
    expect(modules).toHaveLength(34);
    expect(modules[0]).toEqual({ id: 'auth/users', path: '/usuarios', alias: 'Usuarios', permissions: [] });
    expect(modules[33]).toEqual({ id: 'big-supplier/seller', path: '/ventas-b2b', alias: 'Ventas B2B', permissions: [] });
    expect(new Set(modules.map((module) => module.id)).size).toBe(34);
    expect(new Set(modules.map((module) => module.path)).size).toBe(34);
    expect(modules.every((module) => module.permissions.length === 0)).toBe(true);
  });

  it('hands out fresh copies, so editing one list leaves the next untouched', () => {
    permissionModules()[0].permissions.push('r');
    expect(permissionModules()[0].permissions).toEqual([]);
  });

  it("puts a user's stored paths first, then the modules they lack, without rights", () => {
    const list = userModuleList([
      { path: '/proveedores', permissions: ['r', 'w'] },
      { path: '/usuarios', permissions: ['d'] },
    ]);
    expect(list).toHaveLength(34);
    expect(list.slice(0, 2)).toEqual([
      { id: 'supplier/suppliers', path: '/proveedores', alias: 'Proveedores', permissions: ['r', 'w'] },
      { id: 'auth/users', path: '/usuarios', alias: 'Usuarios', permissions: ['d'] },
    ]);
    expect(list[2]).toEqual({ id: 'report/reports', path: '/reportes', alias: 'Reportes', permissions: [] });
    expect(list.filter((module) => module.path === '/usuarios')).toHaveLength(1);
  });

  it('keeps a stored path that no module names, and starts from all modules when nothing is stored', () => {
    const list = userModuleList([{ path: '/tableros', permissions: ['r'] }]);
    expect(list[0]).toEqual({ id: '/tableros', path: '/tableros', alias: '/tableros', permissions: ['r'] });
    expect(list).toHaveLength(35);
    expect(userModuleList(undefined)).toEqual(permissionModules());
  });
});
