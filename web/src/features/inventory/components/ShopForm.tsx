// The shop form of "Agregar local" and "Editar local": react-hook-form with
// the zod schema, the address picker in its single mode.

import { zodResolver } from '@hookform/resolvers/zod';
import { useState } from 'react';
import { Controller, useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { useQueryClient } from '@tanstack/react-query';
import { errorText } from '@/lib/errors/error-text';
import { queryKeys } from '@/lib/query-keys';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import type { ShopRecord } from '@/services/catalog/warehouses';
import { createShop, editShop } from '@/services/inventory/shop-writes';
import { useBusinessId } from '@/services/session/auth-store';
import { SingleAddressPicker } from '@/ui/address/AddressPicker';
import { LoadingButton } from '@/ui/button';
import { FormSection } from '@/ui/FormSection';
import { Input, RequiredMark } from '@/ui/input';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { Button } from '@/ui/button';
import { createShopBody, editShopBody, shopFormMissing, shopFormValues, shopSchema, type ShopFormValues } from '../logic/shop-form';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

export function ShopForm({ stored }: { stored?: ShopRecord }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const businessId = useBusinessId() ?? '';
  const [outcome, setOutcome] = useState<{ kind: 'none' | 'done' } | { kind: 'failed'; message: string }>({ kind: 'none' });
  const [saving, setSaving] = useState(false);
  const [formKey, setFormKey] = useState(0);
  const form = useForm<ShopFormValues>({ resolver: zodResolver(shopSchema), mode: 'onTouched', defaultValues: shopFormValues(stored) });
  const values = form.watch();
  const missing = shopFormMissing(values);
  const editing = Boolean(stored);

  const send = useSingleFlight(async (formValues: ShopFormValues) => {
    setSaving(true);
    try {
      if (stored) await editShop(stored.id, editShopBody(formValues, stored));
      else await createShop(createShopBody(formValues, businessId));
      // Every shop picker reads under this key.
      await queryClient.invalidateQueries({ queryKey: [queryKeys.warehouses] });
      setOutcome({ kind: 'done' });
    } catch (error) {
      setOutcome({ kind: 'failed', message: errorText(error) });
    } finally {
      setSaving(false);
    }
  });

  if (outcome.kind === 'done')
    return (
      <SuccessFace message={editing ? 'El local se editó correctamente.' : 'El local se agregó correctamente.'}>
        <Button onClick={() => navigate(destinations.inventarioLocales.href())}>Volver a locales</Button>
        {!editing && (
          <Button
            variant="outline"
            onClick={() => {
              form.reset(shopFormValues());
              setFormKey((key) => key + 1);
              setOutcome({ kind: 'none' });
            }}
          >
            Agregar otro local
          </Button>
        )}
      </SuccessFace>
    );
  if (outcome.kind === 'failed')
    return <ErrorFace message={failureLine(`Hubo un error al ${editing ? 'editar' : 'agregar'} el local`, outcome.message)} onRetry={() => setOutcome({ kind: 'none' })} />;

  return (
    <form key={formKey} className="grid max-w-2xl gap-4" onSubmit={form.handleSubmit((formValues) => void send(formValues))}>
      <FormSection title="Información general">
        <Input squared id="shop-name" label="Nombre" required placeholder="Nombre del local" {...form.register('name')} errors={form.formState.errors.name?.message ? [form.formState.errors.name.message] : []} />
        <Input squared id="shop-phone" label="Teléfono" placeholder="Teléfono del local" {...form.register('phone')} />
        <div className="grid gap-1">
          <span className="text-sm font-medium">
            Dirección <RequiredMark />
          </span>
          <Controller control={form.control} name="address" render={({ field }) => <SingleAddressPicker label="Buscar dirección" value={field.value} onChange={field.onChange} />} />
          {form.formState.errors.address?.street?.message && <p className="text-xs text-red-600">{form.formState.errors.address.street.message}</p>}
          {form.formState.errors.address?.postalCode?.message && <p className="text-xs text-red-600">{form.formState.errors.address.postalCode.message}</p>}
        </div>
      </FormSection>
      <div className="flex items-center gap-3">
        <LoadingButton type="submit" loading={saving} disabled={saving || !values.name?.trim() || Boolean(missing)}>
          {editing ? 'Editar local' : 'Agregar local'}
        </LoadingButton>
        {missing && <span className="text-xs text-red-600">{missing}</span>}
      </div>
    </form>
  );
}
