// "/reservas/recursos": the bookable resources, newest first, ten a page,
// filtered in the drawer; each opens to its details and actions.

import { CalendarClock, CalendarX, Pencil, Plus, Trash2, Users } from 'lucide-react';
import { useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { useReservableItems, reservableName, type ReservableItem } from '@/services/reservations/reservables';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SelectField } from '@/ui/fields';
import { ChooserField } from '@/ui/filters/ChooserField';
import { FilterButton, FilterChips, FilterDrawer, useFilterShortcut } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { useListFilters } from '@/ui/filters/use-list-filters';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { resourceStore } from '../hooks/reservation-stores';
import { useRecordActions } from '../hooks/use-reservation-calls';
import { typedCommission } from '../logic/reservation-bodies';
import { emptyResourceFilters, resourceChips, resourceOperators, stateChoices, typeChoices, type ResourceFilters } from '../logic/list-filters';
import { EmployeesDialog, InfoRow, ListFaces, RecordConfirmDialog, ReservationsInfo } from './reservation-parts';

const listPath = '/reservas/recursos';
const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Reservas', path: '/reservas' },
  { name: 'Recursos', path: listPath },
];

type Pending = { item: ReservableItem; action: 'toggle' | 'remove' };

export function ResourcesPage() {
  const navigate = useNavigate();
  // The list's own permission key (its route's), not its path.
  const { canModify, canDelete } = useAccess('/reservas/unidad-reservable');
  // Applied filters start again from page 1.
  const jumpTo = useRef<(page: number) => void>(() => undefined);
  const filters = useListFilters<ResourceFilters>(emptyResourceFilters, { reservableId: (text) => ({ id: text }) }, () => jumpTo.current(1));
  useFilterShortcut(filters.openDrawer);
  const list = useReservableItems({ operators: resourceOperators(filters.applied), uniqueQuery: ['resource-list', filters.applied], hasPagination: true });
  jumpTo.current = list.jump;
  const [pending, setPending] = useState<Pending | null>(null);
  const actions = useRecordActions('reservables', () => setPending(null));
  const create = () => navigate(`${listPath}/crear`);

  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title="Recursos reservables"
        infoTitle="Recursos reservables"
        infoBody={<ReservationsInfo section="recursos reservables" />}
        actions={
          <>
            <FilterButton onClick={filters.openDrawer} count={resourceChips(filters.applied).length} />
            {canModify && (
              <Button onClick={create}>
                <Plus className="h-4 w-4" aria-hidden /> Crear recurso
              </Button>
            )}
          </>
        }
      />
      <div className="mb-4">
        <FilterChips chips={resourceChips(filters.applied)} onRemove={(key) => filters.remove(key as keyof ResourceFilters)} onClear={filters.clear} />
      </div>
      <ListFaces
        loading={list.query.isLoading}
        failed={list.query.isError}
        failure="Ocurrió un error al traer los recursos reservables. Por favor, intente más tarde."
        count={list.items.length}
        filtered={hasAnyFilter(filters.applied)}
        icon={<Users className="h-10 w-10" aria-hidden />}
        empty={{ title: 'No hay recursos reservables', text: 'Crea tu primer recurso reservable para que los usuarios puedan hacer reservas.', action: canModify && <Button onClick={create}>Crear recurso</Button> }}
        noMatch={{ title: 'No se encontraron recursos', text: 'No encontramos recursos que coincidan con los filtros aplicados. Intenta con otros filtros.' }}
      >
        <Accordion type="single" collapsible>
          {list.items.map((item) => (
            <ResourceRow key={item.id} item={item} canModify={canModify} canDelete={canDelete} onAsk={(action) => setPending({ item, action })} />
          ))}
        </Accordion>
      </ListFaces>
      <ListPager pagination={list} className="mt-4" />
      <ResourceFilterDrawer filters={filters} />
      {pending && (
        <RecordConfirmDialog
          what="recurso reservable"
          name={reservableName(pending.item)}
          isEnabled={pending.item.isEnabled}
          action={pending.action}
          running={actions.running}
          onClose={() => setPending(null)}
          onConfirm={() => void (pending.action === 'remove' ? actions.remove(pending.item.id) : actions.toggle(pending.item.id, !pending.item.isEnabled))}
        />
      )}
    </div>
  );
}

