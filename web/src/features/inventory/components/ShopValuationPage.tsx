// "/inventario/valuacion/:warehouseId": one shop's products valued per
// variant at the priority-1 supplier's price, with each supplier entry at its
// own price.

import { useEffect, useState } from 'react';
import { useParams } from 'react-router';
import { ChevronDown } from 'lucide-react';
import { WarehouseAccessGuard } from '@/app/access/WarehouseAccessGuard';
import { productValuation } from '@/domain/inventory/valuation';
import { formatMoney } from '@/lib/format/money';
import { useProductFilters } from '@/services/catalog/product-filters';
import { useWarehouseById } from '@/services/catalog/warehouses';
import { useShopValuationProducts, type ValuationProduct } from '@/services/inventory/valuation-reads';
import { Alert, AlertDescription, MessageAlert } from '@/ui/alert';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { ProductFilterBar } from '@/ui/filters/ProductFilterBar';
import { ListPager } from '@/ui/ListPager';
import { valuationCrumbs } from './ValuationPage';
import { destinations } from '@/lib/destinations';

export function ShopValuationPage() {
  const { warehouseId = '' } = useParams();
  const shop = useWarehouseById(warehouseId);
  const name = shop.warehouse?.name ?? '';
  const crumbs = [...valuationCrumbs, { name, path: destinations.inventarioValuacionByWarehouseId.href({ warehouseId }) }];
  return (
    <WarehouseAccessGuard warehouseId={warehouseId} breadcrumbs={<div className="px-6 pt-6"><Breadcrumbs items={crumbs} /></div>}>
      <div className="mx-auto w-full max-w-5xl p-6">
        <Breadcrumbs items={crumbs} />
        <PageHeader title="Valuación de inventario por local" subtitle={name && `(del local ${name})`} />
        <ShopValuation warehouseId={warehouseId} />
      </div>
    </WarehouseAccessGuard>
  );
}

function ShopValuation({ warehouseId }: { warehouseId: string }) {
  const filters = useProductFilters();
  const search = filters.debouncedValue.trim();
  const list = useShopValuationProducts({ warehouseId, filterOperators: filters.generateQueries(), filterKey: filters.generateFilterArray(), search });
  const { jump } = list;
  useEffect(() => jump(1), [search, jump]);
  return (
    <div className="grid gap-3">
      <ProductFilterBar state={filters} />
      <Alert variant="info">
        <AlertDescription>Para calcular los valores, se toma en cuenta el stock y el precio base del proveedor con mayor prioridad de cada producto/variante.</AlertDescription>
      </Alert>
      {list.query.isLoading || filters.isSearching ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los productos! Por favor, intente más tarde." />
      ) : list.products.length === 0 ? (
        <EmptyState title="No hay productos" text="Este local no tiene productos con inventario." />
      ) : (
        <div className="rounded-lg border border-slate-200 bg-white dark:border-slate-800 dark:bg-slate-950">
          <div className="grid grid-cols-[1fr_12rem_12rem_2rem] gap-2 px-4 py-2 text-xs uppercase text-slate-500">
            <span>Producto</span>
            <span className="text-right">Valuación de stock disponible</span>
            <span className="text-right">Valuación de stock total</span>
            <span />
          </div>
          {list.products.map((product) => (
            <ProductValuationRow key={product.id} product={product} />
          ))}
        </div>
      )}
      <ListPager pagination={list} className="mt-2" />
    </div>
  );
}

function ProductValuationRow({ product }: { product: ValuationProduct }) {
  const [open, setOpen] = useState(false);
  const value = productValuation(product.record);
  return (
    <div className="border-t border-slate-100 dark:border-slate-800" data-testid={`valuation-product-${product.id}`}>
      <button type="button" aria-expanded={open} onClick={() => setOpen(!open)} className="grid w-full grid-cols-[1fr_12rem_12rem_2rem] items-center gap-2 px-4 py-2 text-left text-sm hover:bg-slate-50 dark:hover:bg-slate-900">
        <span className="font-medium">{product.title}</span>
        <span className="text-right">{formatMoney(value.available)}</span>
        <span className="text-right">{formatMoney(value.total)}</span>
        <ChevronDown className={`h-4 w-4 ${open ? 'rotate-180' : ''}`} />
      </button>
      {open && (
        <div className="grid gap-2 bg-slate-50 px-6 py-3 text-sm dark:bg-slate-900">
          {value.variants.map((variant) => (
            <div key={variant.id} className="grid gap-1">
              <div className="grid grid-cols-[1fr_12rem_12rem] gap-2 font-medium">
                <span>{variant.combinationString === 'NONE' ? 'Única' : variant.combinationString}</span>
                <span className="text-right">{formatMoney(variant.available)}</span>
                <span className="text-right">{formatMoney(variant.total)}</span>
              </div>
              <div className="grid grid-cols-[1fr_12rem_12rem] gap-2 text-xs text-slate-500">
                <span>Proveedor</span>
                <span className="text-right">Valuación stock disponible</span>
                <span className="text-right">Valuación stock total</span>
              </div>
              {variant.entries.map((entry) => (
                <div key={entry.supplierId} className="grid grid-cols-[1fr_12rem_12rem] gap-2">
                  <span className={entry.isPriority ? 'font-semibold' : ''}>
                    {entry.name}
                    {entry.isPriority ? ' (Mayor prioridad)' : ''}
                  </span>
                  <span className="text-right">{formatMoney(entry.available)}</span>
                  <span className="text-right">{formatMoney(entry.total)}</span>
                </div>
              ))}
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
