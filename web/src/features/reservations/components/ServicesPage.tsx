// "/reservas/servicios": what clients book, newest first, ten a page, with
// the drawer's filters; each opens to its details and its resources' hours.

import { formatNumber } from '@/lib/format/numbers';
import { CalendarDays } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import { durationText } from '@/domain/reservations/durations';
import { weeklyHours } from '@/domain/reservations/weekly-hours';
import { formatMoney, readAmount } from '@/lib/format/money';
import { reservableName, useAvailabilitySlots, useReservationServices, type ReservableEntry, type ReservationService } from '@/services/reservations/reservables';
import { Badge } from '@/ui/badge';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { SelectField } from '@/ui/fields';
import { FilterDrawer } from '@/ui/filters/FilterDrawer';
import { hasAnyFilter } from '@/ui/filters/filter-state';
import { usePagedListFilters, type useListFilters } from '@/ui/filters/use-list-filters';
import { serviceStore } from '../hooks/reservation-stores';
import { emptyServiceFilters, serviceChips, serviceOperators, typeChoices, type ServiceFilters } from '../logic/list-filters';
import { InfoRow } from './reservation-parts';
import { BoundsField, CommonRecordFilters } from './RecordFilterFields';
import { RecordListPage, RecordRowActions, type RecordAction } from './RecordListPage';
import { destinations } from '@/lib/destinations';

const listPath = destinations.reservasServicios.href();
const typeLabel = (type: string | null | undefined) => typeChoices.find((choice) => choice.value === type)?.label ?? '';

/** The service's shop, else its first resource's. */
function shopName(service: ReservationService): string {
  return service.rel_warehouse?.name ?? (service.reservablesInfo[0]?.reservable?.rel_warehouse as { name?: string } | undefined)?.name ?? '—';
}

export function ServicesPage() {
  const navigate = useNavigate();
  const { canModify, canDelete } = useAccess(listPath);
  const filters = usePagedListFilters<ServiceFilters>(emptyServiceFilters, { serviceId: (text) => ({ id: text }) });
  const list = useReservationServices({ operators: serviceOperators(filters.applied), uniqueQuery: ['service-list', filters.applied], hasPagination: true });
  filters.restartOnChange(list);

  return (
    <RecordListPage<ReservationService>
      kind="services"
      crumb="Servicios"
      listPath={listPath}
      title="Servicios reservables"
      createText="Crear servicio"
      canModify={canModify}
      onCreate={() => navigate(`${listPath}/crear`)}
      filters={{ chips: serviceChips(filters.applied), filtered: hasAnyFilter(filters.applied), openDrawer: filters.openDrawer, remove: (key) => filters.remove(key as keyof ServiceFilters), clear: filters.clear }}
      list={list}
      faces={{
        failure: 'Ocurrió un error al traer los servicios reservables. Por favor, intente más tarde.',
        icon: <CalendarDays className="h-10 w-10" aria-hidden />,
        empty: { title: 'No hay servicios reservables', text: 'Crea tu primer servicio reservable para que los usuarios puedan hacer reservas.' },
        noMatch: { title: 'No se encontraron servicios', text: 'No encontramos servicios que coincidan con los filtros aplicados. Intenta con otros filtros.' },
      }}
      what="servicio"
      nameOf={(service) => service.name}
      row={(service, onAsk) => <ServiceRow key={service.id} service={service} canModify={canModify} canDelete={canDelete} onAsk={onAsk} />}
      drawer={<ServiceFilterDrawer filters={filters} />}
    />
  );
}

function ServiceRow({ service, canModify, canDelete, onAsk }: { service: ReservationService; canModify: boolean; canDelete: boolean; onAsk: (action: RecordAction) => void }) {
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
        <RecordRowActions
          canModify={canModify}
          canDelete={canDelete}
          isEnabled={service.isEnabled}
          onEdit={() => {
            serviceStore.getState().setEntity(service);
            navigate(`${listPath}/editar/${encodeURIComponent(service.id)}`);
          }}
          onAsk={onAsk}
        />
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
        <InfoRow label="Capacidad simultánea">{formatNumber(item.maxConcurrent ?? 1)}</InfoRow>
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
  const bounds = (title: string, from: 'depositFrom' | 'totalFrom' | 'durationFrom', to: 'depositTo' | 'totalTo' | 'durationTo', placeholder: string) => (
    <BoundsField title={title} placeholder={placeholder} from={draft[from]} to={draft[to]} onFrom={(text) => updateDraft(from, text)} onTo={(text) => updateDraft(to, text)} />
  );
  return (
    <FilterDrawer open={filters.open} onOpenChange={filters.setOpen} onApply={filters.apply}>
      <CommonRecordFilters draft={draft} updateDraft={updateDraft} />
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
