import type { Crumb } from '@/ui/dialogs';

export function shopCrumbs(last?: Crumb): Crumb[] {
  return [{ name: 'Home', path: '/' }, { name: 'Inventario', path: '/inventario' }, { name: 'Locales', path: '/inventario/locales' }, ...(last ? [last] : [])];
}
