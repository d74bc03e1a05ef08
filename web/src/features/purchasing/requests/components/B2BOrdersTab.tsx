// "Pedidos B2B": the orders this business placed with big suppliers.

import { useCallback, useRef } from 'react';
import { ListBody } from '@/features/purchasing/components/detail-parts';
import { useBusinessId } from '@/services/session/auth-store';
import { useB2BOrders } from '@/services/purchasing/purchase-reads';
import { AmountPair, CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterButton, FilterChips, FilterDrawer, useFilterShortcut } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { useListFilters } from '@/ui/filters/use-list-filters';
import { Input } from '@/ui/input';
import { EmptyFace } from '@/ui/ResultFaces';
import { b2bOrderChips, b2bOrderOperators, b2bOrderPresets, b2bStatusChoices, emptyB2BOrderFilters, type B2BOrderFilters } from '../logic/request-filters';
import { B2BOrderCard, b2bOrderColumns } from './B2BOrderCard';
import { BigSuppliersFilterField } from './BigSuppliersFilterField';

export function B2BOrdersTab({ canModify }: { canModify: boolean }) {
  const businessId = useBusinessId() ?? '';
  const backToFirstPage = useRef<() => void>(() => undefined);
  const filters = useListFilters<B2BOrderFilters>(emptyB2BOrderFilters, b2bOrderPresets, () => backToFirstPage.current());
  const list = useB2BOrders({ operators: b2bOrderOperators(filters.applied, businessId), extraKey: [businessId, JSON.stringify(filters.applied)], enabled: Boolean(businessId) });
  backToFirstPage.current = list.reset;
  const { openDrawer, draft } = filters;
  useFilterShortcut(useCallback(() => openDrawer(), [openDrawer]));
  const chips = b2bOrderChips(filters.applied);

  return (
    <div className="grid gap-4">
      <div className="flex flex-wrap items-center gap-3">
        <FilterButton onClick={openDrawer} count={chips.length} />
        <FilterChips chips={chips} onRemove={(key) => filters.remove(key as keyof B2BOrderFilters)} onClear={filters.clear} />
      </div>
      <ListBody list={list} failure="Ocurrió un error al traer los pedidos B2B. Por favor, intente más tarde." empty={<EmptyFace title="No hay pedidos B2B" text="Los pedidos B2B se crean automáticamente al enviar solicitudes de compra a Grandes Proveedores conectados" />} columns={b2bOrderColumns} headings={['ID', 'Fecha', 'Proveedor', 'Total', 'Estado']}>
        {list.items.map((order) => (
          <B2BOrderCard key={order.id} order={order} canModify={canModify} />
        ))}
      </ListBody>

      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft)}>
        <Input squared label="ID del pedido" placeholder="Buscar un pedido por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        <BigSuppliersFilterField chosen={draft.suppliers} onChange={(suppliers) => filters.updateDraft('suppliers', suppliers)} />
        <CheckList title="Estado del pedido" choices={b2bStatusChoices} checked={draft.statuses} onChange={(values) => filters.updateDraft('statuses', values)} />
        <AmountPair title="Monto total del pedido:" from={draft.totalFrom} to={draft.totalTo} onFrom={(text) => filters.updateDraft('totalFrom', text)} onTo={(text) => filters.updateDraft('totalTo', text)} />
        <DayRange title="Fecha de creación del pedido:" from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
      </FilterDrawer>
    </div>
  );
}
