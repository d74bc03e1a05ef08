// "/mi-tienda-online/crear": another store, on a shop no store uses yet.

import { zodResolver } from '@hookform/resolvers/zod';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { useNavigate } from 'react-router';
import { z } from 'zod';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { answerMessage, ecommerceApi, useAfterStoreChange, useStoreShops } from '@/services/ecommerce/ecommerce-api';
import type { TemplateId } from '@/services/ecommerce/store-types';
import { LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { SelectField } from '@/ui/fields';
import { Input } from '@/ui/input';
import { Panel } from '@/ui/panel';
import { toast } from '@/lib/toast/toast-queue';
import { SlugInput } from './SlugInput';
import { TemplateChoice } from './TemplateChoice';
import { destinations } from '@/lib/destinations';
import { PickerReadFailure } from '@/ui/alert';

const schema = z.object({
  name: z.string().trim().min(1, 'Ingresá el nombre de la tienda').max(80, 'Máximo 80 caracteres'),
  slug: z.string().min(1, 'Ingresá la URL de la tienda').max(63, 'Máximo 63 caracteres').regex(/^[a-z0-9-]+$/, 'Solo letras minúsculas, números y guiones'),
  warehouseId: z.string().min(1, 'Elegí un local'),
  templateId: z.enum(['minimal', 'bold', 'classic', 'boutique', 'fresh']),
});
type Values = z.infer<typeof schema>;

export function CreateStorePage() {
  const shops = useStoreShops();
  const navigate = useNavigate();
  const afterChange = useAfterStoreChange();
  const [busy, setBusy] = useState(false);
  const form = useForm<Values>({ resolver: zodResolver(schema), mode: 'onChange', defaultValues: { name: '', slug: '', warehouseId: '', templateId: 'minimal' } });
  const values = form.watch();
  const free = (shops.data ?? []).filter((shop) => !shop.ecommerceStoreId);
  const ready = values.name.trim() !== '' && values.slug !== '' && values.warehouseId !== '';

  // Held after it succeeded until the stores list has come: a press before it must not create a second store.
  const create = useSingleFlight(async (body: Values) => {
    setBusy(true);
    try {
      await ecommerceApi.create({ name: body.name.trim(), slug: body.slug, templateId: body.templateId as TemplateId, warehouseId: body.warehouseId });
      toast({ title: 'Tienda creada', description: 'Tu nueva tienda fue creada exitosamente', variant: 'success' });
      await afterChange();
      navigate(destinations.miTiendaOnline.href());
    } catch (error) {
      toast({ title: 'Error', description: answerMessage(error, 'Ocurrió un error al crear la tienda'), variant: 'destructive' });
      // A refused creation may be sent again.
      throw error;
    } finally {
      setBusy(false);
    }
  }, { holdAfterSuccess: true });

  return (
    <div className="mx-auto grid max-w-3xl gap-4">
      <div>
        <Breadcrumbs items={[{ name: 'Mi Tienda Online', path: destinations.miTiendaOnline.href() }, { name: 'Crear nueva tienda', path: destinations.miTiendaOnlineCrear.href() }]} />
        <PageHeader title="Crear nueva tienda" />
      </div>
      <form className="grid gap-4" onSubmit={form.handleSubmit((body) => create(body))} noValidate>
        <Panel title="Datos de la tienda">
          <div className="grid gap-4">
            <Input id="new-store-name" label="Nombre de la tienda" required placeholder="Ej: Mi Tienda Centro" helperText="Este nombre se muestra en el encabezado de tu tienda" squared errors={form.formState.errors.name?.message ? [form.formState.errors.name.message] : []} {...form.register('name')} />
            <SlugInput id="new-store-slug" label="URL de la tienda" placeholder="mi-tienda-centro" value={values.slug} onChange={(slug) => form.setValue('slug', slug, { shouldValidate: true })} error={form.formState.errors.slug?.message} />
          </div>
        </Panel>
        <Panel title="Local de venta" description="Los productos, stock y precios de esta tienda se leerán desde este local.">
          {shops.isPending ? (
            <SpinnerBox />
          ) : shops.isError ? (
            <PickerReadFailure read={shops} sentence="No se pudieron cargar los locales." />
          ) : free.length === 0 ? (
            <p className="text-sm text-slate-600">No hay locales disponibles. Todos los locales ya están asignados a otras tiendas.</p>
          ) : (
            <SelectField id="new-store-shop" placeholder="Seleccionar local" options={free.map((shop) => ({ value: shop.id, label: shop.name }))} value={values.warehouseId} onChange={(id) => form.setValue('warehouseId', id, { shouldValidate: true })} />
          )}
        </Panel>
        <Panel title="Template">
          <TemplateChoice value={values.templateId} onChange={(id) => form.setValue('templateId', id)} />
        </Panel>
        <div className="flex justify-end">
          <LoadingButton type="submit" loading={busy} disabled={!ready || busy}>
            Crear tienda
          </LoadingButton>
        </div>
      </form>
    </div>
  );
}
