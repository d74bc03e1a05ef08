import type { Crumb } from '@/ui/dialogs';

/** Home > Inventario > Productos, then the page's own step. */
export const productCrumbs = (...steps: Crumb[]): Crumb[] => [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: '/inventario/productos' },
  { name: 'Productos', path: '/inventario/productos' },
  ...steps,
];
