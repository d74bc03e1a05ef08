// The client debts' filter drawer, and the client picker it opens.

import { useState } from 'react';
import { withPickedBuyers } from '@/ui/filters/BuyersFilterField';
import { ChooserField } from '@/ui/filters/ChooserField';
import { AmountPair, CheckList, DayRange } from '@/ui/filters/drawer-fields';
import { FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { Input } from '@/ui/input';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { initialDebtStatusChoices, type InitialDebtFilters } from '../logic/client-debt-filters';
import type { PagedFilters } from './debt-list-view';

export function ClientDebtDrawer({ filters }: { filters: PagedFilters<InitialDebtFilters> }) {
  const [picking, setPicking] = useState(false);
  const draft = filters.draft;
  return (
    <>
      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply} canApply={hasAnyFilter(draft) || hasAnyFilter(filters.applied)}>
        <Input squared label="ID del cobro" placeholder="Buscar un cobro por ID..." value={draft.id} onChange={(event) => filters.updateDraft('id', event.target.value)} />
        <ChooserField title="Cliente" buttonText="Seleccionar clientes" chosen={draft.buyers} onRemove={(id) => filters.updateDraft('buyers', draft.buyers.filter((entry) => entry.id !== id))} onOpen={() => setPicking(true)} />
        <CheckList title="Estado" choices={initialDebtStatusChoices} checked={draft.statuses} onChange={(values) => filters.updateDraft('statuses', values)} />
        <AmountPair title="Monto de la deuda:" from={draft.amountFrom} to={draft.amountTo} onFrom={(text) => filters.updateDraft('amountFrom', text)} onTo={(text) => filters.updateDraft('amountTo', text)} />
        <AmountPair title="Deuda pendiente de cobrar:" from={draft.remainingFrom} to={draft.remainingTo} onFrom={(text) => filters.updateDraft('remainingFrom', text)} onTo={(text) => filters.updateDraft('remainingTo', text)} />
        <DayRange title="Fecha de creación de la deuda:" from={draft.dateFrom} to={draft.dateTo} onFrom={(day) => filters.updateDraft('dateFrom', day)} onTo={(day) => filters.updateDraft('dateTo', day)} />
      </FilterDrawer>
      <BuyerPicker
        open={picking}
        onOpenChange={setPicking}
        held={draft.buyers}
        onApply={(buyers) => filters.updateDraft('buyers', withPickedBuyers(draft.buyers, buyers))}
      />
    </>
  );
}
