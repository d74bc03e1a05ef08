// "/reservas/crear": a client and a shop, a service, a day, and per resource
// its free slots (or a typed span); "Crear reserva" books it once.

import { useQueryClient } from '@tanstack/react-query';
import { Users, X } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { z } from 'zod';
import { atClock, clockText, overlapsFullSlot, overlapWarning, spanProblem, type FreeSlot } from '@/domain/reservations/time-spans';
import { errorCodeOf } from '@/lib/errors/error-text';
import { emailPattern } from '@/lib/email';
import { isDayText, localDayText, toLocalIsoString, readDay } from '@/lib/format/dates';
import { formatMoney, readAmount } from '@/lib/format/money';
import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { BffClient } from '@/services/bff-client';
import { whereBoth } from '@/services/graphql/query-params';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { fullName, type Buyer } from '@/services/people/buyer';
import { reservableName, useAvailableSlots, useReservableItems, useReservationServices, type ReservableItem, type ReservationService } from '@/services/reservations/reservables';
import { reservationsUrl } from '@/services/reservations/use-reservations';
import { Alert, AlertDescription, MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { CurrencyInput } from '@/ui/fields';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { DateField } from '@/ui/form-pieces/DateField';
import { TimePicker } from '@/ui/form-pieces/TimePicker';
import { Input } from '@/ui/input';
import { BuyerSelectDialog } from '@/ui/pickers/BuyerPicker';
import { WarehouseChoiceField } from '@/ui/pickers/warehouse-pickers';
import { Switch } from '@/ui/switch';
import { reservationStore } from '../hooks/reservation-stores';
import { reservationBody } from '../logic/reservation-bodies';
import { creationNotice, creationWhen, readCreationParams } from '../logic/reservation-links';
import { MissingList } from './reservation-parts';

/** The chosen resource and span; `fromSlot` when it is one of the free slots. */
type Choice = { reservableId: string; startTime: string; endTime: string; fromSlot: boolean };
const noChoice: Choice = { reservableId: '', startTime: '', endTime: '', fromSlot: false };

const person = z.object({ name: z.string().min(1, 'El campo es requerido'), email: z.string().nullish().refine((email) => !email || emailPattern.test(email), 'El email no es válido') });
const requiredText = z.string().min(1, 'El campo es requerido');
const creationSchema = z.object({ warehouseId: requiredText, reservableId: requiredText, serviceId: requiredText, startReservation: requiredText, endReservation: requiredText, buyer: person, consumer: person });

export function CreateReservationPage() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [params] = useSearchParams();
  const clean = useFreshEditStore(reservationStore);
  const store = reservationStore();
  const initial = useMemo(() => readCreationParams(params), [params]);
  const when = creationWhen(initial);
  const [noticeOpen, setNoticeOpen] = useState(true);
  const [client, setClient] = useState<Buyer | null>(null);
  const [pickingClient, setPickingClient] = useState(false);
  const [shop, setShop] = useState<Warehouse | null>(null);
  const [pickingShop, setPickingShop] = useState(false);
  const [serviceId, setServiceId] = useState('');
  const [customPrice, setCustomPrice] = useState('');
  const [dayText, setDayText] = useState(() => (initial.day ? localDayText(initial.day) : ''));
  const today = localDayText(new Date());
  // A day before today is refused: the field says so and no slot is asked for it.
  const day = useMemo(() => (isDayText(dayText) && dayText >= today ? readDay(dayText) : null), [dayText, today]);
  const [choice, setChoice] = useState<Choice>(() => (initial.start && initial.end ? { reservableId: '', startTime: clockText(initial.start), endTime: clockText(initial.end), fromSlot: false } : noChoice));
  // Cards in "Duración personalizada"; a span from the calendar opens them all so.
  const allCustom = Boolean(initial.start && initial.end);
  const [custom, setCustom] = useState<Record<string, boolean>>({});

  const services = useReservationServices({ operators: [...whereBoth('isEnabled', '_eq', '$isEnabled', true, 'Boolean'), ...whereBoth('isRemoved', '_eq', '$isRemoved', false, 'Boolean')], uniqueQuery: ['reservation-form'] });
  const resources = useReservableItems({ uniqueQuery: ['reservation-form'] });
  const offered = useMemo(() => [...services.items].filter((service) => service.isEnabled && !service.isRemoved).sort((a, b) => a.id.localeCompare(b.id)), [services.items]);
  const service = offered.find((entry) => entry.id === serviceId) ?? null;

  // With a single service it is chosen at once.
  const onlyService = offered.length === 1 ? offered[0].id : '';
  useEffect(() => {
    if (onlyService && !serviceId) setServiceId(onlyService);
  }, [onlyService, serviceId]);

  const chooseService = (id: string) => {
    setServiceId(id);
    setCustomPrice('');
    setChoice((current) => ({ ...noChoice, startTime: allCustom ? current.startTime : '', endTime: allCustom ? current.endTime : '' }));
  };
  const chooseDay = (text: string) => {
    setDayText(text);
    setChoice(noChoice);
  };

  const cards = useMemo(() => {
    if (!service) return [];
    return service.reservablesInfo.flatMap((entry) => {
      const record = resources.items.find((item) => item.id === entry.reservableId) ?? (entry.reservable as ReservableItem | undefined);
      if (!record) return [];
      return !shop || record.warehouseId === shop.id ? [record] : [];
    });
  }, [service, resources.items, shop]);

  // A span from the calendar with a single resource to give it needs no further choice.
  const onlyCard = cards.length === 1 ? cards[0].id : '';
  useEffect(() => {
    if (allCustom && onlyCard) setChoice((current) => (current.reservableId ? current : { ...current, reservableId: onlyCard }));
  }, [allCustom, onlyCard]);

  const start = day && choice.startTime ? toLocalIsoString(atClock(day, choice.startTime)) : '';
  const end = day && choice.endTime ? toLocalIsoString(atClock(day, choice.endTime)) : '';
  const spanError = choice.fromSlot ? null : spanProblem(choice.startTime, choice.endTime);
  const buyer = client ? { id: client.id, name: client.name, lastName: client.lastName, email: client.email, identificationType: client.identificationType, identificationNumber: client.identificationNumber, userId: (client as { userId?: string | null }).userId ?? null } : null;
  const checked = creationSchema.safeParse({ warehouseId: shop?.id ?? '', reservableId: choice.reservableId, serviceId, startReservation: spanError ? '' : start, endReservation: spanError ? '' : end, buyer: buyer ?? {}, consumer: buyer ?? {} });
  const missing = [...(!shop ? ['Debes seleccionar un local'] : []), ...(!client ? ['Debes seleccionar un cliente'] : []), ...(!service ? ['Debes seleccionar un servicio'] : []), ...(!choice.reservableId ? ['Debes seleccionar un recurso'] : [])];

  const create = useSingleFlight(async () => {
    if (!checked.success || !buyer || !shop || !service) return;
    store.setIsLoading(true);
    try {
      const body = reservationBody({ warehouseId: shop.id, reservableId: choice.reservableId, serviceId: service.id, client: buyer, startReservation: start, endReservation: end, hasCustomDuration: !choice.fromSlot, customPrice });
      await BffClient.post({ url: reservationsUrl, body }, navigate);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.reservations] });
      // The slot just taken must not be offered again.
      await queryClient.invalidateQueries({ queryKey: [queryKeys.availableSlots] });
      store.setSuccess(true);
    } catch (error) {
      store.setError(errorCodeOf(error));
    } finally {
      store.setIsLoading(false);
    }
  });

  const startAnother = () => {
    clean();
    setServiceId(onlyService);
    setCustomPrice('');
    setChoice(noChoice);
    setCustom({});
  };

  return (
    <div className="p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Reservas', path: '/reservas' }, { name: 'Crear reserva', path: '/reservas/crear' }]} />
      <PageHeader title="Crear reserva" />
      <FormPageFaces
        isLoading={store.isLoading}
        error={store.error}
        success={store.success}
        errorText={(message) => `Hubo un error al crear la reserva: ${message}. Por favor, intente nuevamente`}
        successText="La reserva se creó correctamente."
        successLinks={[
          { label: 'Volver a reservas', onClick: () => navigate('/reservas') },
          { label: 'Crear otra reserva', onClick: startAnother },
        ]}
        onRetry={() => store.cleanErrors()}
      >
        {services.query.isLoading ? (
          <SpinnerBox />
        ) : services.query.isError ? (
          <div className="grid max-w-2xl gap-3">
            <MessageAlert variant="destructive" message="Ocurrió un error al cargar los servicios. Por favor, intente nuevamente." />
            <div>
              <Button onClick={() => void services.query.refetch()}>Volver a intentar</Button>
            </div>
          </div>
        ) : offered.length === 0 ? (
          <MessageAlert variant="warning" message="No hay servicios disponibles para crear reservas. Por favor, crea un servicio primero." />
        ) : (
          <div className="grid max-w-4xl gap-4">
            {when && noticeOpen && (
              <Alert variant="info" className="flex items-start justify-between gap-3">
                <AlertDescription>{creationNotice(when)}</AlertDescription>
                <button type="button" aria-label="Cerrar aviso" onClick={() => setNoticeOpen(false)}>
                  <X className="h-4 w-4" />
                </button>
              </Alert>
            )}
            <FormSection title="Cliente y local">
              <div className="grid gap-4 md:grid-cols-2">
                <div className="grid gap-2">
                  <span className="text-sm font-medium">Cliente seleccionado:</span>
                  {client ? (
                    <div className="flex items-center gap-2 text-sm">
                      <span className="flex h-8 w-8 items-center justify-center rounded-full bg-slate-200 text-xs font-semibold uppercase dark:bg-slate-700">{`${client.name?.[0] ?? ''}${client.lastName?.[0] ?? ''}`}</span>
                      <span>{fullName(client)}</span>
                    </div>
                  ) : (
                    <p className="text-sm text-slate-500">No hay cliente seleccionado</p>
                  )}
                  <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setPickingClient(true)}>
                    {client ? 'Cambiar cliente' : 'Seleccionar cliente'}
                  </Button>
                  <BuyerSelectDialog open={pickingClient} onOpenChange={setPickingClient} selectedId={client?.id} onSelect={setClient} />
                </div>
                <WarehouseChoiceField
                  shop={shop}
                  open={pickingShop}
                  onOpenChange={setPickingShop}
                  onChange={(next) => {
                    setShop(next);
                    setChoice((current) => ({ ...current, reservableId: '', fromSlot: false }));
                  }}
                />
              </div>
            </FormSection>
            <FormSection title="Servicio">
              {!client && !shop ? (
                <p className="text-sm text-slate-500">No hay cliente o local seleccionado. Por favor, selecciona un cliente y un local para continuar.</p>
              ) : (
                <ServiceChoice services={offered} service={service} onChoose={chooseService} customPrice={customPrice} onCustomPrice={setCustomPrice} />
              )}
            </FormSection>
            <FormSection title="Fecha">
              {!service ? (
                <p className="text-sm text-slate-500">No hay un servicio seleccionado. Por favor, selecciona un servicio para continuar.</p>
              ) : (
                <div className="max-w-xs">
                  <DateField label="Fecha de la reserva" placeholder="Fecha de la reserva..." value={dayText} min={today} onChange={chooseDay} />
                </div>
              )}
            </FormSection>
            {service && day && (
              <FormSection title="Recursos" hint="A continuación se muestran los recursos disponibles para la fecha seleccionada. Elegí un horario o personalizá la duración.">
                {cards.length === 0 ? (
                  <p className="text-sm text-slate-500">No hay recursos disponibles para este servicio en el local seleccionado.</p>
                ) : (
                  cards.map((resource) => (
                    <ResourceCard
                      key={resource.id}
                      resource={resource}
                      service={service}
                      day={localDayText(day)}
                      choice={choice}
                      custom={custom[resource.id] ?? allCustom}
                      onCustom={(on) => {
                        setCustom((current) => ({ ...current, [resource.id]: on }));
                        setChoice(on ? { ...noChoice, reservableId: resource.id } : noChoice);
                      }}
                      onChoose={setChoice}
                    />
                  ))
                )}
              </FormSection>
            )}
            <div className="flex flex-wrap items-start gap-3">
              <LoadingButton loading={store.isLoading} disabled={!checked.success} onClick={() => void create()}>
                Crear reserva
              </LoadingButton>
              <MissingList items={missing} />
            </div>
          </div>
        )}
      </FormPageFaces>
    </div>
  );
}