function ResourceRow({ item, canModify, canDelete, onAsk }: { item: ReservableItem; canModify: boolean; canDelete: boolean; onAsk: (action: 'toggle' | 'remove') => void }) {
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
          <span className="text-sm text-slate-500">Cap: {item.maxConcurrent ?? 1}</span>
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-4">
        <div className="grid gap-1.5">
          <h3 className="font-semibold">Información del recurso</h3>
          <InfoRow label="ID del recurso">{item.id}</InfoRow>
          <InfoRow label="Estado del recurso">{item.isEnabled ? 'Activo' : 'Desactivado'}</InfoRow>
          <InfoRow label="Categoría">{item.category || '—'}</InfoRow>
          <InfoRow label="Capacidad simultánea">{item.maxConcurrent ?? 1}</InfoRow>
          <InfoRow label="Local">{shop}</InfoRow>
          <InfoRow label="Nombre">{name}</InfoRow>
          <InfoRow label="Descripción">{item.description || '—'}</InfoRow>
          <InfoRow label="Empleado vinculado">{employee || '—'}</InfoRow>
          <InfoRow label="Comisión">{commission === undefined ? '—' : `${String(commission).replace('.', ',')}%`}</InfoRow>
          <InfoRow label="Atributos personalizados">{attributes.length ? attributes.map(([title, text]) => <span key={title} className="block">{`${title}: ${text}`}</span>) : '—'}</InfoRow>
        </div>
        <div className="flex flex-wrap justify-end gap-2">
          {canModify && (
            <>
              <Button size="sm" variant="outline" onClick={() => navigate(`${listPath}/${id}/horarios`)}>
                <CalendarClock className="h-4 w-4" aria-hidden /> Horarios
              </Button>
              <Button size="sm" variant="outline" onClick={() => navigate(`${listPath}/${id}/excepciones`)}>
                <CalendarX className="h-4 w-4" aria-hidden /> Excepciones
              </Button>
              <Button
                size="sm"
                variant="outline"
                onClick={() => {
                  resourceStore.getState().setEntity(item);
                  navigate(`${listPath}/editar/${id}`);
                }}
              >
                <Pencil className="h-4 w-4" aria-hidden /> Editar
              </Button>
              <Button size="sm" variant={item.isEnabled ? 'secondary' : 'success'} onClick={() => onAsk('toggle')}>
                {item.isEnabled ? 'Desactivar' : 'Activar'}
              </Button>
            </>
          )}
          {canDelete && (
            <Button size="sm" variant="destructive" onClick={() => onAsk('remove')}>
              <Trash2 className="h-4 w-4" aria-hidden /> Eliminar
            </Button>
          )}
        </div>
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
        <Input squared label="ID" placeholder="Buscar por ID..." value={draft.id} onChange={(event) => updateDraft('id', event.target.value)} />
        <SelectField label="Tipo" placeholder="Todos" options={typeChoices} value={draft.type} onChange={(value) => updateDraft('type', value)} />
        <SelectField label="Estado" placeholder="Todos" options={stateChoices} value={draft.state} onChange={(value) => updateDraft('state', value)} />
        <WarehousesFilterField chosen={draft.shops} onChange={(shops) => updateDraft('shops', shops)} />
        <ChooserField
          title="Empleados:"
          chosenTitle="Empleados seleccionados:"
          buttonText="Elegir empleado/s"
          chosen={draft.employees}
          onRemove={(id) => updateDraft('employees', draft.employees.filter((entry) => entry.id !== id))}
          onOpen={() => setChoosingEmployees(true)}
        />
        <fieldset className="grid gap-2">
          <legend className="mb-1 text-sm font-medium">Comisión:</legend>
          <Input squared label="Mayor que" placeholder="Ingrese un monto..." inputMode="decimal" value={draft.commissionFrom} onChange={(event) => updateDraft('commissionFrom', event.target.value)} />
          <Input squared label="Menor que" placeholder="Ingrese un monto..." inputMode="decimal" value={draft.commissionTo} onChange={(event) => updateDraft('commissionTo', event.target.value)} />
        </fieldset>
      </FilterDrawer>
      <EmployeesDialog open={choosingEmployees} onOpenChange={setChoosingEmployees} held={draft.employees} onApply={(chosen) => updateDraft('employees', chosen)} />
    </>
  );
}
