// What each side gives the one initial-debt list: its filters, its read, its
// row and its drawer.

import type { ComponentType } from 'react';
import type { Operator } from '@/services/graphql/query-params';
import type { useGraphqlList } from '@/services/graphql/use-graphql-list';
import type { FilterChip } from '@/ui/filters/FilterDrawer';
import type { FilterValues, UrlPresets } from '@/ui/filters/filter-state';
import type { usePagedListFilters } from '@/ui/filters/use-list-filters';

export type PagedFilters<F extends FilterValues> = ReturnType<typeof usePagedListFilters<F>>;

export type DebtListView<F extends FilterValues, D extends { id: string }> = {
  emptyFilters: F;
  presets: UrlPresets<F>;
  operators: (applied: F) => Operator[];
  chips: (applied: F) => FilterChip[];
  useDebts: (args: { operators: Operator[]; extraKey: readonly unknown[] }) => ReturnType<typeof useGraphqlList<D>>;
  /** The row's grid and the column titles over it. */
  columns: string;
  titlesClass: string;
  titles: readonly string[];
  Card: ComponentType<{ debt: D }>;
  Drawer: ComponentType<{ filters: PagedFilters<F> }>;
};
