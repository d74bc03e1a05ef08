// "Buscar producto por nombre": the catalogue by name, supplier and brand,
// each variant with its counted card and the shop's loose products of it.

import { Search } from 'lucide-react';
import { useEffect } from 'react';
import { useProductFilters } from '@/services/catalog/product-filters';
import { unitsInOrder } from '@/domain/sales/line-identity';
import { useSaleVariants } from '@/services/sales/variant-reads';
import { MessageAlert } from '@/ui/alert';
import { Modal } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ListPager } from '@/ui/ListPager';
import { LooseProductCard } from '@/ui/sales/LooseProductCard';
import { ProductSaleCard } from '@/ui/sales/ProductSaleCard';
import { ProductSearchBar } from '../../product-search/ProductSearchBar';
import type { useCounterActions } from '../hooks/use-counter-actions';
import type { QuickSaleTab } from '../logic/quick-sale-tab';
import { searchResult } from '../logic/search-results';

type Props = { open: boolean; onOpenChange: (open: boolean) => void; tab: QuickSaleTab; warehouseId: string; allowOverselling: boolean; actions: ReturnType<typeof useCounterActions> };

export function ProductSearchDialog({ open, onOpenChange, tab, warehouseId, allowOverselling, actions }: Props) {
  const search = useProductFilters();
  const list = useSaleVariants({ warehouseId, search: search.debouncedValue, filters: search.filters, enabled: open && !search.hasNoFilters });
  const lines = tab.order((state) => state.orderItems);
  const looseLines = tab.order((state) => state.looseOrderItems);
  const { jump } = list;
  useEffect(() => jump(1), [search.debouncedValue, search.filters, jump]);

  const results = list.items.map((row) => searchResult(row, warehouseId, looseLines));
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Buscar producto por nombre">
      <div className="grid w-[min(46rem,90vw)] gap-3">
        <ProductSearchBar search={search} label="Buscar producto" placeholder="Buscar por nombre..." autoFocus />
        <div className="max-h-[60vh] overflow-auto pr-1">
          {search.hasNoFilters ? (
            <p className="flex items-center justify-center gap-2 py-10 text-sm text-slate-500">
              <Search className="h-4 w-4" /> Empieza a escribir el nombre de un producto para agregarlo...
            </p>
          ) : list.query.isError ? (
            <MessageAlert message="Hubo un error al buscar los productos. Por favor, intente nuevamente." />
          ) : list.query.isLoading || search.isSearching ? (
            <SpinnerBox />
          ) : results.length === 0 ? (
            <p className="py-10 text-center text-sm text-slate-500">No se encontraron productos...</p>
          ) : (
            <ul className="grid gap-3">
              {results.map((result) => (
                <li key={result.key} className="grid gap-2">
                  <ProductSaleCard
                    title={result.title}
                    variantLabel={result.variantLabel}
                    image={result.image}
                    variant={result.variant}
                    suppliers={result.suppliers}
                    allowOverselling={allowOverselling}
                    heldUnits={(supplierId) => unitsInOrder(lines, { productId: result.variant.productId, combinationString: result.variant.combinationString, supplierId })}
                    onAdd={(line) => actions.addFromCard(line, { title: result.title, variantLabel: result.variantLabel || undefined, image: result.image })}
                  />
                  {result.loose.map(({ product, available }) => (
                    <LooseProductCard
                      key={product.id}
                      product={product}
                      title={result.title}
                      available={available}
                      warehouseId={warehouseId}
                      warnWithoutStock
                      onAdd={(line) => actions.addLoose(line, { title: result.title, unitType: line.unitType })}
                    />
                  ))}
                </li>
              ))}
            </ul>
          )}
        </div>
        <ListPager pagination={list} />
      </div>
    </Modal>
  );
}
