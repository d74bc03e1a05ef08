// The mass change's selection: prices, by id. A product's tick takes every
// active price of its active variants, and only for an active product; the
// page's button takes what the product ticks take.

import type { Price } from '@/domain/pricing/price';

type SelectableVariant = { isActive: boolean; rel_prices?: Price[] | null };
type SelectableProduct = { isActive: boolean; products_variants?: SelectableVariant[] | null };

export function variantSelectable(variant: SelectableVariant): Price[] {
  return variant.isActive ? (variant.rel_prices ?? []).filter((price) => price.isActive) : [];
}

export function productSelectable(product: SelectableProduct): Price[] {
  return product.isActive ? (product.products_variants ?? []).flatMap(variantSelectable) : [];
}

export function pageSelectable(products: readonly SelectableProduct[]): Price[] {
  return products.flatMap(productSelectable);
}

/** The ids of a selection, made once per selection: every tick of the page reads them. */
export const selectedIds = (selected: readonly Price[]): ReadonlySet<string> => new Set(selected.map((price) => price.id));

/** True when every one of `prices` is selected (and there is one); `ids` is `selectedIds` of the selection. */
export function allSelected(ids: ReadonlySet<string>, prices: readonly Price[]): boolean {
  return prices.length > 0 && prices.every((price) => ids.has(price.id));
}

/** The selection with `prices` added (kept once) or taken out. */
export function withPrices(selected: readonly Price[], prices: readonly Price[], on: boolean): Price[] {
  const ids = new Set(prices.map((price) => price.id));
  const rest = selected.filter((price) => !ids.has(price.id));
  return on ? [...rest, ...prices] : rest;
}

/** "({n} item seleccionados)", "(Ningún item seleccionado)"; `done` for the preview's "modificado(s)". */
export function itemCountText(count: number, done: 'seleccionado' | 'modificado'): string {
  if (count === 0) return '(Ningún item seleccionado)';
  if (done === 'modificado') return count === 1 ? '(1 item modificado)' : `(${count} items modificados)`;
  return count === 1 ? '(1 item seleccionados)' : `(${count} items seleccionados)`;
}
