import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { queryKeys } from '@/lib/query-keys';
import type { Business } from '@/services/catalog/catalog-lists';
import { coreApiClient, unlessFailure } from '@/services/core-api-client';
import { refreshSignedInUser } from '@/services/session/fetch-user';
import { LoadingButton } from '@/ui/button';
import { Input } from '@/ui/input';
import { toast } from '@/ui/toast/use-toast';
import { businessBody, businessDefaults, businessSchema, type BusinessValues, type LoadedBusiness } from '../logic/business';

type FieldName = 'name' | 'legalName' | 'businessEmail' | 'phone' | `address.${'street' | 'streetNumber' | 'postalCode' | 'city' | 'state' | 'country' | 'uf'}`;

export function BusinessPanel({ business }: { business: Business }) {
  const queryClient = useQueryClient();
  const loaded = business as LoadedBusiness;
  const form = useForm<BusinessValues>({ resolver: zodResolver(businessSchema), values: businessDefaults(loaded), resetOptions: { keepDirtyValues: true } });
  const [sending, setSending] = useState(false);

  const submit = form.handleSubmit(async (values) => {
    if (sending) return;
    setSending(true);
    try {
      unlessFailure((await coreApiClient.put('/people/business/update', businessBody(values, loaded))).data);
      await refreshSignedInUser().catch((error) => console.error('Failed to refresh /me', error));
      await queryClient.invalidateQueries({ queryKey: [queryKeys.business] });
      toast({ title: 'Éxito', description: 'Los datos del negocio han sido editados correctamente.', variant: 'success' });
    } catch (error) {
      console.error('Business update failed:', error);
      toast({ title: 'Error', description: 'Ocurrió un error al editar la información del negocio.', variant: 'destructive' });
    } finally {
      setSending(false);
    }
  });

  const errorOf = (name: FieldName): string[] => {
    const message = name.startsWith('address.') ? form.formState.errors.address?.[name.slice(8) as 'street']?.message : form.formState.errors[name as 'name']?.message;
    return message ? [message] : [];
  };
  const field = (name: FieldName, label: string, placeholder?: string) => (
    <Input id={`business-${name}`} label={label} placeholder={placeholder} squared {...form.register(name)} errors={errorOf(name)} />
  );

  return (
    <form onSubmit={submit} className="grid gap-3" data-testid="business-form">
      <h3 className="font-medium">Datos de Tienda</h3>
      <div className="grid gap-3 md:grid-cols-2">
        {field('name', 'Nombre', 'Nombre del Business')}
        {field('legalName', 'Razón social', 'Nombre legal')}
        {field('businessEmail', 'Email del negocio')}
        {field('phone', 'Teléfono del negocio', 'Telefono del negocio')}
      </div>
      <fieldset className="grid gap-3 rounded-md border border-slate-200 p-3 dark:border-slate-800">
        <legend className="px-1 text-sm font-medium">Dirección de la empresa</legend>
        <div className="grid gap-3 md:grid-cols-4">
          {field('address.street', 'Calle')}
          {field('address.streetNumber', 'Número')}
          {field('address.postalCode', 'Código Postal')}
          {field('address.uf', 'Unidad funcional')}
          {field('address.city', 'Ciudad')}
          {field('address.state', 'Provincia')}
          {field('address.country', 'País')}
        </div>
      </fieldset>
      <div>
        <LoadingButton type="submit" loading={sending}>
          Guardar datos
        </LoadingButton>
      </div>
    </form>
  );
}
