import type { Crumb } from '@/ui/dialogs';
import { destinations } from '@/lib/destinations';

export function looseCrumbs(warehouseId?: string, name?: string, last?: Crumb): Crumb[] {
  return [
    { name: 'Home', path: '/' },
    { name: 'Productos sueltos', path: destinations.inventarioSueltos.href() },
    ...(warehouseId ? [{ name: name ?? '', path: destinations.inventarioSueltosByWarehouseId.href({ warehouseId }) }] : []),
    ...(last ? [last] : []),
  ];
}
