import type { Crumb } from '@/ui/dialogs';
import { destinations } from '@/lib/destinations';

/** Home > Inventario > Categorías, then the page's own step when it has one. */
export function categoryCrumbs(last?: string, path?: string): Crumb[] {
  const base = [
    { name: 'Home', path: '/' },
    { name: 'Inventario', path: destinations.inventario.href() },
    { name: 'Categorías', path: destinations.inventarioCategorias.href() },
  ];
  return last && path ? [...base, { name: last, path }] : base;
}
