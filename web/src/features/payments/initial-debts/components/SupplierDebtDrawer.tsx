// The supplier debts' filter drawer.

import { AmountPair, CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { SuppliersFilterField } from '@/ui/filters/SuppliersFilterField';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { supplierDebtStatusChoices, type SupplierDebtFilters } from '../logic/debt-filters';
import type { PagedFilters } from './debt-list-view';

export function SupplierDebtDrawer({ filters }: { filters: PagedFilters<SupplierDebtFilters> }) {
  const draft = filters.draft;
  return (
    <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft) || hasAnyFilter(filters.applied)}>
      <Input squared label="ID de la deuda" placeholder="Buscar una deuda por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
      <SuppliersFilterField chosen={draft.suppliers} onChange={(suppliers) => filters.updateDraft('suppliers', suppliers)} />
      <WarehousesFilterField chosen={draft.warehouses} onChange={(shops) => filters.updateDraft('warehouses', shops)} />
      <CheckList title="Estado de la deuda" choices={supplierDebtStatusChoices} checked={draft.statuses} onChange={(values) => filters.updateDraft('statuses', values)} />
      <AmountPair title="Monto pendiente a abonar:" from={draft.remainingFrom} to={draft.remainingTo} onFrom={(text) => filters.updateDraft('remainingFrom', text)} onTo={(text) => filters.updateDraft('remainingTo', text)} />
      <AmountPair title="Monto total de la deuda:" from={draft.totalFrom} to={draft.totalTo} onFrom={(text) => filters.updateDraft('totalFrom', text)} onTo={(text) => filters.updateDraft('totalTo', text)} />
      <DayRange title="Fecha de creación de la deuda:" from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
    </FilterDrawer>
  );
}
