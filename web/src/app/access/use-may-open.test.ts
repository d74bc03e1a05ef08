import type { User } from '@/services/session/auth-store';
import { mayOpen } from './use-may-open';

const employee = {
  id: 'u2',
  businessId: 'b1',
  type: 'employee',
  paths: [
    { path: '/ventas/ordenes/administrar', permissions: ['r', 'w'] },
    { path: '/inventario/categorias', permissions: ['r'] },
  ],
} as unknown as User;
const owner = { id: 'u1', businessId: 'b1', type: 'owner', paths: [] } as unknown as User;

describe('mayOpen', () => {
  it.each([
    ['the counter, with write on sales', employee, '/ventas/crear-rapida', true],
    ['a new sale, with a query', employee, '/ventas/crear?from=home', true],
    ['the prices, without their key', employee, '/precios', false],
    ['adding a category, with read only', employee, '/inventario/categorias/agregar', false],
    ['the category list, with read', employee, '/inventario/categorias', true],
    ['the prices, as owner', owner, '/precios', true],
    ['an unknown path', owner, '/no-existe', false],
    ['anything, signed out', null, '/', false],
  ])('%s: %s', (_name, user, path, expected) => {
    expect(mayOpen(user, path)).toBe(expected);
  });
});
