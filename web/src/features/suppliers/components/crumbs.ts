import type { Crumb } from '@/ui/dialogs';
import { destinations } from '@/lib/destinations';

/** Home > Proveedores, then the page's own step. */
export const supplierCrumbs = (name: string, path: string): Crumb[] => [
  { name: 'Home', path: '/' },
  { name: 'Proveedores', path: destinations.proveedores.href() },
  { name, path },
];
