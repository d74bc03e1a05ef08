// Screens of one shop: an employee sees them only for the shops assigned to
// them, whatever shop id the address holds.

import type { ReactNode } from 'react';
import { useAuthStore, type User } from '@/services/session/auth-store';
import { NotAuthorizedPage } from '../screens/NotAuthorizedPage';

export function mayUseWarehouse(user: Pick<User, 'type' | 'assignedWarehouses'> | null | undefined, warehouseId: string | null | undefined): boolean {
  if (!user || !warehouseId) return false;
  return user.type === 'owner' || (user.assignedWarehouses ?? []).includes(warehouseId);
}

export function WarehouseAccessGuard({ warehouseId, breadcrumbs, children }: { warehouseId: string | null | undefined; breadcrumbs?: ReactNode; children: ReactNode }) {
  const user = useAuthStore((state) => state.user);
  if (mayUseWarehouse(user, warehouseId)) return <>{children}</>;
  return (
    <div data-testid="warehouse-not-authorized">
      {breadcrumbs}
      <NotAuthorizedPage />
    </div>
  );
}
