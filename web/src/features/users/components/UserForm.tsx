// The form of "Agregar usuario" and "Editar usuario": general data, salary and
// commission, permissions, shops and bookable services.

import { zodResolver } from '@hookform/resolvers/zod';
import { useState, type ReactNode } from 'react';
import { Controller, useForm } from 'react-hook-form';
import type { PermissionModule } from '@/app/destinations/permission-modules';
import { readPercent } from '@/lib/format/percent';
import { Alert, AlertDescription } from '@/ui/alert';
import { LoadingButton } from '@/ui/button';
import { Checkbox, CurrencyInput } from '@/ui/fields';
import { CustomAttributesField } from '@/ui/form-pieces/CustomAttributesField';
import type { CustomAttribute } from '@/ui/form-pieces/custom-attributes';
import { Input } from '@/ui/input';
import { canSave, salaryTextOptions, type UserFormValues, type UserRights } from '../logic/user-bodies';
import { addUserSchema, editUserSchema } from '../logic/user-schema';
import { PermissionsEditor } from './PermissionsEditor';
import { ShopsChooser } from './ShopsChooser';

export type UserFormMode = 'add' | 'edit';

function Section({ title, description, children }: { title: string; description?: string; children: ReactNode }) {
  return (
    <section className="grid gap-4 rounded-lg border border-slate-200 bg-white p-5 edge-raised dark:border-slate-800 dark:bg-slate-950">
      <header className="grid gap-1">
        <h2 className="text-base font-semibold text-slate-900 dark:text-slate-100">{title}</h2>
        {description && <p className="text-sm text-slate-500 dark:text-slate-400">{description}</p>}
      </header>
      {children}
    </section>
  );
}

const toAttributes = (record: Record<string, string>): CustomAttribute[] => Object.entries(record).map(([title, description]) => ({ title, description }));
const toRecord = (attributes: CustomAttribute[]) => Object.fromEntries(attributes.map((entry) => [entry.title, entry.description]));

// Commissions are text fields with a decimal keyboard: a number field would
// drop a typed "2,5", and shop people type the comma.

/** A commission field's text; a typed value above 100 becomes 100 when `clamp`. */
function commissionText(typed: string, clamp: boolean): string {
  const value = readPercent(typed);
  return clamp && value !== undefined && value > 100 ? '100' : typed;
}

const bookableInfo = {
  add: 'Los horarios de disponibilidad ahora se configuran desde el recurso reservable. Una vez creado el usuario, ve a Reservas > Recursos para configurar sus horarios.',
  edit: 'Hemos creado automáticamente una unidad reservable para este usuario, incluyendo sus horarios, atributos y comisiones. Para revisar o editar los detalles, ve a Reservas > Unidades Reservables.',
};

