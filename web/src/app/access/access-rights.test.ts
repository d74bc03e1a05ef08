import type { User } from '@/services/session/auth-store';
import { accessFor, decideAccess, type Access } from './access-rights';
import { hasPathPermission } from './has-path-permission';

const user = (type: User['type'], paths: User['paths'] = []): User => ({
  id: 'u1',
  businessId: 'b1',
  type,
  paths,
  assignedWarehouses: [],
});

const owner = user('owner');
const clerk = user('employee', [
  { path: '/proveedores', permissions: ['r'] },
  { path: '/clientes/administrar', permissions: ['r', 'w'] },
  { path: '/tesoreria/gastos', permissions: ['d'] },
  { path: 'owner', permissions: ['r'] },
]);

// [case, user, key, canRead, canModify, canDelete, isOwner]
const rights: Array<[string, User | null, string, boolean, boolean, boolean, boolean]> = [
  ['no user, open key', null, '/', false, false, false, false],
  ['no user, path key', null, '/proveedores', false, false, false, false],
  ['owner on "owner"', owner, 'owner', true, true, true, true],
  ['employee on "owner", even holding a path named so', clerk, 'owner', false, false, false, false],
  ['owner on a key missing from the paths', owner, '/usuarios', true, true, true, true],
  ['employee on "/"', clerk, '/', true, true, true, false],
  ['read letter only', clerk, '/proveedores', true, false, false, false],
  ['read and write letters', clerk, '/clientes/administrar', true, true, false, false],
  ['delete letter only', clerk, '/tesoreria/gastos', false, false, true, false],
  ['missing entry', clerk, '/usuarios', false, false, false, false],
  ['a prefix of a held key is another key', clerk, '/clientes', false, false, false, false],
  ['a longer key under a held key is another key', clerk, '/proveedores/marcas', false, false, false, false],
];

describe('accessFor', () => {
  it.each(rights)('%s', (_case, who, key, canRead, canModify, canDelete, isOwner) => {
    expect(accessFor(who, key)).toEqual({ canRead, canModify, canDelete, isOwner });
  });
});

describe('decideAccess', () => {
  const only = (rights: Partial<Access>): Access => ({ canRead: false, canModify: false, canDelete: false, isOwner: false, ...rights });
  it.each([
    ['read needs canRead', only({ canRead: true }), 'read', true],
    ['write needs canModify', only({ canRead: true }), 'write', false],
    ['write with canModify', only({ canModify: true }), 'write', true],
    ['delete needs canDelete', only({ canRead: true, canModify: true }), 'delete', false],
    ['delete with canDelete', only({ canDelete: true }), 'delete', true],
    ['an unknown right asks for reading', only({ canRead: true }), 'print', true],
    ['an unknown right without reading', only({ canModify: true }), 'print', false],
    ['an owner passes everything', only({ isOwner: true }), 'delete', true],
    ['nothing held', only({}), 'read', false],
  ])('%s', (_case, access, right, allowed) => {
    expect(decideAccess(access, right)).toBe(allowed);
  });

  it('refuses the suppliers form to a reader of "/proveedores" and shows the list', () => {
    expect(decideAccess(accessFor(clerk, '/proveedores'), 'read')).toBe(true);
    expect(decideAccess(accessFor(clerk, '/proveedores'), 'write')).toBe(false);
  });
});

describe('hasPathPermission', () => {
  const offers = user('employee', [{ path: '/ofertas/administrar', permissions: ['r'] }]);
  it.each([
    ['any key of a list grants', offers, ['/cupones/administrar', '/ofertas/administrar'], 'read', true],
    ['one key', offers, '/ofertas/administrar', 'read', true],
    ['the letter must be held', offers, '/ofertas/administrar', 'write', false],
    ['no key of the list held', offers, ['/cupones/administrar', '/usuarios'], 'read', false],
    ['an empty list', offers, [], 'read', false],
    ['owners are not special here', owner, '/usuarios', 'read', false],
    ['delete counts by its first letter', clerk, '/tesoreria/gastos', 'delete', true],
    ['no user', null, '/ofertas/administrar', 'read', false],
  ] as const)('%s', (_case, who, keys, permission, expected) => {
    expect(hasPathPermission(who, keys as string | string[], permission)).toBe(expected);
  });
});
