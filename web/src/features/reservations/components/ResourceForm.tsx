// "Crear recurso" and "Editar recurso {name}": a bookable resource, its shop,
// its capacity, the employee it stands for and its free attributes.

import { fieldNumberText, isShopFigure } from '@/lib/format/numbers';
import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { Controller, useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { z } from 'zod';
import { queryKeys } from '@/lib/query-keys';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { useEmployeeList } from '@/services/people/employees';
import { linkedEmployeeOf, useReservableItems, type ReservableItem } from '@/services/reservations/reservables';
import { saveReservationRecord } from '@/services/reservations/reservation-writes';
import { Button, LoadingButton } from '@/ui/button';
import { SelectField, Textarea } from '@/ui/fields';
import { FormPageFaces } from '@/ui/form-page-faces';
import { FormSection } from '@/ui/FormSection';
import { CustomAttributesField } from '@/ui/form-pieces/CustomAttributesField';
import { RequiredFieldsPopover } from '@/ui/form-pieces/RequiredFieldsPopover';
import { Input, RequiredMark } from '@/ui/input';
import { resourceStore } from '../hooks/reservation-stores';
import { useStoreSave } from '../hooks/use-reservation-calls';
import { resourceBody, typedCommission, type ResourceValues } from '../logic/reservation-bodies';
import { employeeName, MissingList } from './reservation-parts';
import { shopAddressText } from '@/services/catalog/warehouses';
import { destinations } from '@/lib/destinations';
import { textOf } from '@/lib/format/text';
import { failureLine } from '@/lib/errors/failure-sentence';
import { PickerReadFailure } from '@/ui/alert';

const listPath = destinations.reservasRecursos.href();
const required = 'El campo es requerido';

const schema = z.object({
  warehouseId: z.string().min(1, required),
  name: z.string().trim().min(1, required),
  description: z.string().trim().min(1, required),
  category: z.string(),
  maxConcurrent: z.number({ message: 'Mínimo 1' }).int('Mínimo 1').min(1, 'Mínimo 1'),
  linkedEmployeeId: z.string(),
  commission: z.string(),
  attributes: z.array(z.object({ title: z.string(), description: z.string() })),
  isEnabled: z.boolean(),
});

const labels = { warehouseId: 'Local', name: 'Nombre del recurso', description: 'Descripción del recurso reservable', maxConcurrent: 'Reservas simultáneas' };
export const employeeTakenMessage = 'El empleado ya existe en otro recurso creado anteriormente, y no puede ser creado en más de un recurso reservable';

function valuesOf(item?: ReservableItem | null): ResourceValues {
  return {
    warehouseId: item?.warehouseId ?? '',
    name: item?.name ?? '',
    description: item?.description ?? '',
    category: item?.category ?? '',
    // A capacity no resource can have (1e308, a fraction) is read as none.
    maxConcurrent: Number.isInteger(item?.maxConcurrent) && isShopFigure(item?.maxConcurrent as number) ? (item?.maxConcurrent as number) : 1,
    linkedEmployeeId: (item && linkedEmployeeOf(item)) ?? '',
    commission: item?.commission === null || item?.commission === undefined ? '' : typeof item.commission === 'number' ? fieldNumberText(item.commission) : String(item.commission).replace('.', ','),
    attributes: Object.entries(item?.customAtribute ?? {}).map(([title, description]) => ({ title, description })),
    isEnabled: item?.isEnabled ?? true,
  };
}

export function ResourceForm({ stored, onAnother }: { stored?: ReservableItem | null; onAnother?: () => void }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const store = resourceStore();
  const editing = Boolean(stored);
  const form = useForm<ResourceValues>({ resolver: zodResolver(schema), mode: 'onTouched', defaultValues: valuesOf(stored) });
  const shops = useWarehouses({ hasPagination: false, limitToAssigned: true, extraKey: ['resource-form'], operators: [{ operator: 'order_by', fieldName: 'id', value: 'asc' }] });
  const employees = useEmployeeList({ onlyReservable: !editing });
  const others = useReservableItems({ uniqueQuery: ['resource-form-others'], hasPagination: false });
  const [employeeNotice, setEmployeeNotice] = useState('');
  const values = form.watch();

  // A single shop is taken at once.
  const onlyShop = shops.items.length === 1 ? shops.items[0].id : '';
  useEffect(() => {
    if (!editing && onlyShop && !form.getValues('warehouseId')) form.setValue('warehouseId', onlyShop);
  }, [editing, onlyShop, form]);
  const firstPageNames = others.items.slice(0, 10).filter((item) => item.id !== stored?.id).map((item) => textOf(item.name).trim().toLowerCase());
  const nameTaken = values.name.trim() !== '' && firstPageNames.includes(values.name.trim().toLowerCase());
  const missing = [...(!values.name.trim() ? ['Debes agregar al menos un nombre al recurso'] : []), ...(!values.description.trim() ? ['Debes agregar al menos una descripción al recurso'] : [])];

  const chooseEmployee = (id: string) => {
    const taken = others.items.some((item) => item.id !== stored?.id && !item.isRemoved && linkedEmployeeOf(item) === id);
    setEmployeeNotice(taken ? employeeTakenMessage : '');
    form.setValue('linkedEmployeeId', taken ? '' : id, { shouldDirty: true });
  };

  const save = useStoreSave(resourceStore, async (fields: ResourceValues) => {
    const body = resourceBody(fields);
    await saveReservationRecord('reservables', stored?.id, body, navigate);
    await queryClient.invalidateQueries({ queryKey: [queryKeys.reservables] });
  });

  return (
    <FormPageFaces
      isLoading={store.isLoading}
      error={store.error}
      success={store.success}
      errorText={(message) => failureLine(`Hubo un error al ${editing ? 'editar' : 'crear'} el recurso`, message)}
      successText={editing ? 'El recurso se editó correctamente.' : 'El recurso se creó correctamente.'}
      successLinks={[{ label: 'Volver a recursos', onClick: () => navigate(listPath) }, ...(onAnother ? [{ label: 'Crear otro recurso', onClick: () => { form.reset(valuesOf(null)); onAnother(); } }] : [])]}
      onRetry={() => store.cleanErrors()}
    >
      <form className="grid max-w-3xl gap-4" onSubmit={form.handleSubmit((fields) => void save(fields))} noValidate>
        <FormSection title="Categoría">
          <Input squared id="resource-category" label="Categoría del recurso" placeholder="Ej: peluquería, cancha, veterinario, sala..." helperText="Etiqueta libre para clasificar el recurso. No afecta la lógica del sistema." {...form.register('category')} />
        </FormSection>
        <FormSection title="Información general">
          <Input squared id="resource-name" label="Nombre del recurso" required placeholder="Nombre del recurso..." {...form.register('name')} errors={[...(form.formState.errors.name ? [form.formState.errors.name.message ?? required] : []), ...(nameTaken ? ['Ya existe una unidad con este nombre'] : [])]} />
          <div className="grid gap-1">
            <label htmlFor="resource-description" className="text-sm font-medium">
              Descripción del recurso reservable
              <RequiredMark />
            </label>
            <Textarea id="resource-description" placeholder="Descripción del recurso..." {...form.register('description')} />
            {form.formState.errors.description && <p className="text-xs text-red-600">{required}</p>}
          </div>
          <Input squared id="resource-commission" label="Comisión (%)" inputMode="decimal" placeholder="0" {...form.register('commission')} helperText={typedCommission(values.commission) === 100 && values.commission.trim() !== '100' ? 'La comisión no puede pasar del 100 %: se guardará 100.' : undefined} />
        </FormSection>
        <FormSection title="Capacidad simultánea" hint="1 = persona individual, N = espacio compartido (cancha, sala).">
          <Input squared id="resource-capacity" type="number" min={1} label="Reservas simultáneas" {...form.register('maxConcurrent', { valueAsNumber: true })} errors={form.formState.errors.maxConcurrent ? ['Mínimo 1'] : []} />
        </FormSection>
        <FormSection title="Empleado vinculado" hint="Vincula este recurso con un empleado para comisiones y seguimiento.">
          {employees.isError ? (
            <PickerReadFailure read={employees} sentence="Ocurrió un error al cargar los empleados" />
          ) : (
            <div className="flex flex-wrap items-end gap-2">
              <div className="min-w-64">
                <SelectField
                  id="resource-employee"
                  placeholder={(employees.data ?? []).length === 0 ? 'No se encontraron empleados...' : 'Selecciona un empleado...'}
                  options={(employees.data ?? []).map((employee) => ({ value: employee.id, label: employeeName(employee) }))}
                  value={values.linkedEmployeeId}
                  onChange={chooseEmployee}
                />
              </div>
              {values.linkedEmployeeId && (
                <Button type="button" variant="ghost" size="sm" onClick={() => form.setValue('linkedEmployeeId', '')}>
                  Quitar empleado
                </Button>
              )}
            </div>
          )}
          {employeeNotice && <p className="text-sm text-red-600">{employeeNotice}</p>}
        </FormSection>
        <FormSection title="Local">
          {shops.query.isError ? (
            <PickerReadFailure read={shops.query} title="Error al cargar locales" sentence="Hubo un error al cargar los locales" />
          ) : shops.items.length === 1 ? (
            <div className="text-sm">
              <p className="font-medium">Local: {shops.items[0].name}</p>
              <p className="text-slate-500">Solo hay un local disponible</p>
              <p className="text-slate-500">No hay más locales disponibles para seleccionar</p>
            </div>
          ) : (
            <SelectField
              id="resource-shop"
              required
              label="Local"
              options={shops.items.map((shop) => ({ value: shop.id, label: shopAddressText(shop.address) ? `${shop.name} — ${shopAddressText(shop.address)}` : shop.name }))}
              value={values.warehouseId}
              onChange={(id) => form.setValue('warehouseId', id, { shouldValidate: true, shouldDirty: true })}
            />
          )}
          {form.formState.errors.warehouseId && <p className="text-xs text-red-600">{required}</p>}
        </FormSection>
        <FormSection title="Atributos personalizados">
          <Controller control={form.control} name="attributes" render={({ field }) => <CustomAttributesField value={field.value} onChange={field.onChange} emptyText="Aún no se han agregado atributos personalizados..." />} />
        </FormSection>
        <div className="flex flex-wrap items-start gap-3">
          <LoadingButton type="submit" loading={store.isLoading}>
            {editing ? 'Editar recurso' : 'Crear recurso'}
          </LoadingButton>
          <RequiredFieldsPopover errors={form.formState.errors} labels={labels} />
          <MissingList items={form.formState.isSubmitted ? missing : []} />
        </div>
      </form>
    </FormPageFaces>
  );
}
