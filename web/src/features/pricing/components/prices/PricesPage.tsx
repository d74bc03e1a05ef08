// "/precios": every product's variants with their supplier prices, and the
// sheet that edits one variant's prices.

import { Pencil } from 'lucide-react';
import { useAccess } from '@/app/access/use-access';
import { useProductFilters } from '@/services/catalog/product-filters';
import { usePricedProducts } from '@/services/pricing/priced-products';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';
import { useEditPricesStore } from '../../stores/edit-prices-store';
import { EditPricesSheet } from './EditPricesSheet';
import { activePrices, ProductPricesCard } from './ProductPricesCard';
import { destinations } from '@/lib/destinations';

export function ProductListFaces({ list, typed, children }: { list: { query: { isError: boolean; isLoading: boolean }; items: unknown[] }; typed: string; children: React.ReactNode }) {
  if (list.query.isError) return <MessageAlert message="Ocurrió un error al cargar los productos" />;
  if (list.query.isLoading) return <SpinnerBox />;
  if (list.items.length === 0) return <EmptyFace title="No se encontraron productos..." text={typed ? 'Por favor, intente con otro término de búsqueda o seleccione otro filtro.' : ''} />;
  return <>{children}</>;
}

export function PricesPage() {
  const { canModify } = useAccess(destinations.precios.key);
  const filters = useProductFilters();
  const typed = filters.debouncedValue.trim();
  const list = usePricedProducts({ filters: filters.filters, search: typed });
  const startEdit = useEditPricesStore((state) => state.startEdit);
  return (
    <div className="mx-auto grid max-w-6xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Precios y costos', path: destinations.precios.href() }]} />
      <PageHeader title="Precios y costos" />
      <ProductFilterBar state={filters} />
      <ProductListFaces list={list} typed={typed}>
        <Accordion type="multiple" className="grid gap-2">
          {list.items.map((product) => (
            <ProductPricesCard
              key={product.id}
              product={product}
              actions={(variant) =>
                canModify &&
                activePrices(variant).length > 0 && (
                  <Button size="sm" variant="outline" onClick={() => startEdit({ id: product.id, title: product.title, combination: variant.combinationString }, activePrices(variant))}>
                    <Pencil className="h-4 w-4" aria-hidden />
                    Editar precios y costos
                  </Button>
                )
              }
            />
          ))}
        </Accordion>
        {list.totalPages > 1 && <ListPager pagination={list} />}
      </ProductListFaces>
      <EditPricesSheet />
    </div>
  );
}
