// The catalogue's selection dialogs over `SelectionDialog`.

import { useEffect, useMemo } from 'react';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import { categoryTree, variantLabel, type CategoryNode } from '@/services/catalog/catalog-text';
import { useBrands, useCategories, useProducts, useSuppliers, useVariants, type Brand, type CategoryRow, type Product, type Supplier, type Variant } from '@/services/catalog/catalog-lists';
import { productFilterKey, productFilterOperators, variantFilterOperators, type ProductFilters } from '@/services/catalog/product-filters';
import { SelectionDialog } from './SelectionDialog';
import { countText, type Picked } from './selection';

type PickerProps<T> = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  held?: T[];
  onApply: (selection: Picked<T>[]) => void | boolean | Promise<void | boolean>;
};

const nameContains = (variable: string, text: string) => whereBoth('name', '_ilike', variable, `%${text}%`, 'String');

/** The read of a catalogue list of records not deleted whose name holds `text`: paged until something is typed. */
const notDeletedByName = (text: string, key: string, open: boolean) => ({
  operators: [...whereBoth('deleted', '_eq', '$deleted', false, 'Boolean'), ...(text ? nameContains('$name', text) : [])],
  extraKey: text ? [key, text] : [],
  hasPagination: !text,
  enabled: open,
});
const failure = (what: string) => `Ocurrió un error al traer ${what}! Por favor, intente más tarde.`;

/** Re-reads from page 1 whenever the search text changes. */
function useSearchResets(search: string, jump: (page: number) => void) {
  useEffect(() => jump(1), [search]);
}

export function BrandsDialog({ title = 'Seleccionar Marcas', placeholder = 'Buscar una marca...', excludeHeld = false, ...props }: PickerProps<Brand> & { title?: string; placeholder?: string; excludeHeld?: boolean }) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue;
  const list = useBrands(notDeletedByName(text, 'brand-filtered-by-name', props.open));
  useSearchResets(text, list.jump);
  const heldIds = new Set((props.held ?? []).map((brand) => brand.id));
  return (
    <SelectionDialog
      {...props}
      held={excludeHeld ? [] : props.held}
      title={title}
      placeholder={placeholder}
      emptyText="No se encontraron marcas..."
      failureText={failure('las marcas')}
      items={excludeHeld ? list.items.filter((brand) => !heldIds.has(brand.id)) : list.items}
      idOf={(brand) => brand.id}
      labelOf={(brand) => brand.name}
      loading={list.query.isLoading}
      failed={list.query.isError}
      search={search}
      pagination={text ? undefined : list}
    />
  );
}

/** The brand picker of the forms: the brands the caller holds (by id) are left out. */
export function BrandPicker({ held = [], ...props }: Omit<PickerProps<Brand>, 'held'> & { held?: readonly Pick<Brand, 'id'>[] }) {
  // Left out, not shown ticked: only their ids are read.
  return <BrandsDialog {...props} held={held as Brand[]} title="Seleccionar marcas" placeholder="Buscar por nombre de marca..." excludeHeld />;
}

export function SuppliersDialog(props: PickerProps<Supplier>) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue;
  const list = useSuppliers(notDeletedByName(text, 'supplier-filtered-by-name', props.open));
  useSearchResets(text, list.jump);
  return (
    <SelectionDialog
      {...props}
      title="Seleccionar Proveedores"
      placeholder="Buscar un proveedor..."
      emptyText="No se encontraron proveedores..."
      failureText={failure('los proveedores')}
      items={list.items}
      idOf={(supplier) => supplier.id}
      labelOf={(supplier) => supplier.name}
      loading={list.query.isLoading}
      failed={list.query.isError}
      search={search}
      pagination={text ? undefined : list}
    />
  );
}

export function ProductPicker({ filters, ...props }: PickerProps<Product> & { filters: ProductFilters }) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue;
  const list = useProducts({
    operators: [...productFilterOperators(filters), { operator: 'order_by', fieldName: 'createdAt', value: 'desc' }],
    extraKey: productFilterKey(filters, ''),
    search: text || undefined,
    enabled: props.open,
  });
  useSearchResets(text, list.jump);
  const heldIds = new Set((props.held ?? []).map((product) => product.id));
  return (
    <SelectionDialog
      {...props}
      held={[]}
      title="Seleccionar productos"
      placeholder="Buscar un producto..."
      emptyText="No se encontraron productos..."
      failureText={failure('los productos')}
      items={list.items.filter((product) => !heldIds.has(product.id))}
      idOf={(product) => product.id}
      labelOf={(product) => product.title}
      loading={list.query.isLoading}
      failed={list.query.isError}
      search={search}
      pagination={list}
    />
  );
}

