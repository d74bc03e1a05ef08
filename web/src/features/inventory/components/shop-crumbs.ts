import type { Crumb } from '@/ui/dialogs';
import { destinations } from '@/lib/destinations';

export function shopCrumbs(last?: Crumb): Crumb[] {
  return [{ name: 'Home', path: '/' }, { name: 'Inventario', path: destinations.inventario.href() }, { name: 'Locales', path: destinations.inventarioLocales.href() }, ...(last ? [last] : [])];
}
