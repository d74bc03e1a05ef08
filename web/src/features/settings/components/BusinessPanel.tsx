import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { queryKeys } from '@/lib/query-keys';
import type { Business } from '@/services/catalog/catalog-lists';
import { updateBusiness } from '@/services/settings/business-settings';
import { refreshSignedInUser } from '@/services/session/fetch-user';
import { useImageUpload } from '@/services/catalog/image-upload';
import { AddressPicker } from '@/ui/address/AddressPicker';
import { LoadingButton } from '@/ui/button';
import { ImageField, type ImageValue } from '@/ui/form-pieces/ImageField';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { businessBody, businessDefaults, businessSchema, type BusinessValues, type LoadedBusiness } from '../logic/business';
import { failureSentence } from '@/lib/errors/error-text';

type FieldName = 'name' | 'legalName' | 'businessEmail' | 'phone';

export function BusinessPanel({ business }: { business: Business }) {
  const queryClient = useQueryClient();
  const loaded = business as LoadedBusiness;
  const form = useForm<BusinessValues>({ resolver: zodResolver(businessSchema), values: businessDefaults(loaded), resetOptions: { keepDirtyValues: true } });
  const [sending, setSending] = useState(false);
  const [logo, setLogo] = useState<ImageValue>(loaded.logo ?? null);
  const { uploadMainImage } = useImageUpload();
  const address = form.watch('address');
  const addressErrors = Object.values(form.formState.errors.address ?? {})
    .map((entry) => (entry && typeof entry === 'object' && 'message' in entry ? String(entry.message) : ''))
    .filter(Boolean);

  const submit = form.handleSubmit(async (values) => {
    if (sending) return;
    setSending(true);
    try {
      const uploaded = logo instanceof File ? await uploadMainImage(logo, { type: 'business' }) : undefined;
      await updateBusiness(businessBody(values, loaded, uploaded));
      await refreshSignedInUser().catch((error) => console.error('Failed to refresh /me', error));
      await queryClient.invalidateQueries({ queryKey: [queryKeys.business] });
      toast({ title: 'Éxito', description: 'Los datos del negocio han sido editados correctamente.', variant: 'success' });
    } catch (error) {
      console.error('Business update failed:', error);
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al editar la información del negocio.', error), variant: 'destructive' });
    } finally {
      setSending(false);
    }
  });

  const errorOf = (name: FieldName): string[] => {
    const message = form.formState.errors[name]?.message;
    return message ? [message] : [];
  };
  const field = (name: FieldName, label: string, placeholder?: string) => (
    <Input id={`business-${name}`} label={label} placeholder={placeholder} squared {...form.register(name)} errors={errorOf(name)} />
  );

  return (
    <form onSubmit={submit} className="grid gap-3" data-testid="business-form">
      <h3 className="font-medium">Datos de Tienda</h3>
      <ImageField label="Logo de la empresa" value={logo} onChange={setLogo} />
      <div className="grid gap-3 md:grid-cols-2">
        {field('name', 'Nombre', 'Nombre del Business')}
        {field('legalName', 'Razón social', 'Nombre legal')}
        {field('businessEmail', 'Email del negocio')}
        {field('phone', 'Teléfono del negocio', 'Telefono del negocio')}
      </div>
      <div className="grid gap-2">
        <p className="text-sm font-medium">Dirección de la empresa</p>
        <AddressPicker mode="single" value={address} onChange={(next) => form.setValue('address', { ...next, id: undefined } as BusinessValues['address'], { shouldValidate: form.formState.isSubmitted })} />
        {addressErrors.map((message) => (
          <p key={message} className="rounded-md bg-red-50 px-2 py-1 text-xs text-red-700">
            {message}
          </p>
        ))}
      </div>
      <div>
        <LoadingButton type="submit" loading={sending}>
          Guardar datos
        </LoadingButton>
      </div>
    </form>
  );
}
