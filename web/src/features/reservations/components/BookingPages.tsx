// The online booking pages and the cancellation policies: two notices of
// what is coming, and the two creation forms.

import { zodResolver } from '@hookform/resolvers/zod';
import { Clock, Plus, Trash2 } from 'lucide-react';
import { memo, useState, type Dispatch, type SetStateAction } from 'react';
import { Controller, useFieldArray, useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { z } from 'zod';
import { bookingSlug, slugPattern } from '@/domain/reservations/slug';
import { bookingSiteRoot } from '@/lib/config';
import { codeAsItComes, errorCodeOf, failureSentence } from '@/lib/errors/error-text';
import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { whereBoth } from '@/services/graphql/query-params';
import { useReservationServices } from '@/services/reservations/reservables';
import { createBookingPage, createCancellationPolicy } from '@/services/reservations/reservation-writes';
import { LoadingButton, Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { EmptyState } from '@/ui/empty-state';
import { SpinnerBox } from '@/ui/feedback';
import { Checkbox, CurrencyInput, SelectField } from '@/ui/fields';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { WarehouseChoiceField } from '@/ui/pickers/warehouse-pickers';
import { SwitchRow } from '@/ui/switch';
import { toast } from '@/lib/toast/toast-queue';
import { bookingStore, policyStore } from '../hooks/reservation-stores';
import { policyBody, type PolicyValues } from '../logic/reservation-bodies';
import { MissingList } from './reservation-parts';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';
import { PickerReadFailure, type RetryableRead } from '@/ui/alert';

const home = { name: 'Home', path: '/' };

function ComingSoon({ title, path, text }: { title: string; path: string; text: string }) {
  return (
    <div className="p-6">
      <Breadcrumbs items={[home, { name: title, path }]} />
      <PageHeader title={title} />
      <EmptyState icon={<Clock className="h-10 w-10" aria-hidden />} title="Disponible próximamente" text={text} />
    </div>
  );
}

export function BookingNoticePage() {
  return <ComingSoon title="Booking online" path={destinations.reservasBooking.href()} text="Estamos preparando el sistema de booking online para que tus clientes puedan agendar reservas directamente desde la web. Pronto tendrás acceso a esta funcionalidad." />;
}

export function PoliciesNoticePage() {
  return (
    <ComingSoon
      title="Políticas de cancelación"
      path={destinations.reservasPoliticasCancelacion.href()}
      text="Estamos trabajando en las políticas de cancelación para que puedas configurar reglas de reembolso y cargos por inasistencia. Muy pronto podrás personalizar la experiencia de tus clientes."
    />
  );
}

type Service = ReturnType<typeof useReservationServices>['items'][number];

// The sections a key in the name or the address does not change: kept, so that a key renders
// only the general section and the button row.
const BookingShopSection = memo(function BookingShopSection({ shop, onChange, picking, onPickingChange }: { shop: { id: string; name: string } | null; onChange: (shop: { id: string; name: string } | null) => void; picking: boolean; onPickingChange: (open: boolean) => void }) {
  return (
    <FormSection title="Local">
      <WarehouseChoiceField shop={shop} onChange={onChange} open={picking} onOpenChange={onPickingChange} />
    </FormSection>
  );
});

const BookingServicesSection = memo(function BookingServicesSection({ loading, failedRead, items, chosen, onChosenChange }: { loading: boolean; failedRead: RetryableRead | undefined; items: readonly Service[]; chosen: string[]; onChosenChange: Dispatch<SetStateAction<string[]>> }) {
  return (
    <FormSection title="Servicios">
      {loading ? (
        <SpinnerBox />
      ) : failedRead ? (
        <PickerReadFailure read={failedRead} sentence="Ocurrio un error al cargar los servicios." />
      ) : items.length === 0 ? (
        <p className="text-sm text-slate-500">No hay servicios disponibles. Crea servicios primero.</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {items.map((service) => (
            <li key={service.id}>
              <label className="flex items-start gap-2 text-sm">
                <Checkbox checked={chosen.includes(service.id)} onCheckedChange={(checked) => onChosenChange((current) => (checked ? [...current, service.id] : current.filter((id) => id !== service.id)))} />
                <span>
                  <span className="font-medium">{service.name}</span>
                  {service.description && <span className="block text-slate-500">{service.description}</span>}
                </span>
              </label>
            </li>
          ))}
        </ul>
      )}
    </FormSection>
  );
});

export function CreateBookingPage() {
  const navigate = useNavigate();
  const clean = useFreshEditStore(bookingStore);
  const store = bookingStore();
  const [shop, setShop] = useState<{ id: string; name: string } | null>(null);
  const [picking, setPicking] = useState(false);
  const [name, setName] = useState('');
  const [endpoint, setEndpoint] = useState('');
  const [chosen, setChosen] = useState<string[]>([]);
  const [failure, setFailure] = useState<unknown>('');
  const services = useReservationServices({ operators: [...whereBoth('isEnabled', '_eq', '$isEnabled', true, 'Boolean'), ...whereBoth('isRemoved', '_eq', '$isRemoved', false, 'Boolean')], uniqueQuery: ['booking-form'] });
  const endpointError = endpoint && !slugPattern.test(endpoint) ? 'Solo letras minúsculas, números y guiones' : null;
  const missing = [...(!shop ? ['Debes seleccionar un local'] : []), ...(!name.trim() ? ['Debes agregar un nombre'] : []), ...(!endpoint ? ['Debes agregar un endpoint'] : [])];

  const create = useSingleFlight(async () => {
    if (missing.length || endpointError || !shop) return;
    store.setIsLoading(true);
    try {
      await createBookingPage({ warehouseId: shop.id, name: name.trim(), endpoint, services: chosen }, navigate);
      toast({ title: 'Booking creado', description: 'La pagina de booking se creo correctamente.', variant: 'success', duration: 3000 });
      store.setSuccess(true);
    } catch (error) {
      setFailure(codeAsItComes(error));
      toast({ title: 'Error', description: failureSentence('Ocurrio un error al crear la pagina de booking.', error), variant: 'destructive', duration: 5000 });
      store.setError(errorCodeOf(error));
    } finally {
      store.setIsLoading(false);
    }
  });
  const another = () => {
    clean();
    setShop(null);
    setName('');
    setEndpoint('');
    setChosen([]);
  };

  return (
    <div className="p-6">
      <Breadcrumbs items={[home, { name: 'Booking online', path: destinations.reservasBooking.href() }, { name: 'Crear pagina de booking', path: destinations.reservasBookingCrear.href() }]} />
      <PageHeader title="Crear pagina de booking" />
      <FormPageFaces
        isLoading={store.isLoading}
        error={store.error}
        success={store.success}
        errorText={() => failureLine(`Hubo un error al crear la pagina de booking`, failure)}
        successText="La pagina de booking se creo correctamente."
        successLinks={[
          { label: 'Volver a booking', onClick: () => navigate(destinations.reservasBooking.href()) },
          { label: 'Crear otra pagina', onClick: another },
        ]}
        onRetry={() => store.cleanErrors()}
      >
        {/* A flex column, not a grid: WebKit lays out and paints every item of a grid again when anything in it changes. */}
        <div className="flex max-w-3xl flex-col gap-4">
          <BookingShopSection shop={shop} onChange={setShop} picking={picking} onPickingChange={setPicking} />
          <FormSection title="Informacion general">
            <Input
              squared
              id="booking-name"
              label="Nombre"
              required
              placeholder="Nombre del booking..."
              value={name}
              onChange={(event) => {
                setName(event.target.value);
                setEndpoint(bookingSlug(event.target.value));
              }}
            />
            <Input squared id="booking-endpoint" label="Endpoint (URL)" required placeholder="slug-del-booking" value={endpoint} onChange={(event) => setEndpoint(event.target.value)} errors={endpointError ? [endpointError] : []} />
            <p className="text-sm text-slate-500">
              URL: <span className="font-mono">{`${bookingSiteRoot}/booking/${endpoint}`}</span>
            </p>
          </FormSection>
          {/* The read goes in only once it failed: its result is a new object on every render, and the section is memoised. */}
          <BookingServicesSection loading={services.query.isLoading} failedRead={services.query.isError ? services.query : undefined} items={services.items} chosen={chosen} onChosenChange={setChosen} />
          <div className="flex flex-wrap items-start gap-3">
            <LoadingButton loading={store.isLoading} disabled={missing.length > 0 || Boolean(endpointError)} onClick={() => void create()}>
              Crear booking
            </LoadingButton>
            <MissingList items={missing} />
          </div>
        </div>
      </FormPageFaces>
    </div>
  );
}

const percent = (text: string) => text.trim() !== '' && Number(text.replace(',', '.')) >= 0 && Number(text.replace(',', '.')) <= 100;
const policySchema = z.object({
  name: z.string().trim().min(1, 'El campo es requerido'),
  rules: z
    .array(z.object({ hoursBeforeStart: z.string().refine((text) => text.trim() !== '' && Number(text) >= 0, 'Mínimo 0'), refundPercentage: z.string().refine(percent, 'Entre 0 y 100') }))
    .min(1, 'Debe agregar al menos una regla'),
  chargeType: z.enum(['', 'percentage', 'fixed']),
  chargeAmount: z.string(),
  isDefault: z.boolean(),
});

const emptyPolicy: PolicyValues = { name: '', rules: [{ hoursBeforeStart: '0', refundPercentage: '100' }], chargeType: '', chargeAmount: '', isDefault: false };

export function CreatePolicyPage() {
  const navigate = useNavigate();
  const clean = useFreshEditStore(policyStore);
  const store = policyStore();
  const form = useForm<PolicyValues>({ resolver: zodResolver(policySchema), mode: 'onTouched', defaultValues: emptyPolicy });
  const rules = useFieldArray({ control: form.control, name: 'rules' });
  const values = form.watch();
  const missing = [...(!values.name.trim() ? ['Debes agregar un nombre a la política'] : []), ...(values.rules.length === 0 ? ['Debes agregar al menos una regla'] : [])];

  const create = useSingleFlight(async (fields: PolicyValues) => {
    store.setIsLoading(true);
    try {
      await createCancellationPolicy(policyBody(fields), navigate);
      store.setSuccess(true);
    } catch (error) {
      store.setError(errorCodeOf(error));
    } finally {
      store.setIsLoading(false);
    }
  });

  return (
    <div className="p-6">
      <Breadcrumbs items={[home, { name: 'Políticas de cancelación', path: destinations.reservasPoliticasCancelacion.href() }, { name: 'Crear política de cancelación', path: destinations.reservasPoliticasCancelacionCrear.href() }]} />
      <PageHeader title="Crear política de cancelación" />
      <FormPageFaces
        isLoading={store.isLoading}
        error={store.error}
        success={store.success}
        errorText={(message) => failureLine(`Hubo un error al crear la política`, message)}
        successText="La política de cancelación se creó correctamente."
        successLinks={[
          { label: 'Volver a políticas', onClick: () => navigate(destinations.reservasPoliticasCancelacion.href()) },
          {
            label: 'Crear otra política',
            onClick: () => {
              clean();
              form.reset(emptyPolicy);
            },
          },
        ]}
        onRetry={() => store.cleanErrors()}
      >
        <form className="grid max-w-3xl gap-4" onSubmit={form.handleSubmit((fields) => void create(fields))} noValidate>
          <FormSection title="Información general">
            <Input squared id="policy-name" label="Nombre de la política" required placeholder="Ej: Política estándar..." {...form.register('name')} errors={form.formState.errors.name ? ['El campo es requerido'] : []} />
          </FormSection>
          <FormSection title="Reglas de reembolso" hint="Las reglas se evalúan de mayor a menor horas. La primera que coincida se aplica.">
            {rules.fields.map((field, index) => (
              <div key={field.id} className="flex flex-wrap items-end gap-3">
                <div className="w-44">
                  <Input squared id={`rule-hours-${index}`} type="number" min={0} label="Horas antes del inicio" placeholder="48" {...form.register(`rules.${index}.hoursBeforeStart`)} errors={form.formState.errors.rules?.[index]?.hoursBeforeStart ? ['Mínimo 0'] : []} />
                </div>
                <div className="w-44">
                  <Input squared id={`rule-refund-${index}`} type="number" min={0} max={100} label="% de reembolso" {...form.register(`rules.${index}.refundPercentage`)} errors={form.formState.errors.rules?.[index]?.refundPercentage ? ['Entre 0 y 100'] : []} />
                </div>
                {rules.fields.length > 1 && (
                  <Button type="button" size="icon" variant="ghost" aria-label="Quitar regla" onClick={() => rules.remove(index)}>
                    <Trash2 className="h-4 w-4" />
                  </Button>
                )}
              </div>
            ))}
            {form.formState.errors.rules?.message && <p className="text-sm text-red-600">Debe agregar al menos una regla</p>}
            <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => rules.append({ hoursBeforeStart: '0', refundPercentage: '0' })}>
              <Plus className="h-4 w-4" aria-hidden /> Agregar regla
            </Button>
          </FormSection>
          <FormSection title="Cargo por no-show">
            <div className="max-w-xs">
              <SelectField
                id="policy-charge"
                placeholder="Sin cargo"
                options={[
                  { value: 'none', label: 'Sin cargo' },
                  { value: 'percentage', label: 'Porcentaje' },
                  { value: 'fixed', label: 'Monto fijo' },
                ]}
                value={values.chargeType || 'none'}
                onChange={(value) => form.setValue('chargeType', value === 'percentage' || value === 'fixed' ? value : '')}
              />
            </div>
            {values.chargeType === 'percentage' && <Input squared id="policy-charge-percent" type="number" min={0} max={100} label="Porcentaje de cargo" {...form.register('chargeAmount')} />}
            {values.chargeType === 'fixed' && (
              <Controller control={form.control} name="chargeAmount" render={({ field }) => <CurrencyInput squared id="policy-charge-amount" label="Monto fijo de cargo" allowNegative={false} decimalsLimit={2} value={field.value} onValueChange={(text) => field.onChange(text)} />} />
            )}
          </FormSection>
          <FormSection title="Política por defecto">
            <SwitchRow id="policy-default" label={values.isDefault ? 'Es política por defecto' : 'No es política por defecto'} checked={values.isDefault} onCheckedChange={(checked) => form.setValue('isDefault', checked)} />
          </FormSection>
          <div className="flex flex-wrap items-start gap-3">
            <LoadingButton type="submit" loading={store.isLoading}>
              Crear política
            </LoadingButton>
            <MissingList items={form.formState.isSubmitted ? missing : []} />
          </div>
        </form>
      </FormPageFaces>
    </div>
  );
}
