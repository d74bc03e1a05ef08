import type { Crumb } from '@/ui/dialogs';
import { destinations } from '@/lib/destinations';

/** Home > Proveedores > Marcas, then the page's own step when it has one. */
export function brandCrumbs(last?: string, path?: string): Crumb[] {
  const base = [
    { name: 'Home', path: '/' },
    { name: 'Proveedores', path: destinations.proveedores.href() },
    { name: 'Marcas', path: destinations.proveedoresMarcas.href() },
  ];
  return last && path ? [...base, { name: last, path }] : base;
}
