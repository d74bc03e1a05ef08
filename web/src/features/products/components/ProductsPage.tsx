// "/inventario/productos": the business's products as cards, filtered and
// paged; a "productId" search parameter opens the list on one product.

import { Package, Pencil, Plus } from 'lucide-react';
import { useEffect } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useCategories, useProductRecords } from '@/services/catalog/catalog-lists';
import { productFilterKey, productListOperators, useProductFilters } from '@/services/catalog/product-filters';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { productCrumbs } from './crumbs';
import { ProductCard, productColumns, wideOnly } from './ProductCard';
import { destinations } from '@/lib/destinations';

export function ProductsPage() {
  const navigate = useNavigate();
  const access = useAccess(destinations.inventarioProductos.key);
  const [params] = useSearchParams();
  const presetId = params.get('productId') ?? '';
  const filters = useProductFilters();
  const { updateFilter } = filters;
  useEffect(() => {
    if (presetId) updateFilter('id', presetId);
  }, [presetId, updateFilter]);
  const search = filters.debouncedValue.trim();
  const list = useProductRecords({
    operators: productListOperators(filters.filters),
    extraKey: productFilterKey(filters.filters, ''),
    search: search || undefined,
  });
  const categories = useCategories();
  const { jump } = list;
  useEffect(() => jump(1), [search, filters.filters, jump]);

  return (
    <div className="grid gap-4 p-6">
      <Breadcrumbs items={productCrumbs()} />
      <PageHeader
        title="Productos"
        actions={
          <div className="flex flex-wrap gap-2">
            {access.canModify && (
              <Button variant="outline" onClick={() => navigate(destinations.inventarioProductosEditarMasivo.href())}>
                <Pencil className="h-4 w-4" /> Editar masivamente
              </Button>
            )}
            {access.canModify && (
              <Button onClick={() => navigate(destinations.inventarioProductosAgregar.href())}>
                <Plus className="h-4 w-4" /> Agregar producto
              </Button>
            )}
          </div>
        }
      />
      <ProductFilterBar state={filters} />
      {list.query.isLoading || filters.isSearching ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los productos! Por favor, intente más tarde." />
      ) : list.items.length === 0 ? (
        <EmptyState
          icon={<Package className="h-10 w-10" aria-hidden />}
          title="No hay productos"
          text="Comienza agregando tu primer producto al inventario"
          action={access.canModify && <Button onClick={() => navigate(destinations.inventarioProductosAgregar.href())}>Agregar producto</Button>}
        />
      ) : (
        <div className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <div className={`${productColumns} border-b border-slate-200 px-4 py-2 pr-11 text-xs font-semibold uppercase text-slate-500 dark:border-slate-800`}>
            <span>Producto</span>
            <span className={wideOnly}>Categoría</span>
            <span className={wideOnly}>Marca</span>
            <span className={wideOnly}>Proveedores</span>
            <span>Estado</span>
          </div>
          <Accordion type="single" collapsible defaultValue={presetId || undefined}>
            {list.items.map((product) => (
              <ProductCard key={product.id} product={product} categories={categories.items} access={access} />
            ))}
          </Accordion>
        </div>
      )}
      <ListPager pagination={list} />
    </div>
  );
}
