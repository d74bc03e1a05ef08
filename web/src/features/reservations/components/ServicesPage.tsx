// "/reservas/servicios": what clients book, newest first, ten a page, with
// the drawer's filters; each opens to its details and its resources' hours.

import { CalendarDays, Pencil, Plus, Trash2 } from 'lucide-react';
import { useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { durationText } from '@/domain/reservations/durations';
import { weeklyHours } from '@/domain/reservations/weekly-hours';
import { formatMoney, readAmount } from '@/lib/format/money';
import { reservableName, useAvailabilitySlots, useReservationServices, type ReservableEntry, type ReservationService } from '@/services/reservations/reservables';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SelectField } from '@/ui/fields';
import { FilterButton, FilterChips, FilterDrawer, useFilterShortcut } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { useListFilters } from '@/ui/filters/use-list-filters';
import { WarehousesFilterField } from '@/ui/filters/WarehousesFilterField';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { serviceStore } from '../hooks/reservation-stores';
import { useRecordActions } from '../hooks/use-reservation-calls';
import { emptyServiceFilters, serviceChips, serviceOperators, stateChoices, typeChoices, type ServiceFilters } from '../logic/list-filters';
import { InfoRow, ListFaces, RecordConfirmDialog, ReservationsInfo } from './reservation-parts';

const listPath = '/reservas/servicios';
const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Reservas', path: '/reservas' },
  { name: 'Servicios', path: listPath },
];
const typeLabel = (type: string | null | undefined) => typeChoices.find((choice) => choice.value === type)?.label ?? '';

/** The service's shop, else its first resource's. */
function shopName(service: ReservationService): string {
  return service.rel_warehouse?.name ?? (service.reservablesInfo[0]?.reservable?.rel_warehouse as { name?: string } | undefined)?.name ?? '—';
}

type Pending = { service: ReservationService; action: 'toggle' | 'remove' };

export function ServicesPage() {
  const navigate = useNavigate();
  const { canModify, canDelete } = useAccess(listPath);
  const jumpTo = useRef<(page: number) => void>(() => undefined);
  const filters = useListFilters<ServiceFilters>(emptyServiceFilters, { serviceId: (text) => ({ id: text }) }, () => jumpTo.current(1));
  useFilterShortcut(filters.openDrawer);
  const list = useReservationServices({ operators: serviceOperators(filters.applied), uniqueQuery: ['service-list', filters.applied], hasPagination: true });
  jumpTo.current = list.jump;
  const [pending, setPending] = useState<Pending | null>(null);
  const actions = useRecordActions('services', () => setPending(null));
  const create = () => navigate(`${listPath}/crear`);
  const chips = serviceChips(filters.applied);

  return (
    <div className="p-6">
      <Breadcrumbs items={crumbs} />
      <PageHeader
        title="Servicios reservables"
        infoTitle="Servicios reservables"
        infoBody={<ReservationsInfo section="servicios reservables" />}
        actions={
          <>
            <FilterButton onClick={filters.openDrawer} count={chips.length} />
            {canModify && (
              <Button onClick={create}>
                <Plus className="h-4 w-4" aria-hidden /> Crear servicio
              </Button>
            )}
          </>
        }
      />
      <div className="mb-4">
        <FilterChips chips={chips} onRemove={(key) => filters.remove(key as keyof ServiceFilters)} onClear={filters.clear} />
      </div>
      <ListFaces
        loading={list.query.isLoading}
        failed={list.query.isError}
        failure="Ocurrió un error al traer los servicios reservables. Por favor, intente más tarde."
        count={list.items.length}
        filtered={hasAnyFilter(filters.applied)}
        icon={<CalendarDays className="h-10 w-10" aria-hidden />}
        empty={{ title: 'No hay servicios reservables', text: 'Crea tu primer servicio reservable para que los usuarios puedan hacer reservas.', action: canModify && <Button onClick={create}>Crear servicio</Button> }}
        noMatch={{ title: 'No se encontraron servicios', text: 'No encontramos servicios que coincidan con los filtros aplicados. Intenta con otros filtros.' }}
      >
        <Accordion type="single" collapsible>
          {list.items.map((service) => (
            <ServiceRow key={service.id} service={service} canModify={canModify} canDelete={canDelete} onAsk={(action) => setPending({ service, action })} />
          ))}
        </Accordion>
      </ListFaces>
      <ListPager pagination={list} className="mt-4" />
      <ServiceFilterDrawer filters={filters} />
      {pending && (
        <RecordConfirmDialog
          what="servicio"
          name={pending.service.name}
          isEnabled={pending.service.isEnabled}
          action={pending.action}
          running={actions.running}
          onClose={() => setPending(null)}
          onConfirm={() => void (pending.action === 'remove' ? actions.remove(pending.service.id) : actions.toggle(pending.service.id, !pending.service.isEnabled))}
        />
      )}
    </div>
  );
}

