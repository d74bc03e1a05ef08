// "/precios/plantillas/crear": a new template — name, base cost, its scheme
// of discounts and taxes (the editor works to the cent and names an extra's
// base by its bare stage number) and the two margins.

import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useForm } from 'react-hook-form';
import type { CostScheme } from '@/domain/pricing/price';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { createPriceTemplate } from '@/services/pricing/price-templates';
import { LoadingButton } from '@/ui/button';
import { CurrencyInput } from '@/ui/fields';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { CostSchemeEditor } from '@/features/pricing/editor/CostSchemeEditor';
import { canCreateTemplate, emptyTemplateForm, templateBody, templateFormSchema, type TemplateFormValues } from '../../logic/template-form';
import { OutcomeFace, RuleFormFrame, type Outcome } from '../RuleFormFaces';
import { templatesPath } from './PriceTemplatesPage';
import { failureLine } from '@/lib/errors/failure-sentence';

const schemeInfo =
  'Sabemos que cada negocio es un mundo, y el mundo a veces es económicamente complejo. Por eso, en esta sección puedes agregar los impuestos y descuentos de la plantilla de manera totalmente personalizada. Puedes agregar descuentos sin impuestos, luego aplicar impuestos a ese subtotal, y luego aplicar descuentos sobre el subtotal que arrojó luego de aplicar impuestos. Pero no sólo eso, sino que también puedes agregar descuentos extra sobre algún subtotal de los anteriores, en caso de que así lo hayas coordinado con tus proveedores.';

const texts = {
  title: 'Plantillas de precios',
  path: templatesPath,
  created: 'La plantilla se creó correctamente.',
  edited: 'La plantilla se creó correctamente.',
  backToList: 'Volver a plantillas',
  addAnother: 'Agregar otra plantilla',
};

export function CreatePriceTemplate() {
  const queryClient = useQueryClient();
  const form = useForm<TemplateFormValues>({ resolver: zodResolver(templateFormSchema), defaultValues: emptyTemplateForm });
  const [outcome, setOutcome] = useState<Outcome>({ kind: 'form' });
  const [sending, setSending] = useState(false);
  const values = form.watch();
  const errors = form.formState.errors;
  const extraProblem = Array.isArray(errors.appliedExtraDiscounts) ? errors.appliedExtraDiscounts.find((entry) => entry?.name?.message)?.name?.message : undefined;

  const send = useSingleFlight(async (valid: TemplateFormValues) => {
    setSending(true);
    try {
      await createPriceTemplate(templateBody(valid));
      await queryClient.invalidateQueries({ queryKey: [queryKeys.templates] });
      setOutcome({ kind: 'success' });
    } catch (error) {
      setOutcome({ kind: 'failure', message: failureLine(`Hubo un error al crear la plantilla`, getErrorMessage(errorCodeOf(error))) });
    } finally {
      setSending(false);
    }
  });
  const submit = form.handleSubmit((valid) => send(valid));

  const scheme: CostScheme = { baseCost: values.baseCost, appliedDiscounts: values.appliedDiscounts, appliedTaxes: values.appliedTaxes, appliedExtraDiscounts: values.appliedExtraDiscounts };
  const changeScheme = (next: CostScheme) => {
    form.setValue('appliedDiscounts', next.appliedDiscounts);
    form.setValue('appliedTaxes', next.appliedTaxes);
    form.setValue('appliedExtraDiscounts', next.appliedExtraDiscounts, { shouldValidate: form.formState.isSubmitted });
  };
  const message = (name: 'name' | 'baseCost' | 'profitMargin' | 'wholesalerProfitMargin') => (errors[name]?.message ? [errors[name].message] : []);

  return (
    <RuleFormFrame texts={texts} title="Crear plantilla" path={`${templatesPath}/crear`}>
      {outcome.kind !== 'form' ? (
        <OutcomeFace
          outcome={outcome}
          editing={false}
          texts={texts}
          onAnother={() => {
            form.reset(emptyTemplateForm);
            setOutcome({ kind: 'form' });
          }}
          onRetry={() => setOutcome({ kind: 'form' })}
        />
      ) : (
        <form onSubmit={submit} className="grid gap-4" noValidate>
          <FormSection compact title="Información general">
            <Input id="template-name" label="Nombre" placeholder="Nombre de la plantilla" squared {...form.register('name')} errors={message('name')} />
          </FormSection>
          <FormSection compact title="Costo base">
            <CurrencyInput
              id="template-base-cost"
              label="Costo base"
              placeholder="Ingrese el costo base..."
              helperText="Utilice una coma (,) para separar los decimales"
              decimalsLimit={2}
              squared
              value={values.baseCost === '0' ? '' : values.baseCost}
              onValueChange={(text) => form.setValue('baseCost', text.trim() === '' ? '0' : text, { shouldValidate: form.formState.isSubmitted })}
              errors={message('baseCost')}
            />
          </FormSection>
          <FormSection compact title="Impuestos y descuentos" hint={schemeInfo}>
            <CostSchemeEditor value={scheme} onChange={changeScheme} rounded bareBaseStageNames />
            {extraProblem && <p className="text-sm text-red-600">{extraProblem}</p>}
          </FormSection>
          <div className="grid gap-4 md:grid-cols-2">
            <FormSection compact title="Porcentaje de ganancia minorista">
              <Input id="template-margin" label="Porcentaje de ganancia (%)" placeholder="Porcentaje de ganancia" inputMode="decimal" squared {...form.register('profitMargin')} errors={message('profitMargin')} />
            </FormSection>
            <FormSection compact title="Porcentaje de ganancia mayorista">
              <Input id="template-wholesale-margin" label="Porcentaje de ganancia mayorista (%)" placeholder="Porcentaje de ganancia mayorista" inputMode="decimal" squared {...form.register('wholesalerProfitMargin')} errors={message('wholesalerProfitMargin')} />
            </FormSection>
          </div>
          <div className="flex justify-end">
            <LoadingButton type="submit" loading={sending} disabled={!canCreateTemplate(values) || sending}>
              Crear plantilla
            </LoadingButton>
          </div>
        </form>
      )}
    </RuleFormFrame>
  );
}
