import type { Crumb } from '@/ui/dialogs';

export function looseCrumbs(warehouseId?: string, name?: string, last?: Crumb): Crumb[] {
  return [
    { name: 'Home', path: '/' },
    { name: 'Productos sueltos', path: '/inventario/sueltos' },
    ...(warehouseId ? [{ name: name ?? '', path: `/inventario/sueltos/${encodeURIComponent(warehouseId)}` }] : []),
    ...(last ? [last] : []),
  ];
}
