// The client form's sections inside a react-hook-form provider: the client
// screens mount them, and so does the sales wizard's "Crear cliente nuevo".

import { Controller, useFormContext, useWatch } from 'react-hook-form';
import { taxConditionChoices, taxConditionPreset, type ClientFormValues, type IdentificationType } from '@/services/people/client-form';
import { AddressListPicker } from '../address/AddressPicker';
import { SelectField } from '../fields';
import { ImageField } from '../form-pieces/ImageField';
import { PhoneList } from '../form-pieces/PhoneList';
import { Input } from '../input';
import { Switch } from '../switch';
import { FormSection } from '@/ui/FormSection';

const identificationChoices = [
  { value: 'dni', label: 'DNI' },
  { value: 'cuit', label: 'Cuit' },
  { value: 'cuil', label: 'Cuil' },
  { value: 'passport', label: 'Pasaporte' },
];
const buyerTypeChoices = [
  { value: 'retail', label: 'Minorista' },
  { value: 'wholesaler', label: 'Mayorista' },
];

const texts = {
  create: {
    general: 'Aquí debes colocar los datos básicos del cliente. Si habilitas el acceso a ecommerce, el email y contraseña serán requeridos para que el cliente pueda acceder al sistema.',
    type: 'Aquí debes colocar si el cliente es minorista o mayorista. Si es mayorista o si habilitaste el acceso a ecommerce, deberás proporcionar una contraseña.',
  },
  edit: {
    general: 'Aquí debes colocar los datos básicos del cliente. El mail es requerido, pero en caso de no tener uno, puedes colocar cualquiera. El mail servirá para identificar al cliente una vez que puedas crear tu e-commerce desde Quor.',
    type: 'Aquí debes colocar si el cliente es minorista o mayorista. En caso de ser mayorista, se te pedirá una contraseña. Esta, junto al mail, serán los accesos del cliente mayorista a tu sistema una vez que esté finalizado el módulo de Compras para mayoristas.',
  },
};

export function ClientFormSections({ mode }: { mode: 'create' | 'edit' }) {
  const { control, register, setValue, formState } = useFormContext<ClientFormValues>();
  const { errors } = formState;
  const [identificationType, buyerType, access] = useWatch({ control, name: ['identificationType', 'buyerType', 'enableEcommerceAccess'] });
  const asksPassword = buyerType === 'wholesaler' || (mode === 'create' && access);
  const emailRequired = mode === 'edit' || access;
  const messages = (message?: string) => (message ? [message] : []);

  return (
    <div className="grid gap-5">
      <FormSection title="Información general" beside hint={texts[mode].general}>
        <Controller control={control} name="avatar" render={({ field }) => <ImageField label="Avatar" value={field.value} onChange={field.onChange} />} />
        <div className="grid gap-4 sm:grid-cols-2">
          <Input squared label="Nombre" required placeholder="Nombre del usuario" {...register('name')} errors={messages(errors.name?.message)} />
          <Input squared label="Apellido" required placeholder="Apellido del usuario" {...register('lastName')} errors={messages(errors.lastName?.message)} />
        </div>
        {mode === 'create' && (
          <Controller
            control={control}
            name="enableEcommerceAccess"
            render={({ field }) => (
              <label className="flex items-start gap-3">
                <Switch
                  checked={field.value}
                  onCheckedChange={(on) => {
                    field.onChange(on);
                    // Turning access on starts the password over; turning it off forgets the e-mail.
                    if (on) setValue('password', '');
                    else setValue('email', '');
                  }}
                />
                <span className="grid">
                  <span className="text-sm font-medium">Habilitar acceso a ecommerce</span>
                  <span className="text-xs text-slate-500">Permite al cliente acceder al sistema cuando esté disponible el ecommerce</span>
                </span>
              </label>
            )}
          />
        )}
        <Input
          squared
          type="email"
          label="Email"
          required={emailRequired}
          placeholder={emailRequired ? 'Email del usuario' : 'Email del usuario (opcional)'}
          autoComplete="off"
          {...register('email')}
          errors={messages(errors.email?.message)}
        />
        <div className="grid gap-4 sm:grid-cols-2">
          <Controller
            control={control}
            name="identificationType"
            render={({ field }) => (
              <SelectField
                label="Tipo de documento"
                options={identificationChoices}
                value={field.value}
                onChange={(value) => {
                  field.onChange(value as IdentificationType);
                  setValue('taxCondition', taxConditionPreset(value));
                }}
              />
            )}
          />
          <Input squared label="Número de documento" {...register('identificationNumber')} />
        </div>
        <Controller control={control} name="phones" render={({ field }) => <PhoneList value={field.value} onChange={field.onChange} />} />
        <Controller
          control={control}
          name="taxCondition"
          render={({ field }) => <SelectField label="Condición fiscal" required options={taxConditionChoices(identificationType)} value={field.value} onChange={field.onChange} />}
        />
      </FormSection>

      <FormSection title="Tipo de cliente y acceso" beside hint={texts[mode].type}>
        <Controller control={control} name="buyerType" render={({ field }) => <SelectField label="Tipo de cliente" required options={buyerTypeChoices} value={field.value} onChange={field.onChange} />} />
        {asksPassword && (
          <Input squared type="password" label="Contraseña" required={mode === 'create'} placeholder="Contraseña del cliente" autoComplete="new-password" {...register('password')} errors={messages(errors.password?.message)} />
        )}
      </FormSection>

      <FormSection title="Dirección/es del cliente" beside hint="Aquí debes colocar la dirección física del cliente, en caso de tenerla.">
        <Controller
          control={control}
          name="address"
          render={({ field, fieldState }) => <AddressListPicker value={field.value} onChange={field.onChange} error={fieldState.error?.message ?? (fieldState.error ? 'x' : undefined)} />}
        />
      </FormSection>
    </div>
  );
}