/** Variants covered by an offer that is switched on and not deleted. */
export const withActiveOfferOperators: Operator[] = [
  { operator: 'customWhere', fieldName: 'offers_variants', variableValue: 'offer: {isActive: {_eq: true}, deleted: {_eq: false}}' },
  { operator: 'customWhereAggregate', fieldName: 'offers_variants', variableValue: 'offer: {isActive: {_eq: true}, deleted: {_eq: false}}' },
];

type VariantPickerProps = PickerProps<Variant> & {
  filters: ProductFilters;
  /** Lists only variants with a running offer; that list is short, so it shows before any search. */
  withActiveOffer?: boolean;
};

export function VariantPicker({ filters, withActiveOffer = false, ...props }: VariantPickerProps) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue;
  const productConditions = variantFilterOperators(filters);
  const anyFilter = withActiveOffer || Boolean(text) || productFilterKey(filters, '').length > 0;
  const list = useVariants({
    operators: [
      ...productConditions,
      ...(withActiveOffer ? withActiveOfferOperators : []),
      { operator: 'order_by', fieldName: 'createdAt', value: 'desc' },
    ],
    extraKey: [...productFilterKey(filters, ''), ...(withActiveOffer ? ['with-active-offer'] : [])],
    search: text || undefined,
    enabled: props.open && anyFilter,
  });
  useSearchResets(text, list.jump);
  return (
    <SelectionDialog
      {...props}
      title="Seleccionar productos"
      placeholder="Buscar un producto..."
      emptyText="No se encontraron productos..."
      failureText={failure('los productos')}
      items={anyFilter ? list.items : []}
      idOf={(variant) => variant.id}
      labelOf={(variant) => `${variant.product.title} - ${variantLabel(variant.combination)}`}
      loading={anyFilter && list.query.isLoading}
      failed={list.query.isError}
      search={search}
      pagination={list}
    />
  );
}

function flatten(nodes: CategoryNode[], depth = 0): { node: CategoryNode; depth: number }[] {
  return nodes.flatMap((node) => [{ node, depth }, ...flatten(node.subCategories ?? [], depth + 1)]);
}

export function CategoryPicker(props: PickerProps<CategoryRow>) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.toLowerCase();
  const list = useCategories({ enabled: props.open });
  const rows = list.items;
  // The tree is built once per answer; each row's depth is looked up, not searched for.
  const tree = useMemo(() => {
    const byId = new Map(rows.map((row) => [row.categoryId, row]));
    return flatten(categoryTree(rows.map((row) => ({ ...row, id: row.categoryId })))).map(({ node, depth }) => ({ row: byId.get(node.id)!, depth }));
  }, [rows]);
  const shown = useMemo(() => (text ? rows.filter((row) => row.name.toLowerCase().includes(text)).map((row) => ({ row, depth: 0 })) : tree), [rows, text, tree]);
  const depths = useMemo(() => new Map(shown.map((entry) => [entry.row.categoryId, entry.depth])), [shown]);
  const shownRows = useMemo(() => shown.map((entry) => entry.row), [shown]);
  const count = props.held?.length ?? 0;
  return (
    <SelectionDialog
      {...props}
      title="Seleccionar categorías"
      placeholder="Buscar por nombre de categoría..."
      emptyText={text ? 'No se encontraron categorías...' : 'No hay categorías...'}
      failureText="Ocurrió un error al traer las categorías!"
      items={shownRows}
      idOf={(row) => row.categoryId}
      labelOf={(row) => {
        const depth = depths.get(row.categoryId) ?? 0;
        return <span style={{ paddingLeft: 8 + 20 * depth }}>{row.name}</span>;
      }}
      loading={list.query.isLoading}
      failed={list.query.isError}
      search={search}
      header={<p className="text-sm text-slate-500">{countText(count, 'categoría seleccionada', 'categorías seleccionadas')}</p>}
    />
  );
}
