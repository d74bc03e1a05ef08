// "Crear servicio" and "Editar servicio": what a client books, its price and
// deposit, how long it lasts, the rest after it and the resources that give it.

import { formatNumber, formatPercent, fieldNumberText } from '@/lib/format/numbers';
import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { X } from 'lucide-react';
import { useEffect, useState } from 'react';
import { Controller, useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { z } from 'zod';
import { minutesToParts } from '@/domain/reservations/durations';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { parseMoney } from '@/lib/format/money';
import { queryKeys } from '@/lib/query-keys';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { whereBoth } from '@/services/graphql/query-params';
import { reservableName, useReservableItems, useReservationServices, type ReservableItem, type ReservationService } from '@/services/reservations/reservables';
import { saveReservationRecord } from '@/services/reservations/reservation-writes';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { CurrencyInput, SelectField, Textarea } from '@/ui/fields';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { RequiredFieldsPopover } from '@/ui/form-pieces/RequiredFieldsPopover';
import { Input } from '@/ui/input';
import { SelectionDialog } from '@/ui/pickers/SelectionDialog';
import { SwitchRow } from '@/ui/switch';
import { serviceStore } from '../hooks/reservation-stores';
import { useStoreSave } from '../hooks/use-reservation-calls';
import { amountField, serviceBody, type ServiceValues } from '../logic/reservation-bodies';
import { InfoRow, MissingList } from './reservation-parts';
import { destinations } from '@/lib/destinations';
import { textOf } from '@/lib/format/text';
import { failureLine } from '@/lib/errors/failure-sentence';
import { PickerReadFailure } from '@/ui/alert';

const listPath = destinations.reservasServicios.href();
const required = 'El campo es requerido';
const moneyHelp = 'Utilice una coma (,) para separar los decimales';

const schema = z
  .object({
    warehouseId: z.string().min(1, required),
    name: z.string().trim().min(1, required),
    description: z.string(),
    hasInitialPayment: z.boolean(),
    initialPayment: z.string(),
    price: z.string().trim().min(1, required),
    baseCost: z.string(),
    hours: z.string(),
    minutes: z.string(),
    bufferTime: z.string().refine((text) => text === '' || Number(text) >= 0, 'Mínimo 0'),
    isEnabled: z.boolean(),
    cancellationPolicyId: z.string().nullish(),
    reservables: z.array(z.object({ reservableId: z.string().min(1), commission: z.string() })).min(1, 'Debe agregar al menos una unidad reservable'),
  })
  .refine((values) => !values.hasInitialPayment || parseMoney(values.initialPayment) > 0, { path: ['initialPayment'], message: required });

const labels = { warehouseId: 'Local', name: 'Nombre del servicio reservable', price: 'Precio del servicio', initialPayment: 'Seña / Pago inicial', bufferTime: 'Minutos de descanso', reservables: 'Recursos reservables' };

function valuesOf(service?: ReservationService | null): ServiceValues {
  const parts = minutesToParts(service?.serviceDuration ?? 0);
  return {
    warehouseId: service?.warehouseId ?? '',
    name: service?.name ?? '',
    description: service?.description ?? '',
    hasInitialPayment: service?.hasInitialPayment ?? false,
    initialPayment: amountField(service?.initialPayment),
    price: amountField(service?.price),
    baseCost: amountField(service?.baseCost),
    hours: service ? String(parts.hours) : '0',
    minutes: service ? String(parts.minutes) : '0',
    bufferTime: service?.bufferTime === null || service?.bufferTime === undefined ? '' : fieldText(service.bufferTime),
    cancellationPolicyId: service?.cancellationPolicyId ?? null,
    isEnabled: service?.isEnabled ?? true,
    reservables: (service?.reservablesInfo ?? []).map((entry) => ({ reservableId: entry.reservableId, commission: entry.commission === null || entry.commission === undefined ? '' : fieldText(entry.commission) })),
  };
}


// A stored number as its field starts with it: never e-notation ("1e+308"), "-" for one no shop can have.
const fieldText = (value: unknown) => (typeof value === 'number' ? fieldNumberText(value) : String(value));
export function ServiceForm({ stored, onAnother }: { stored?: ReservationService | null; onAnother?: () => void }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const store = serviceStore();
  const editing = Boolean(stored);
  const form = useForm<ServiceValues>({ resolver: zodResolver(schema), mode: 'onTouched', defaultValues: valuesOf(stored) });
  const shops = useWarehouses({ hasPagination: false, limitToAssigned: true, extraKey: ['service-form'], operators: [{ operator: 'order_by', fieldName: 'id', value: 'asc' }] });
  const firstPage = useReservationServices({ uniqueQuery: ['service-form-names'], hasPagination: true });
  // The records of the chosen resources, for their details.
  const [records, setRecords] = useState<Record<string, Partial<ReservableItem>>>(() => Object.fromEntries((stored?.reservablesInfo ?? []).map((entry) => [entry.reservableId, entry.reservable ?? { id: entry.reservableId }])));
  const [picking, setPicking] = useState(false);
  const values = form.watch();
  const errors = form.formState.errors;

  const onlyShop = shops.items.length === 1 ? shops.items[0] : null;
  useEffect(() => {
    if (!editing && onlyShop && !form.getValues('warehouseId')) form.setValue('warehouseId', onlyShop.id);
  }, [editing, onlyShop, form]);

  const nameTaken = values.name.trim() !== '' && firstPage.items.some((service) => service.id !== stored?.id && textOf(service.name).trim().toLowerCase() === values.name.trim().toLowerCase());
  const missing = [
    ...(!values.name.trim() ? ['Debes agregar al menos un nombre al servicio'] : []),
    ...(!values.warehouseId ? ['Debes agregar al menos un local al servicio'] : []),
    ...(values.reservables.length === 0 ? ['Debes agregar al menos un recurso al servicio'] : []),
    ...(!values.price.trim() ? ['Debes agregar un precio al servicio'] : []),
    ...(values.hasInitialPayment && parseMoney(values.initialPayment) <= 0 ? ['Debes agregar un monto de seña al servicio'] : []),
  ];

  const save = useStoreSave(serviceStore, async (fields: ServiceValues) => {
    const body = serviceBody(fields);
    await saveReservationRecord('services', stored?.id, body, navigate);
    await queryClient.invalidateQueries({ queryKey: [queryKeys.services] });
    await queryClient.invalidateQueries({ queryKey: [queryKeys.reservables] });
  });

  const setEntries = (entries: ServiceValues['reservables']) => form.setValue('reservables', entries, { shouldValidate: form.formState.isSubmitted, shouldDirty: true });

  return (
    <FormPageFaces
      isLoading={store.isLoading}
      error={store.error}
      success={store.success}
      errorText={(message) => failureLine(`Hubo un error al ${editing ? 'editar' : 'crear'} el servicio`, message)}
      successText={editing ? 'El servicio se editó correctamente.' : 'El servicio se creó correctamente.'}
      successLinks={[{ label: 'Volver a servicios', onClick: () => navigate(listPath) }, ...(onAnother ? [{ label: 'Crear otro servicio', onClick: onAnother }] : [])]}
      onRetry={() => store.cleanErrors()}
    >
      <form className="grid max-w-3xl gap-4" onSubmit={form.handleSubmit((fields) => void save(fields))} noValidate>
        <FormSection title="Información general">
          <Input squared id="service-name" label="Nombre del servicio reservable" required placeholder="Nombre del servicio..." {...form.register('name')} errors={[...(errors.name ? [required] : []), ...(nameTaken ? ['Ya existe una unidad con este nombre'] : [])]} />
          <div className="grid gap-1">
            <label htmlFor="service-description" className="text-sm font-medium">
              Descripción del servicio reservable
            </label>
            <Textarea id="service-description" placeholder="Descripción del servicio..." {...form.register('description')} />
          </div>
        </FormSection>
        <FormSection title="Local">
          {shops.query.isError ? (
            <PickerReadFailure read={shops.query} sentence="Hubo un error al cargar los locales" />
          ) : !editing && onlyShop ? (
            <div className="text-sm">
              <p className="font-medium">Local: {onlyShop.name}</p>
              <p className="text-slate-500">Se asignó automáticamente el único local disponible</p>
            </div>
          ) : (
            <SelectField id="service-shop" label="Local" required options={shops.items.map((shop) => ({ value: shop.id, label: shop.name }))} value={values.warehouseId} onChange={(id) => form.setValue('warehouseId', id, { shouldValidate: true, shouldDirty: true })} />
          )}
          {errors.warehouseId && <p className="text-xs text-red-600">{required}</p>}
        </FormSection>
        <FormSection title="Seña / Pago inicial">
          <SwitchRow
            id="service-deposit"
            label={values.hasInitialPayment ? 'Tiene seña / pago inicial' : 'No tiene seña / pago inicial'}
            checked={values.hasInitialPayment}
            onCheckedChange={(checked) => form.setValue('hasInitialPayment', checked, { shouldValidate: form.formState.isSubmitted })}
          />
          {values.hasInitialPayment && (
            <CurrencyInput squared id="service-initial-payment" label="Seña / Pago inicial" required placeholder="Ingrese el monto del/la pago inicial/seña..." helperText={moneyHelp} decimalsLimit={2} allowNegative={false} value={values.initialPayment} onValueChange={(text) => form.setValue('initialPayment', text, { shouldValidate: form.formState.isSubmitted })} errors={errors.initialPayment ? [required] : []} />
          )}
          <CurrencyInput squared id="service-base-cost" label="Costo base del servicio" placeholder="Ingrese el costo base del servicio..." helperText={moneyHelp} decimalsLimit={2} allowNegative={false} value={values.baseCost} onValueChange={(text) => form.setValue('baseCost', text)} />
          <CurrencyInput squared id="service-price" label="Precio del servicio" required placeholder="Ingrese el precio del servicio..." helperText={moneyHelp} decimalsLimit={2} allowNegative={false} value={values.price} onValueChange={(text) => form.setValue('price', text, { shouldValidate: form.formState.isSubmitted })} errors={errors.price ? [required] : []} />
        </FormSection>
        <FormSection title="Duración del servicio" hint="Si no selecciona una duración, se establecerá por defecto en 30 minutos.">
          <div className="grid max-w-sm grid-cols-2 gap-4 [&_select]:w-full">
            <div>
              <SelectField id="service-hours" label="Horas" options={Array.from({ length: 25 }, (_, hour) => ({ value: String(hour), label: String(hour) }))} value={values.hours} onChange={(value) => form.setValue('hours', value)} />
            </div>
            <div>
              <SelectField id="service-minutes" label="Minutos" options={Array.from({ length: 60 }, (_, minute) => ({ value: String(minute), label: String(minute) }))} value={values.minutes} onChange={(value) => form.setValue('minutes', value)} />
            </div>
          </div>
        </FormSection>
        <FormSection title="Activo">
          <SwitchRow id="service-enabled" label={values.isEnabled ? 'Está activo' : 'No está activo'} checked={values.isEnabled} onCheckedChange={(checked) => form.setValue('isEnabled', checked)} />
        </FormSection>
        <FormSection title="Recursos reservables">
          <Controller
            control={form.control}
            name="reservables"
            render={({ field }) => (
              <div className="grid gap-3">
                {field.value.map((entry, index) => {
                  const record = records[entry.reservableId] ?? {};
                  const defaultCommission = record.defaultCommission ?? record.commission;
                  return (
                    <div key={entry.reservableId} className="relative grid gap-1.5 rounded-md border border-slate-200 p-3 dark:border-slate-800" data-testid={`service-resource-${entry.reservableId}`}>
                      <button type="button" aria-label="Quitar recurso" className="absolute right-2 top-2 text-slate-500 hover:text-red-600" onClick={() => setEntries(field.value.filter((_, at) => at !== index))}>
                        <X className="h-4 w-4" />
                      </button>
                      <p className="font-medium">{`Nombre: ${reservableName(record)}`}</p>
                      {record.category && <Badge variant="info-outline" className="justify-self-start">{record.category}</Badge>}
                      <InfoRow label="Empleado">{record.employee ? [record.employee.name, record.employee.lastName].filter(Boolean).join(' ') : '—'}</InfoRow>
                      <InfoRow label="Descripcion">{record.description || '—'}</InfoRow>
                      <InfoRow label="Capacidad simultánea">{formatNumber(record.maxConcurrent ?? 1)}</InfoRow>
                      <InfoRow label="Comisión por defecto del empleado">{defaultCommission === null || defaultCommission === undefined ? 'No tiene' : formatPercent(defaultCommission)}</InfoRow>
                      <Input
                        squared
                        id={`service-commission-${index}`}
                        label="Nueva comisión"
                        inputMode="decimal"
                        placeholder="Nueva comisión..."
                        value={entry.commission}
                        onChange={(event) => setEntries(field.value.map((other, at) => (at === index ? { ...other, commission: event.target.value === '' ? '0' : event.target.value } : other)))}
                      />
                    </div>
                  );
                })}
                {errors.reservables && <p className="text-sm text-red-600">Debe agregar al menos una unidad reservable</p>}
                <Button type="button" variant="outline" size="sm" className="justify-self-start" onClick={() => setPicking(true)}>
                  Agregar recursos
                </Button>
                <ResourcePicker
                  open={picking}
                  onOpenChange={setPicking}
                  heldIds={field.value.map((entry) => entry.reservableId)}
                  onApply={(picked) => {
                    setRecords((current) => ({ ...current, ...Object.fromEntries(picked.map((item) => [item.id, item])) }));
                    setEntries([...field.value, ...picked.map((item) => ({ reservableId: item.id, commission: item.commission === null || item.commission === undefined ? '' : fieldText(item.commission) }))]);
                  }}
                />
              </div>
            )}
          />
        </FormSection>
        <FormSection title="Tiempo de descanso entre reservas">
          <Input squared id="service-rest" type="number" min={0} label="Minutos de descanso" {...form.register('bufferTime')} errors={errors.bufferTime ? ['Mínimo 0'] : []} />
        </FormSection>
        <div className="flex flex-wrap items-start gap-3">
          <LoadingButton type="submit" loading={store.isLoading}>
            {editing ? 'Editar servicio' : 'Crear servicio'}
          </LoadingButton>
          <RequiredFieldsPopover errors={errors} labels={labels} />
          <MissingList items={form.formState.isSubmitted ? missing : []} />
        </div>
      </form>
    </FormPageFaces>
  );
}

/** "Seleccionar recursos": resources not removed and not in the service yet, by name, ten a page. */
function ResourcePicker({ open, onOpenChange, heldIds, onApply }: { open: boolean; onOpenChange: (open: boolean) => void; heldIds: string[]; onApply: (items: ReservableItem[]) => void }) {
  const search = useDebouncedSearch();
  const text = search.debouncedValue.trim();
  const list = useReservableItems({
    operators: [...whereBoth('isRemoved', '_eq', '$isRemoved', false, 'Boolean'), ...(text ? whereBoth('name', '_ilike', '$name', `%${text}%`, 'String') : [])],
    uniqueQuery: ['resource-picker', text],
    hasPagination: true,
    enabled: open,
  });
  const { jump } = list;
  useEffect(() => jump(1), [text, jump]);
  const held = new Set(heldIds);
  return (
    <SelectionDialog<ReservableItem>
      open={open}
      onOpenChange={onOpenChange}
      title="Seleccionar recursos"
      placeholder="Buscar por nombre..."
      emptyText="No se encontraron recursos..."
      failureText="Ocurrió un error al traer los recursos! Por favor, intente más tarde."
      items={list.items.filter((item) => !held.has(item.id))}
      idOf={(item) => item.id}
      labelOf={(item) => reservableName(item)}
      loading={list.query.isLoading}
      failed={list.query.isError}
      failedRead={list.query}
      search={search}
      pagination={list.totalPages > 1 ? list : undefined}
      onApply={(selection) => onApply(selection.map((entry) => entry.item))}
    />
  );
}
