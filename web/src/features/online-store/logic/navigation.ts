// The storefront's menu: five item types, at most five enabled.

import type { NavItem, NavType } from '@/services/ecommerce/store-types';
import { byPosition } from './reorder';

export const navTypes: { type: NavType; label: string; description: string; id: string }[] = [
  { type: 'productos', label: 'Productos', description: 'Enlace al catálogo completo de productos', id: 'nav-productos' },
  { type: 'categorias', label: 'Categorías', description: 'Menú desplegable con las categorías de tu tienda', id: 'nav-categorias' },
  { type: 'ofertas', label: 'Ofertas', description: 'Página con productos que tienen ofertas activas', id: 'nav-ofertas' },
  { type: 'recien_llegados', label: 'Recién llegados', description: 'Página con los productos más nuevos', id: 'nav-recien-llegados' },
  { type: 'mas_vendidos', label: 'Los más vendidos', description: 'Página con los productos más vendidos', id: 'nav-mas-vendidos' },
];

export const maxEnabledNavItems = 5;

export const defaultNavItems: NavItem[] = navTypes.map((entry, index) => ({
  id: entry.id,
  type: entry.type,
  label: entry.label,
  enabled: index < 2,
  position: index + 1,
  highlighted: false,
}));

export const navTypeOf = (type: string) => navTypes.find((entry) => entry.type === type);

/** The stored items with their missing fields filled, then the defaults of the types not stored, after them. */
export function loadNavItems(stored: readonly Partial<NavItem>[] | null | undefined): NavItem[] {
  const items: NavItem[] = (stored ?? []).map((item, index) => ({
    id: item.id ?? `nav-${item.type ?? index}`,
    type: item.type as NavType,
    label: item.label ?? navTypeOf(item.type ?? '')?.label ?? String(item.type ?? ''),
    enabled: item.enabled ?? false,
    position: item.position ?? 0,
    highlighted: item.highlighted ?? false,
  }));
  const highest = items.reduce((top, item) => Math.max(top, item.position), 0);
  const missing = defaultNavItems.filter((entry) => !items.some((item) => item.type === entry.type));
  return byPosition([...items, ...missing.map((entry, index) => ({ ...entry, position: highest + index + 1 }))]);
}

export function mayEnable(items: readonly NavItem[], id: string): boolean {
  const item = items.find((entry) => entry.id === id);
  if (!item || item.enabled) return true;
  return items.filter((entry) => entry.enabled).length < maxEnabledNavItems;
}
