// The large suppliers of the marketplace the business is linked with, and
// their pending price updates.

import { useEffect } from 'react';
import { useNavigate } from 'react-router';
import { Building2, Search, TrendingUp } from 'lucide-react';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { whereBoth } from '@/services/graphql/query-params';
import { useSuppliers } from '@/services/catalog/catalog-lists';
import { usePendingPriceUpdates } from '@/services/catalog/pending-price-updates';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion } from '@/ui/cards';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { BigSupplierCard, bigSupplierColumns } from './BigSupplierCard';
import { PendingUpdatesView } from './PendingUpdatesView';
import { destinations } from '@/lib/destinations';

export function BigSuppliersTab({ canModify, showUpdates, onShowUpdates }: { canModify: boolean; showUpdates: boolean; onShowUpdates: (shown: boolean) => void }) {
  const navigate = useNavigate();
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const list = useSuppliers({
    operators: [
      ...whereBoth('isBigSupplier', '_eq', '$isBigSupplier', true, 'Boolean'),
      ...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : []),
      { operator: 'order_by', fieldName: 'name', value: 'asc' },
    ],
    extraKey: ['big-suppliers', text],
  });
  const { jump } = list;
  useEffect(() => jump(1), [text, jump]);
  const updates = usePendingPriceUpdates();
  const pendingCount = updates.items.filter((update) => update.status === 'pending').length;

  if (showUpdates) return <PendingUpdatesView updates={updates.items} loading={updates.query.isLoading} failed={updates.query.isError} onBack={() => onShowUpdates(false)} />;
  return (
    <div className="grid gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <div className="w-80">
          <Input kind="search" placeholder="Buscar por nombre o CUIT..." value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} />
        </div>
        <div className="ml-auto flex gap-2">
          <Button variant="outline" onClick={() => onShowUpdates(true)}>
            <TrendingUp className="h-4 w-4" /> Actualizaciones de precios
            {pendingCount > 0 && <Badge variant="warning">{pendingCount}</Badge>}
          </Button>
          {canModify && (
            <Button onClick={() => navigate(destinations.proveedoresAgregar.href())}>
              <Search className="h-4 w-4" /> Buscar nuevo
            </Button>
          )}
        </div>
      </div>
      {list.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : list.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer los proveedores. Por favor, intente más tarde." />
      ) : list.items.length === 0 ? (
        <EmptyState
          icon={<Building2 className="h-10 w-10" aria-hidden />}
          title="No hay grandes proveedores"
          text={text ? `No hay proveedores que coincidan con "${text}"` : 'Buscá y conectate con grandes proveedores para acceder a sus catálogos y precios.'}
          action={canModify && <Button onClick={() => navigate(destinations.proveedoresAgregar.href())}>Buscar proveedores</Button>}
        />
      ) : (
        <div className="rounded-lg border border-slate-200 bg-white edge-raised dark:border-slate-800 dark:bg-slate-950">
          <div className={`${bigSupplierColumns} border-b border-slate-200 px-4 py-2 pr-11 text-xs font-semibold uppercase text-slate-500`}>
            <span>Proveedor</span>
            <span>CUIT</span>
            <span>Fecha</span>
            <span>Estado</span>
          </div>
          <Accordion type="single" collapsible>
            {list.items.map((supplier) => (
              <BigSupplierCard key={supplier.id} supplier={supplier} canModify={canModify} />
            ))}
          </Accordion>
        </div>
      )}
      <ListPager pagination={list} />
    </div>
  );
}
