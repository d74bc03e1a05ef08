// "/reservas/crear": a client and a shop, a service, a day, and per resource
// its free slots (or a typed span); "Crear reserva" books it once.

import { X } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { atClock, clockText, spanProblem } from '@/domain/reservations/time-spans';
import { errorCodeOf } from '@/lib/errors/error-text';
import { isDayText, localDayText, toLocalIsoString, readDay } from '@/lib/format/dates';
import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import type { Buyer } from '@/services/people/buyer';
import type { ReservableItem } from '@/services/reservations/reservables';
import { useBookableServices, useCreateReservation } from '@/services/reservations/reservation-creation';
import { Alert, AlertDescription, MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { DateField } from '@/ui/form-pieces/DateField';
import { WarehouseChoiceField } from '@/ui/pickers/warehouse-pickers';
import { reservationStore } from '../hooks/reservation-stores';
import { reservationBody } from '../logic/reservation-bodies';
import { noChoice, creationSchema, type Choice } from '../logic/reservation-choice';
import { creationNotice, creationWhen, readCreationParams } from '../logic/reservation-links';
import { ClientChoice } from './create-reservation/ClientChoice';
import { ResourceCard } from './create-reservation/ResourceCard';
import { ServiceChoice } from './create-reservation/ServiceChoice';
import { MissingList } from './reservation-parts';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

export function CreateReservationPage() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const clean = useFreshEditStore(reservationStore);
  const store = reservationStore();
  const initial = useMemo(() => readCreationParams(params), [params]);
  const when = creationWhen(initial);
  const [noticeOpen, setNoticeOpen] = useState(true);
  const [client, setClient] = useState<Buyer | null>(null);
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

  const services = useBookableServices();
  const offered = services.offered;
  const book = useCreateReservation();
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
      const record = services.resources.find((item) => item.id === entry.reservableId) ?? (entry.reservable as ReservableItem | undefined);
      if (!record) return [];
      return !shop || record.warehouseId === shop.id ? [record] : [];
    });
  }, [service, services.resources, shop]);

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
      await book(body);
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
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Reservas', path: destinations.reservas.href() }, { name: 'Crear reserva', path: destinations.reservasCrear.href() }]} />
      <PageHeader title="Crear reserva" />
      <FormPageFaces
        isLoading={store.isLoading}
        error={store.error}
        success={store.success}
        errorText={(message) => failureLine(`Hubo un error al crear la reserva`, message)}
        successText="La reserva se creó correctamente."
        successLinks={[
          { label: 'Volver a reservas', onClick: () => navigate(destinations.reservas.href()) },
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
                <ClientChoice client={client} onChoose={setClient} />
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