function ServiceChoice({ services, service, onChoose, customPrice, onCustomPrice }: { services: ReservationService[]; service: ReservationService | null; onChoose: (id: string) => void; customPrice: string; onCustomPrice: (text: string) => void }) {
  const [search, setSearch] = useState('');
  const price = service ? readAmount(service.price) : 0;
  const shown = services.filter((entry) => entry.name.toLowerCase().includes(search.trim().toLowerCase()));
  return (
    <div className="grid gap-3">
      {services.length === 1 && service ? (
        <div className="text-sm">
          <p className="font-medium">{`Servicio seleccionado: ${service.name}`}</p>
          <p className="text-slate-500">Solo hay un servicio disponible</p>
        </div>
      ) : (
        <div className="grid gap-2">
          <span className="text-sm font-medium">Selecciona un servicio...</span>
          <Input squared kind="search" placeholder="Buscar servicio..." value={search} onChange={(event) => setSearch(event.target.value)} onClear={() => setSearch('')} />
          {shown.length === 0 ? (
            <p className="text-sm text-slate-500">No se encontraron servicios...</p>
          ) : (
            <ul className="grid max-h-56 gap-1 overflow-y-auto">
              {shown.map((entry) => (
                <li key={entry.id}>
                  <button
                    type="button"
                    aria-pressed={entry.id === service?.id}
                    className={`flex w-full items-center justify-between gap-2 rounded-md border px-3 py-2 text-left text-sm ${entry.id === service?.id ? 'border-slate-900 bg-slate-900 text-white dark:border-slate-100 dark:bg-slate-100 dark:text-slate-900' : 'border-slate-200 hover:bg-slate-50 dark:border-slate-800 dark:hover:bg-slate-800'}`}
                    onClick={() => onChoose(entry.id)}
                  >
                    <span>{entry.name}</span>
                    {readAmount(entry.price) > 0 && <span className="tabular-nums">{formatMoney(readAmount(entry.price))}</span>}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
      {service && (
        <div className="grid gap-2 rounded-md bg-slate-50 p-3 text-sm dark:bg-slate-900">
          <p>
            <span className="text-slate-500">Precio del servicio: </span>
            <span className="font-medium">{price > 0 ? formatMoney(price) : 'Sin precio'}</span>
          </p>
          <div className="max-w-xs">
            <CurrencyInput squared id="reservation-custom-price" label="Precio personalizado (opcional)" decimalsLimit={2} allowNegative={false} value={customPrice} onValueChange={(text) => onCustomPrice(text)} />
          </div>
          {customPrice.trim() && <p className="text-slate-500">Se usará el precio personalizado en lugar del precio del servicio</p>}
        </div>
      )}
    </div>
  );
}

function SlotButton({ slot, selected, disabled, onClick }: { slot: FreeSlot; selected: boolean; disabled?: boolean; onClick?: () => void }) {
  const full = slot.availableCapacity === 0;
  return (
    <button
      type="button"
      disabled={disabled || full}
      aria-pressed={selected}
      onClick={onClick}
      className={`grid justify-items-center gap-0.5 rounded-md border px-2 py-1.5 text-xs tabular-nums disabled:cursor-not-allowed ${selected ? 'border-slate-900 bg-slate-900 text-white dark:border-slate-100 dark:bg-slate-100 dark:text-slate-900' : full ? 'border-slate-200 bg-slate-100 text-slate-400 dark:border-slate-800 dark:bg-slate-900' : 'border-slate-300 hover:bg-slate-50 dark:border-slate-700 dark:hover:bg-slate-800'} ${disabled && !full ? 'opacity-60' : ''}`}
    >
      <span className="font-medium">{`${slot.start} - ${slot.end}`}</span>
      {slot.maxCapacity > 1 && (
        <span className="inline-flex items-center gap-1">
          <Users className="h-3 w-3" aria-hidden />
          {`${slot.availableCapacity}/${slot.maxCapacity}`}
        </span>
      )}
      {full && <span>Lleno</span>}
    </button>
  );
}

function ResourceCard({ resource, service, day, choice, custom, onCustom, onChoose }: { resource: ReservableItem; service: ReservationService; day: string; choice: Choice; custom: boolean; onCustom: (on: boolean) => void; onChoose: (choice: Choice) => void }) {
  const slots = useAvailableSlots(service.id, resource.id, day);
  const free = slots.data ?? [];
  const mine = choice.reservableId === resource.id;
  const price = readAmount(service.price);
  const setTime = (key: 'startTime' | 'endTime', value: string) => onChoose({ ...(mine ? choice : { ...noChoice, startTime: choice.startTime, endTime: choice.endTime }), reservableId: resource.id, fromSlot: false, [key]: value });
  const typedSpan = mine && !choice.fromSlot && choice.startTime && choice.endTime;
  const spanError = typedSpan ? spanProblem(choice.startTime, choice.endTime) : null;
  const warns = typedSpan && !spanError && overlapsFullSlot(free, choice.startTime, choice.endTime);
  return (
    <div className="grid gap-3 rounded-lg border border-slate-200 p-4 dark:border-slate-800" data-testid={`resource-card-${resource.id}`}>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div>
          <p className="font-semibold">{reservableName(resource)}</p>
          {price > 0 && <p className="text-sm text-slate-500">{formatMoney(price)}</p>}
        </div>
        <label className="flex items-center gap-2 text-sm">
          <Switch checked={custom} onCheckedChange={(on) => onCustom(on)} aria-label={`Duración personalizada de ${reservableName(resource)}`} />
          Duración personalizada
        </label>
      </div>
      {slots.isLoading ? (
        <SpinnerBox />
      ) : slots.isError ? (
        <MessageAlert message="Ocurrió un error al traer los horarios. Por favor, intente más tarde." />
      ) : custom ? (
        <div className="grid gap-3">
          <p className="text-sm font-medium">Seleccioná el horario de inicio y fin</p>
          <div className="flex flex-wrap items-end gap-4">
            <TimePicker id={`start-${resource.id}`} label="Inicio" value={mine || !choice.reservableId ? choice.startTime : ''} onChange={(value) => setTime('startTime', value)} />
            <TimePicker id={`end-${resource.id}`} label="Fin" value={mine || !choice.reservableId ? choice.endTime : ''} onChange={(value) => setTime('endTime', value)} />
            {mine && (
              <Button type="button" variant="ghost" size="sm" onClick={() => onChoose(noChoice)}>
                Deseleccionar recurso
              </Button>
            )}
          </div>
          {spanError && <p className="text-sm text-red-600">{spanError}</p>}
          {warns && <p className="text-sm text-amber-600">{overlapWarning}</p>}
          {free.length > 0 && (
            <div className="grid gap-2">
              <span className="text-xs text-slate-500">Horarios disponibles de referencia:</span>
              <div className="grid grid-cols-[repeat(auto-fill,minmax(110px,1fr))] gap-2">
                {free.map((slot) => (
                  <SlotButton key={slot.start} slot={slot} selected={false} disabled />
                ))}
              </div>
            </div>
          )}
        </div>
      ) : free.length === 0 ? (
        <p className="text-sm text-slate-500">No hay horarios disponibles para este recurso en la fecha seleccionada.</p>
      ) : (
        <div className="grid grid-cols-[repeat(auto-fill,minmax(110px,1fr))] gap-2">
          {free.map((slot) => {
            const selected = mine && choice.fromSlot && choice.startTime === slot.start && choice.endTime === slot.end;
            return <SlotButton key={slot.start} slot={slot} selected={selected} onClick={() => onChoose(selected ? noChoice : { reservableId: resource.id, startTime: slot.start, endTime: slot.end, fromSlot: true })} />;
          })}
        </div>
      )}
    </div>
  );
}
