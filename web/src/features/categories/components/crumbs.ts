import type { Crumb } from '@/ui/dialogs';

/** Home > Inventario > Categorías, then the page's own step when it has one. */
export function categoryCrumbs(last?: string, path?: string): Crumb[] {
  const base = [
    { name: 'Home', path: '/' },
    { name: 'Inventario', path: '/inventario' },
    { name: 'Categorías', path: '/inventario/categorias' },
  ];
  return last && path ? [...base, { name: last, path }] : base;
}