export function UserForm({
  mode,
  defaultValues,
  initialRights,
  saving,
  onSubmit,
}: {
  mode: UserFormMode;
  defaultValues: UserFormValues;
  initialRights: UserRights;
  saving: boolean;
  onSubmit: (values: UserFormValues, rights: UserRights) => void;
}) {
  const [paths, setPaths] = useState<PermissionModule[]>(initialRights.paths);
  const [assignedWarehouses, setAssignedWarehouses] = useState<string[]>(initialRights.assignedWarehouses);
  const form = useForm<UserFormValues>({ resolver: zodResolver(mode === 'add' ? addUserSchema : editUserSchema), mode: 'onTouched', defaultValues });
  const {
    register,
    control,
    watch,
    handleSubmit,
    formState: { errors },
  } = form;
  const values = watch();
  const adding = mode === 'add';
  const submit = handleSubmit((checked) => {
    if (assignedWarehouses.length === 0) return;
    onSubmit(checked, { paths, assignedWarehouses });
  });
  const fieldErrors = (message?: string) => (message ? [message] : []);

  return (
    <form noValidate onSubmit={submit} className="grid gap-5">
      <Section title="Información general" description="Aquí debes colocar los datos de los usuarios de tu sistema. El email y contraseña es para que puedan acceder a la aplicación.">
        <div className="grid gap-4 md:grid-cols-2">
          <Input id="user-name" label="Nombre" required placeholder="Nombre del usuario" autoComplete="off" errors={fieldErrors(errors.name?.message)} {...register('name')} />
          <Input id="user-last-name" label="Apellido" required placeholder="Apellido del usuario" autoComplete="off" errors={fieldErrors(errors.lastName?.message)} {...register('lastName')} />
          <Input id="user-email" label="Email" required type="email" placeholder="Email del usuario" autoComplete="off" errors={fieldErrors(errors.email?.message)} {...register('email')} />
          <Input
            id="user-password"
            label="Contraseña"
            required={adding}
            type="password"
            autoComplete="new-password"
            placeholder={adding ? 'Contraseña del usuario' : 'Nueva contraseña (opcional)'}
            helperText={adding ? undefined : 'Deja este campo vacío si no deseas cambiar la contraseña'}
            errors={fieldErrors(errors.password?.message)}
            {...register('password')}
          />
        </div>
      </Section>

      <Section
        title="Salario base"
        description="Aquí debes agregar el salario base del usuario y su comisión (en caso que fuese un empleado). Estos datos serán útiles para cuando agreguemos el módulo de Gestión de Sueldos y pagos. Por un lado, el salario servirá para calcular los pagos de sueldos por períodos, y por otro, la comisión servirá para calcularla con respecto a las ventas."
      >
        <div className="grid gap-4 md:grid-cols-2">
          <Controller
            control={control}
            name="baseSalary"
            render={({ field }) => (
              <CurrencyInput
                id="user-salary"
                label="Salario"
                placeholder="Ingrese el monto..."
                helperText="Utilice una coma (,) para separar los decimales"
                {...salaryTextOptions}
                value={field.value}
                onValueChange={(text) => field.onChange(text === '' ? '0' : text)}
                onBlur={field.onBlur}
              />
            )}
          />
          <Controller
            control={control}
            name="commission"
            render={({ field }) => (
              <Input
                id="user-commission"
                label="Comisión por defecto para ventas..."
                inputMode="decimal"
                placeholder="Ingrese la comisión por venta..."
                helperText="Esta será la comisión que se le aplicará al empleado por cada venta que realice. En caso de no tener comisión, déjelo en 0."
                value={field.value}
                onChange={(event) => field.onChange(commissionText(event.target.value, true))}
                onBlur={field.onBlur}
              />
            )}
          />
        </div>
      </Section>

      <Section
        title="Permisos"
        description="Aquí puedes darle permisos a los usuarios para que puedan realizar determinadas acciones en determinados módulos. También, puedes seleccionar todos y darle permisos completos. Sólo el administrador puede modificar los datos de los usuarios."
      >
        <PermissionsEditor modules={paths} onChange={setPaths} />
      </Section>

      <Section title="Locales" description="Aquí puedes identificar sobre qué local el usuario tendrá los permisos colocados arriba.">
        <ShopsChooser selected={assignedWarehouses} onChange={setAssignedWarehouses} />
      </Section>

      <Section title="Servicios reservables">
        <Controller
          control={control}
          name="isReservable"
          render={({ field }) => (
            <div className="flex items-center gap-2">
              <Checkbox id="user-bookable" checked={field.value} disabled={!adding} onCheckedChange={(state) => field.onChange(state === true)} />
              <label htmlFor="user-bookable" className="text-sm text-slate-700 dark:text-slate-300">
                Este usuario presta servicios reservables
              </label>
            </div>
          )}
        />
        {values.isReservable && adding && (
          <div className="grid gap-4 md:grid-cols-2">
            <Controller
              control={control}
              name="serviceCommission"
              render={({ field }) => (
                <Input
                  id="user-service-commission"
                  label="Comisión por defecto para servicios"
                  inputMode="decimal"
                  placeholder="Ingrese la comisión..."
                  helperText="Esta será la comisión que se le aplicará al empleado por cada servicio reservable que realice."
                  value={field.value}
                  onChange={(event) => field.onChange(event.target.value)}
                  onBlur={field.onBlur}
                />
              )}
            />
            <Controller
              control={control}
              name="customAtribute"
              render={({ field }) => (
                <CustomAttributesField
                  label="Atributos personalizados"
                  emptyText="Aún no se han agregado atributos personalizados..."
                  value={toAttributes(field.value)}
                  onChange={(attributes) => field.onChange(toRecord(attributes))}
                />
              )}
            />
          </div>
        )}
        {values.isReservable && (
          <Alert variant="info">
            <AlertDescription>{bookableInfo[mode]}</AlertDescription>
          </Alert>
        )}
      </Section>

      <div className="flex justify-end">
        <LoadingButton type="submit" loading={saving} disabled={!canSave(values, assignedWarehouses, adding)}>
          {adding ? 'Agregar usuario' : 'Editar usuario'}
        </LoadingButton>
      </div>
    </form>
  );
}
