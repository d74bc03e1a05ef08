import type { Crumb } from '@/ui/dialogs';
import { destinations } from '@/lib/destinations';

/** Home > Inventario > Productos, then the page's own step. */
export const productCrumbs = (...steps: Crumb[]): Crumb[] => [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: destinations.inventarioProductos.href() },
  { name: 'Productos', path: destinations.inventarioProductos.href() },
  ...steps,
];
