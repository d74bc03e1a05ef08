import { act, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { afterEach, describe, expect, it } from 'vitest';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { mayUseWarehouse, WarehouseAccessGuard } from './WarehouseAccessGuard';

const user = (type: User['type'], assignedWarehouses: string[]) => ({ type, assignedWarehouses });

describe('shop access', () => {
  it.each([
    ['an owner, any shop', user('owner', []), 'wh-palermo', true],
    ['an employee, an assigned shop', user('employee', ['wh-centro']), 'wh-centro', true],
    ['an employee, another shop', user('employee', ['wh-centro']), 'wh-palermo', false],
    ['nobody signed in', null, 'wh-centro', false],
    ['no shop in the address', user('owner', []), undefined, false],
  ])('%s: %s', (_, who, warehouseId, allowed) => {
    expect(mayUseWarehouse(who, warehouseId)).toBe(allowed);
  });

  afterEach(() => act(() => useAuthStore.setState({ user: null })));

  it('shows the breadcrumbs and the not-authorized content instead of the screen', () => {
    useAuthStore.setState({ user: { id: 'usr-employee', businessId: 'biz-almacen', type: 'employee', paths: [], assignedWarehouses: ['wh-centro'] } });
    render(
      <MemoryRouter>
        <WarehouseAccessGuard warehouseId="wh-palermo" breadcrumbs={<nav>Ventas</nav>}>
          <p>Mostrador</p>
        </WarehouseAccessGuard>
      </MemoryRouter>,
    );
    expect(screen.getByText('Ventas')).toBeInTheDocument();
    expect(screen.getByText('No tienes permiso para acceder a esta página.')).toBeInTheDocument();
    expect(screen.queryByText('Mostrador')).toBeNull();
  });
});
