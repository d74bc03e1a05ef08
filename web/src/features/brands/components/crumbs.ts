import type { Crumb } from '@/ui/dialogs';

/** Home > Proveedores > Marcas, then the page's own step when it has one. */
export function brandCrumbs(last?: string, path?: string): Crumb[] {
  const base = [
    { name: 'Home', path: '/' },
    { name: 'Proveedores', path: '/proveedores' },
    { name: 'Marcas', path: '/proveedores/marcas' },
  ];
  return last && path ? [...base, { name: last, path }] : base;
}
