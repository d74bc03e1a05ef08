// "/reservas/recursos": the bookable resources, newest first, ten a page,
// filtered in the drawer; each opens to its details and actions.

import { formatNumber } from '@/lib/format/numbers';
import { CalendarClock, CalendarX, Users } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useReservableItems, reservableName, type ReservableItem } from '@/services/reservations/reservables';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { ChooserField } from '@/ui/filters/ChooserField';
import { FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { usePagedListFilters, type useListFilters } from '@/ui/filters/use-list-filters';
import { resourceStore } from '../hooks/reservation-stores';
import { typedCommission } from '../logic/reservation-bodies';
import { emptyResourceFilters, resourceChips, resourceOperators, type ResourceFilters } from '../logic/list-filters';
import { EmployeesDialog, InfoRow } from './reservation-parts';
import { BoundsField, CommonRecordFilters } from './RecordFilterFields';
import { RecordListPage, RecordRowActions, type RecordAction } from './RecordListPage';
import { destinations } from '@/lib/destinations';

const listPath = destinations.reservasRecursos.href();

export function ResourcesPage() {
  const navigate = useNavigate();
  // The list's own permission key (its route's), not its path.
  const { canModify, canDelete } = useAccess(destinations.reservasRecursos.key);
  const filters = usePagedListFilters<ResourceFilters>(emptyResourceFilters, { reservableId: (text) => ({ id: text }) });
  const list = useReservableItems({ operators: resourceOperators(filters.applied), uniqueQuery: ['resource-list', filters.applied], hasPagination: true });
  filters.restartOnChange(list);

  return (
    <RecordListPage<ReservableItem>
      kind="reservables"
      crumb="Recursos"
      listPath={listPath}
      title="Recursos reservables"
      createText="Crear recurso"
      canModify={canModify}
      onCreate={() => navigate(`${listPath}/crear`)}
      filters={{ chips: resourceChips(filters.applied), filtered: hasAnyFilter(filters.applied), openDrawer: filters.openDrawer, remove: (key) => filters.remove(key as keyof ResourceFilters), clear: filters.clear }}
      list={list}
      faces={{
        failure: 'Ocurrió un error al traer los recursos reservables. Por favor, intente más tarde.',
        icon: <Users className="h-10 w-10" aria-hidden />,
        empty: { title: 'No hay recursos reservables', text: 'Crea tu primer recurso reservable para que los usuarios puedan hacer reservas.' },
        noMatch: { title: 'No se encontraron recursos', text: 'No encontramos recursos que coincidan con los filtros aplicados. Intenta con otros filtros.' },
      }}
      what="recurso reservable"
      nameOf={reservableName}
      row={(item, onAsk) => <ResourceRow key={item.id} item={item} canModify={canModify} canDelete={canDelete} onAsk={onAsk} />}
      drawer={<ResourceFilterDrawer filters={filters} />}
    />
  );
}

function ResourceRow({ item, canModify, canDelete, onAsk }: { item: ReservableItem; canModify: boolean; canDelete: boolean; onAsk: (action: RecordAction) => void }) {
  const navigate = useNavigate();
  const name = reservableName(item);
  const shop = item.rel_warehouse?.name ?? '—';
  const employee = item.employee ? [item.employee.name, item.employee.lastName].filter(Boolean).join(' ') : null;
  const commission = typedCommission(item.commission ?? undefined);
  const attributes = Object.entries(item.customAtribute ?? {});
  const id = encodeURIComponent(item.id);
  return (
    <AccordionItem value={item.id} className="px-4" data-testid={`resource-${item.id}`}>
      <AccordionTrigger>
        <span className="flex flex-1 flex-wrap items-center gap-x-4 gap-y-1 text-left">
          <span className="min-w-40 font-medium">{name}</span>
          <span className="text-sm text-slate-500">{shop}</span>
          {item.category ? <Badge variant="info-outline">{item.category}</Badge> : <span className="text-sm text-slate-400">—</span>}
          <Badge variant={item.isEnabled ? 'success' : 'secondary'}>{item.isEnabled ? 'Activo' : 'Desactivado'}</Badge>
          <span className="text-sm text-slate-500">Cap: {formatNumber(item.maxConcurrent ?? 1)}</span>
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-4">
        <div className="grid gap-1.5">
          <h3 className="font-semibold">Información del recurso</h3>
          <InfoRow label="ID del recurso">{item.id}</InfoRow>
          <InfoRow label="Estado del recurso">{item.isEnabled ? 'Activo' : 'Desactivado'}</InfoRow>
          <InfoRow label="Categoría">{item.category || '—'}</InfoRow>
          <InfoRow label="Capacidad simultánea">{formatNumber(item.maxConcurrent ?? 1)}</InfoRow>
          <InfoRow label="Local">{shop}</InfoRow>
          <InfoRow label="Nombre">{name}</InfoRow>
          <InfoRow label="Descripción">{item.description || '—'}</InfoRow>
          <InfoRow label="Empleado vinculado">{employee || '—'}</InfoRow>
          <InfoRow label="Comisión">{commission === undefined ? '—' : `${String(commission).replace('.', ',')}%`}</InfoRow>
          <InfoRow label="Atributos personalizados">{attributes.length ? attributes.map(([title, text]) => <span key={title} className="block">{`${title}: ${text}`}</span>) : '—'}</InfoRow>
        </div>
        <RecordRowActions
          canModify={canModify}
          canDelete={canDelete}
          isEnabled={item.isEnabled}
          onEdit={() => {
            resourceStore.getState().setEntity(item);
            navigate(`${listPath}/editar/${id}`);
          }}
          onAsk={onAsk}
        >
          <Button size="sm" variant="outline" onClick={() => navigate(`${listPath}/${id}/horarios`)}>
            <CalendarClock className="h-4 w-4" aria-hidden /> Horarios
          </Button>
          <Button size="sm" variant="outline" onClick={() => navigate(`${listPath}/${id}/excepciones`)}>
            <CalendarX className="h-4 w-4" aria-hidden /> Excepciones
          </Button>
        </RecordRowActions>
      </AccordionContent>
    </AccordionItem>
  );
}

function ResourceFilterDrawer({ filters }: { filters: ReturnType<typeof useListFilters<ResourceFilters>> }) {
  const { draft, updateDraft } = filters;
  const [choosingEmployees, setChoosingEmployees] = useState(false);
  return (
    <>
      <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply}>
        <CommonRecordFilters draft={draft} updateDraft={updateDraft} />
        <ChooserField
          title="Empleados:"
          chosenTitle="Empleados seleccionados:"
          buttonText="Elegir empleado/s"
          chosen={draft.employees}
          onRemove={(id) => updateDraft('employees', draft.employees.filter((entry) => entry.id !== id))}
          onOpen={() => setChoosingEmployees(true)}
        />
        <BoundsField
          title="Comisión:"
          placeholder="Ingrese un monto..."
          from={draft.commissionFrom}
          to={draft.commissionTo}
          onFrom={(text) => updateDraft('commissionFrom', text)}
          onTo={(text) => updateDraft('commissionTo', text)}
        />
      </FilterDrawer>
      <EmployeesDialog open={choosingEmployees} onOpenChange={setChoosingEmployees} held={draft.employees} onApply={(chosen) => updateDraft('employees', chosen)} />
    </>
  );
}
