// The first store of a business: its name, address and template, switched on
// with "Activar Mi Tienda Online".

import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { Eye, Rocket } from 'lucide-react';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import { z } from 'zod';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { answerMessage, ecommerceApi, ecommerceKeys, useEcommerceConfig } from '@/services/ecommerce/ecommerce-api';
import { useBusinessId } from '@/services/session/auth-store';
import type { TemplateId } from '@/services/ecommerce/store-types';
import { LoadingButton, Button } from '@/ui/button';
import { PageHeader } from '@/ui/dialogs';
import { Input } from '@/ui/input';
import { Panel } from '@/ui/panel';
import { toast } from '@/lib/toast/toast-queue';
import { activationBody, cleanSlug } from '../logic/slug';
import { TemplatePreviewSheet } from '../preview/PreviewSheets';
import { SlugInput } from './SlugInput';
import { TemplateChoice } from './TemplateChoice';

const schema = z.object({
  name: z.string().max(80, 'Máximo 80 caracteres'),
  slug: z.string().max(63, 'Máximo 63 caracteres').regex(/^[a-z0-9-]*$/, 'Solo letras minúsculas, números y guiones'),
  templateId: z.enum(['minimal', 'bold', 'classic', 'boutique', 'fresh']),
});
type Values = z.infer<typeof schema>;

export function ActivationForm() {
  const config = useEcommerceConfig();
  const queryClient = useQueryClient();
  const businessId = useBusinessId();
  const [previewOpen, setPreviewOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const form = useForm<Values>({ resolver: zodResolver(schema), defaultValues: { name: '', slug: '', templateId: 'minimal' } });
  const templateId = form.watch('templateId');
  const businessSlug = config.data?.slug ?? null;

  const activate = useSingleFlight(async (values: Values) => {
    setBusy(true);
    try {
      await ecommerceApi.activate(activationBody(values.name, values.slug, values.templateId as TemplateId, businessSlug));
      toast({ title: 'Tienda activada', description: 'Tu tienda online fue creada exitosamente', variant: 'success' });
      await Promise.all([
        queryClient.invalidateQueries({ queryKey: ecommerceKeys.stores(businessId) }),
        queryClient.invalidateQueries({ queryKey: ecommerceKeys.config(businessId) }),
      ]);
    } catch (error) {
      toast({ title: 'Error', description: answerMessage(error, 'Error al activar la tienda'), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  });

  return (
    <div className="mx-auto grid max-w-3xl gap-4">
      <PageHeader title="Mi Tienda Online" subtitle="Creá tu tienda online y empezá a vender por internet con los productos, el stock y los precios de tu negocio." />
      <form className="grid gap-4" onSubmit={form.handleSubmit((values) => activate(values))} noValidate>
        <Panel title="Tu tienda">
          <div className="grid gap-4">
            <Input id="store-name" label="Nombre de tu tienda" placeholder="Ej: Mi Tienda Online" helperText="Se muestra en el encabezado de tu tienda. Dejalo vacío para usar la URL." errors={form.formState.errors.name?.message ? [form.formState.errors.name.message] : []} squared {...form.register('name')} />
            <SlugInput
              id="store-slug"
              label="URL de tu tienda"
              placeholder={businessSlug || 'mi-tienda'}
              value={form.watch('slug')}
              onChange={(slug) => form.setValue('slug', cleanSlug(slug), { shouldValidate: true })}
              note="Dejalo vacío para usar el nombre de tu negocio."
              error={form.formState.errors.slug?.message}
            />
          </div>
        </Panel>
        <Panel title="Elegí un template" actions={<Button type="button" variant="outline" size="sm" onClick={() => setPreviewOpen(true)}><Eye className="mr-1 h-4 w-4" /> Ver preview</Button>}>
          <TemplateChoice value={templateId} onChange={(id) => form.setValue('templateId', id)} />
        </Panel>
        <div className="flex justify-end">
          <LoadingButton type="submit" loading={busy} disabled={busy}>
            <Rocket className="mr-1 h-4 w-4" /> Activar Mi Tienda Online
          </LoadingButton>
        </div>
      </form>
      <TemplatePreviewSheet open={previewOpen} onOpenChange={setPreviewOpen} templateId={templateId} />
    </div>
  );
}
