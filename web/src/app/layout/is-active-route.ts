import { destinations } from '@/lib/destinations';

// Which menu entry the current path highlights.

// Paths under these belong to their own entry alone: a product page must not
// also light "Inventario", nor a brand page "Proveedores".
const ownEntryPrefixes = [destinations.inventarioProductos.href(), destinations.inventarioSueltos.href(), destinations.inventarioCategorias.href(), destinations.inventarioLocales.href(), destinations.proveedoresMarcas.href()];

const withoutTrailingSlash = (path: string) => (path.length > 1 ? path.replace(/\/+$/, '') || '/' : path);

const isUnder = (path: string, prefix: string) => path === prefix || path.startsWith(`${prefix}/`);

export function isActiveRoute(path: string, entry: string): boolean {
  const current = withoutTrailingSlash(path);
  const target = withoutTrailingSlash(entry);
  if (target === '/') return current === '/';
  if (current === target) return true;
  const ownPrefix = ownEntryPrefixes.find((prefix) => isUnder(current, prefix));
  if (ownPrefix) return target === ownPrefix;
  return isUnder(current, target);
}

/**
 * Of a group's items, the one to highlight: the most specific active one, so
 * "Stocks mínimos" does not light "Inventario" beside it.
 */
export function activeItemUrl(path: string, items: readonly { url: string }[]): string | undefined {
  return items
    .filter((item) => isActiveRoute(path, item.url))
    .reduce<string | undefined>((best, item) => (best === undefined || item.url.length > best.length ? item.url : best), undefined);
}
