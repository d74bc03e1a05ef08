import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import type { Promotion } from '@/domain/promotions/promotion';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { PromotionActions } from './PromotionActions';

vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

const coupon = { id: 'c-1', name: 'Verano', discountType: 'cartPercent', configuration: { percentDiscount: 10 }, isActive: true, deleted: false, isAllVariants: true } as Promotion;

function renderActions(kind: 'coupon' | 'offer', permissions: string[]) {
  const path = kind === 'coupon' ? '/cupones/administrar' : '/ofertas/administrar';
  useAuthStore.setState({ user: { id: 'usr-1', businessId: 'biz-1', type: 'employee', paths: [{ path, permissions }], assignedWarehouses: [] } as unknown as User });
  render(
    <MemoryRouter>
      <QueryClientProvider client={new QueryClient()}>
        <PromotionActions kind={kind} promotion={coupon} />
      </QueryClientProvider>
    </MemoryRouter>,
  );
}

const shown = (name: string) => screen.queryByRole('button', { name }) !== null;

describe('the actions of an opened promotion follow the user rights', () => {
  afterEach(cleanup);

  it.each([
    ['coupon', ['r'], { edit: false, toggle: false, remove: false }],
    ['coupon', ['r', 'w'], { edit: true, toggle: true, remove: false }],
    ['coupon', ['r', 'w', 'd'], { edit: true, toggle: true, remove: true }],
    ['offer', ['r'], { edit: false, toggle: false, remove: false }],
    ['offer', ['r', 'd'], { edit: false, toggle: false, remove: true }],
  ] as const)('%s with %j', (kind, permissions, expected) => {
    renderActions(kind, [...permissions]);
    const noun = kind === 'coupon' ? 'cupón' : 'oferta';
    expect({ edit: shown('Editar'), toggle: shown(`Desactivar ${noun}`), remove: shown(`Eliminar ${noun}`) }).toEqual(expected);
  });
});
