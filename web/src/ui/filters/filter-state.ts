// The filters of a list screen: the drawer edits a draft, "Aplicar filtros"
// makes it the applied set, a chip removes one applied filter. Search
// parameters of the URL preset filters, so other screens can link to one
// record.

export type FilterValues = Record<string, unknown>;

export function isBlank(value: unknown): boolean {
  return value === undefined || value === null || value === '' || (Array.isArray(value) && value.length === 0);
}

export function hasAnyFilter(filters: FilterValues): boolean {
  return Object.values(filters).some((value) => !isBlank(value));
}

/** One filter back to its empty value. */
export function withoutFilter<F extends FilterValues>(filters: F, key: keyof F, empty: F): F {
  return { ...filters, [key]: empty[key] };
}

/** Readers of search parameters: each turns its parameter's text into filter values. */
export type UrlPresets<F> = Record<string, (text: string, params: URLSearchParams) => Partial<F>>;

export function presetFilters<F extends FilterValues>(empty: F, params: URLSearchParams, presets: UrlPresets<F>): F {
  let filters = { ...empty };
  for (const [name, read] of Object.entries(presets)) {
    const text = params.get(name);
    if (text) filters = { ...filters, ...read(text, params) };
  }
  return filters;
}
