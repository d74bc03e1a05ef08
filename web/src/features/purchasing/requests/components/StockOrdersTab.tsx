// "Solicitudes de compra": the requests with their drawer and chips.

import { useCallback, useRef, type ReactNode } from 'react';
import { ListBody } from '@/features/purchasing/components/detail-parts';
import { useStockOrders } from '@/services/purchasing/purchase-reads';
import { AmountPair, CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterButton, FilterChips, FilterDrawer, useFilterShortcut } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { SuppliersFilterField } from '@/ui/filters/SuppliersFilterField';
import { useListFilters } from '@/ui/filters/use-list-filters';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { EmptyFace } from '@/ui/ResultFaces';
import { emptyStockOrderFilters, stockOrderChips, stockOrderOperators, stockOrderPresets, stockOrderStatusChoices, type StockOrderFilters } from '../logic/request-filters';
import { StockOrderCard, stockOrderColumns, type RequestRights } from './StockOrderCard';

export function StockOrdersTab({ rights, createAction }: { rights: RequestRights; createAction: ReactNode }) {
  // A changed filter starts the list again from its first page.
  const backToFirstPage = useRef<() => void>(() => undefined);
  const filters = useListFilters<StockOrderFilters>(emptyStockOrderFilters, stockOrderPresets, () => backToFirstPage.current());
  const list = useStockOrders({ operators: stockOrderOperators(filters.applied), extraKey: ['requests', JSON.stringify(filters.applied)] });
  backToFirstPage.current = list.reset;
  const { openDrawer, draft } = filters;
  useFilterShortcut(useCallback(() => openDrawer(), [openDrawer]));
  const chips = stockOrderChips(filters.applied);

  return (
    <div className="grid gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <FilterButton onClick={openDrawer} count={chips.length} />
        <FilterChips chips={chips} onRemove={(key) => filters.remove(key as keyof StockOrderFilters)} onClear={filters.clear} />
      </div>
      <ListBody list={list} failure="Ocurrió un error al traer las solicitudes. Por favor, intente más tarde." empty={<EmptyFace title="No hay solicitudes de compra" text="Crea solicitudes de compra para gestionar tu inventario" action={createAction} />} columns={stockOrderColumns} headings={['ID', 'Fecha', 'Proveedor', 'Monto total', 'Estado']}>
        {list.items.map((order) => (
          <StockOrderCard key={order.id} order={order} rights={rights} />
        ))}
      </ListBody>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft)}>
        <Input squared label="ID de la solicitud" placeholder="Buscar una solicitud por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        <SuppliersFilterField chosen={draft.suppliers} onChange={(suppliers) => filters.updateDraft('suppliers', suppliers)} />
        <WarehousesFilterField chosen={draft.warehouses} onChange={(shops) => filters.updateDraft('warehouses', shops)} />
        <CheckList title="Estado de la solicitud" choices={stockOrderStatusChoices} checked={draft.statuses} onChange={(values) => filters.updateDraft('statuses', values)} />
        <AmountPair title="Monto total de la solicitud:" from={draft.totalFrom} to={draft.totalTo} onFrom={(text) => filters.updateDraft('totalFrom', text)} onTo={(text) => filters.updateDraft('totalTo', text)} />
        <DayRange title="Fecha de creación de la solicitud:" from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
      </FilterDrawer>
    </div>
  );
}