function ServiceRow({ service, canModify, canDelete, onAsk }: { service: ReservationService; canModify: boolean; canDelete: boolean; onAsk: (action: 'toggle' | 'remove') => void }) {
  const navigate = useNavigate();
  const deposit = readAmount(service.initialPayment);
  return (
    <AccordionItem value={service.id} className="px-4" data-testid={`service-${service.id}`}>
      <AccordionTrigger>
        <span className="flex flex-1 flex-wrap items-center gap-x-4 gap-y-1 text-left">
          <span className="min-w-40 font-medium">{service.name}</span>
          <span className="text-sm text-slate-500">{shopName(service)}</span>
          <span className="text-sm tabular-nums">{formatMoney(readAmount(service.price))}</span>
          <span className="text-sm text-slate-500">{durationText(service.serviceDuration)}</span>
          <Badge variant={service.isEnabled ? 'success' : 'secondary'}>{service.isEnabled ? 'Activo' : 'Desactivado'}</Badge>
          {typeLabel(service.type) && <Badge variant="outline">{typeLabel(service.type)}</Badge>}
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-4">
        <div className="grid gap-1.5">
          <h3 className="font-semibold">Información del servicio</h3>
          <InfoRow label="ID del recurso">{service.id}</InfoRow>
          <InfoRow label="Local">{shopName(service)}</InfoRow>
          <InfoRow label="Nombre del servicio">{service.name}</InfoRow>
          <InfoRow label="Descripción">{service.description || '—'}</InfoRow>
          <InfoRow label="Precio">{formatMoney(readAmount(service.price))}</InfoRow>
          <InfoRow label="Tiene pago inicial/seña">{service.hasInitialPayment ? 'Sí' : 'No'}</InfoRow>
          {service.hasInitialPayment && deposit > 0 && <InfoRow label="Pago inicial/seña">{formatMoney(deposit)}</InfoRow>}
          <InfoRow label="Duración del servicio">{durationText(service.serviceDuration)}</InfoRow>
        </div>
        <div className="grid gap-2">
          <h3 className="font-semibold">Recursos de este servicio:</h3>
          {service.reservablesInfo.length === 0 ? (
            <p className="text-sm text-slate-500">No hay recursos asignados a este servicio.</p>
          ) : (
            <Accordion type="multiple" className="rounded-md border border-slate-200 dark:border-slate-800">
              {service.reservablesInfo.map((entry) => (
                <ServiceResource key={entry.reservableId} entry={entry} />
              ))}
            </Accordion>
          )}
        </div>
        <div className="flex flex-wrap justify-end gap-2">
          {canModify && (
            <>
              <Button
                size="sm"
                variant="outline"
                onClick={() => {
                  serviceStore.getState().setEntity(service);
                  navigate(`${listPath}/editar/${encodeURIComponent(service.id)}`);
                }}
              >
                <Pencil className="h-4 w-4" aria-hidden /> Editar
              </Button>
              <Button size="sm" variant={service.isEnabled ? 'secondary' : 'success'} onClick={() => onAsk('toggle')}>
                {service.isEnabled ? 'Desactivar' : 'Activar'}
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

function ServiceResource({ entry }: { entry: ReservableEntry }) {
  const item = entry.reservable ?? {};
  const [open, setOpen] = useState(false);
  const slots = useAvailabilitySlots({ reservableItemId: entry.reservableId, enabled: open });
  const employee = item.employee ? [item.employee.name, item.employee.lastName].filter(Boolean).join(' ') : '—';
  const commission = entry.commission === null || entry.commission === undefined || entry.commission === '' ? null : entry.commission;
  return (
    <AccordionItem value={entry.reservableId} className="px-3">
      <AccordionTrigger onClick={() => setOpen(true)}>
        <span className="flex flex-wrap items-center gap-2 text-sm">
          <span className="font-medium">{reservableName(item)}</span>
          {item.category && <Badge variant="info-outline">{item.category}</Badge>}
          <Badge variant={item.isEnabled === false ? 'secondary' : 'success'}>{item.isEnabled === false ? 'Inactivo' : 'Activo'}</Badge>
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-1.5">
        <InfoRow label="Empleado">{employee}</InfoRow>
        <InfoRow label="Descripcion">{item.description || '—'}</InfoRow>
        <InfoRow label="Capacidad simultánea">{item.maxConcurrent ?? 1}</InfoRow>
        <InfoRow label="Comisión">{commission === null ? 'No tiene' : `${commission}%`}</InfoRow>
        <InfoRow label="Horarios disponibles">
          {slots.query.isLoading ? (
            'Cargando...'
          ) : (
            weeklyHours(slots.items).map(({ day, hours }) => (
              <span key={day} className="block">
                {`${day}: ${hours}`}
              </span>
            ))
          )}
        </InfoRow>
      </AccordionContent>
    </AccordionItem>
  );
}

function ServiceFilterDrawer({ filters }: { filters: ReturnType<typeof useListFilters<ServiceFilters>> }) {
  const { draft, updateDraft } = filters;
  const bounds = (title: string, from: keyof ServiceFilters, to: keyof ServiceFilters, placeholder: string) => (
    <fieldset className="grid gap-2">
      <legend className="mb-1 text-sm font-medium">{title}</legend>
      <Input squared label="Mayor que" placeholder={placeholder} inputMode="decimal" value={draft[from] as string} onChange={(event) => updateDraft(from, event.target.value as never)} />
      <Input squared label="Menor que" placeholder={placeholder} inputMode="decimal" value={draft[to] as string} onChange={(event) => updateDraft(to, event.target.value as never)} />
    </fieldset>
  );
  return (
    <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply}>
      <Input squared label="ID" placeholder="Buscar por ID..." value={draft.id} onChange={(event) => updateDraft('id', event.target.value)} />
      <SelectField label="Tipo" placeholder="Todos" options={typeChoices} value={draft.type} onChange={(value) => updateDraft('type', value)} />
      <SelectField label="Estado" placeholder="Todos" options={stateChoices} value={draft.state} onChange={(value) => updateDraft('state', value)} />
      <WarehousesFilterField chosen={draft.shops} onChange={(shops) => updateDraft('shops', shops)} />
      <SelectField
        label="Pago inicial"
        placeholder="Todos"
        options={[
          { value: 'yes', label: 'Si' },
          { value: 'no', label: 'No' },
        ]}
        value={draft.deposit}
        onChange={(value) => updateDraft('deposit', value === 'yes' || value === 'no' ? value : '')}
      />
      {bounds('Pago inicial:', 'depositFrom', 'depositTo', 'Ingrese un monto...')}
      {bounds('Pago total:', 'totalFrom', 'totalTo', 'Ingrese un monto...')}
      {bounds('Duración del servicio (minutos):', 'durationFrom', 'durationTo', 'Ingrese minutos...')}
    </FilterDrawer>
  );
}
