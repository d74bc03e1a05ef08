import type { Crumb } from '@/ui/dialogs';

/** Home > Proveedores, then the page's own step. */
export const supplierCrumbs = (name: string, path: string): Crumb[] => [
  { name: 'Home', path: '/' },
  { name: 'Proveedores', path: '/proveedores' },
  { name, path },
];
