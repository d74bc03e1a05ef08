// "Crear aumento de precios": choose variants and the change, look at the new
// prices, then save the increase as a draft to publish later.

import { zodResolver } from '@hookform/resolvers/zod';
import { useQueryClient } from '@tanstack/react-query';
import { useMemo, useState } from 'react';
import { useForm, useWatch } from 'react-hook-form';
import { z } from 'zod';
import { counted } from '@/domain/b2b/import-conflicts';
import { draftBody, increaseItems, increaseValue, previewRefusal, scheduledDayText, scheduledInstant, type ChangeType, type IncreaseVariant } from '@/domain/b2b/price-increase';
import { codeText } from '@/lib/errors/error-text';
import { localDayText } from '@/lib/format/dates';
import { formatMoney } from '@/lib/format/money';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { activeVariants, useBigSupplierProducts } from '@/services/big-suppliers/big-supplier-products';
import { createPriceIncrease } from '@/services/big-suppliers/seller-price-updates';
import { variantLabel } from '@/services/catalog/catalog-text';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Checkbox, Textarea } from '@/ui/fields';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { DateField } from '@/ui/form-pieces/DateField';
import { Sheet } from '@/ui/sheet';
import { toast } from '@/lib/toast/toast-queue';
import { WindowedRows } from '@/ui/windowed/WindowedRows';
import { changeNote, changeText, priceTone } from './increase-view';

type ChoosableVariant = IncreaseVariant & { title: string; combination: string };

const schema = z.object({
  name: z.string(),
  description: z.string(),
  changeType: z.enum(['percentage', 'fixed']),
  value: z.string(),
  // The date field offers no earlier day; a typed one is refused too.
  day: z.string().refine((day) => day === '' || (scheduledInstant(day) !== undefined && day >= localDayText(new Date())), 'Elegí hoy o un día posterior'),
});
type DraftValues = z.infer<typeof schema>;

const blank = { name: '', description: '', value: '', day: '' };

export function CreateIncreaseDrawer({ open, onOpenChange, bigSupplierId, onCreated }: { open: boolean; onOpenChange: (open: boolean) => void; bigSupplierId: string | null | undefined; onCreated: () => void }) {
  const queryClient = useQueryClient();
  const form = useForm<DraftValues>({ resolver: zodResolver(schema), defaultValues: { ...blank, changeType: 'percentage' } });
  const values = useWatch({ control: form.control }) as DraftValues;
  const [step, setStep] = useState<'config' | 'preview'>('config');
  const [chosen, setChosen] = useState<ReadonlySet<string>>(new Set());
  const [saving, setSaving] = useState(false);
  const products = useBigSupplierProducts({ bigSupplierId, hasPagination: false, enabled: open, uniqueQuery: ['increase-drawer'] });
  const variants = useMemo<ChoosableVariant[]>(
    () => products.items.flatMap((product) => activeVariants(product).map((variant) => ({ id: variant.id, productId: product.id, baseCost: variant.baseCost, wholesalePrice: variant.wholesalePrice, title: product.title, combination: variantLabel(variant.combinationString) }))),
    [products.items],
  );
  const value = increaseValue(values.value ?? '');
  const changeType: ChangeType = values.changeType ?? 'percentage';
  const items = increaseItems(
    variants.filter((variant) => chosen.has(variant.id)),
    changeType,
    value,
  );
  const refusal = previewRefusal(items, value);
  const note = changeNote(changeType, value);

  // Closing forgets what was chosen and typed; the kind of change stays.
  const close = () => {
    if (saving) return;
    form.reset({ ...blank, changeType: form.getValues('changeType') });
    setChosen(new Set());
    setStep('config');
    onOpenChange(false);
  };

  const create = useSingleFlight(async () => {
    setSaving(true);
    try {
      await createPriceIncrease(draftBody(form.getValues(), items));
      toast({ title: 'Aumento creado', description: 'El borrador fue creado. Revisalo y publicalo cuando estés listo.', variant: 'success' });
      void queryClient.invalidateQueries({ queryKey: [queryKeys.priceUpdates] });
    } catch (error) {
      toast({ title: 'Error', description: 'Ocurrió un error al crear el aumento', variant: 'destructive' });
      throw error;
    } finally {
      setSaving(false);
    }
    form.reset({ ...blank, changeType: form.getValues('changeType') });
    setChosen(new Set());
    setStep('config');
    onCreated();
  });

  const toggle = (id: string) =>
    setChosen((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const allChosen = variants.length > 0 && variants.every((variant) => chosen.has(variant.id));
  const byId = useMemo(() => new Map(variants.map((variant) => [variant.id, variant])), [variants]);

  return (
    <Sheet open={open} onOpenChange={(next) => (next ? onOpenChange(true) : close())} side="right" title="Crear aumento de precios" className="w-[min(44rem,100vw)]">
      <div className="border-b border-slate-200 px-6 py-4 dark:border-slate-800">
        <h2 className="text-lg font-semibold">Crear aumento de precios</h2>
        <p className="text-sm text-slate-500">{step === 'config' ? 'Seleccioná las variantes y definí el tipo de aumento.' : 'Revisá los nuevos precios antes de crear el borrador.'}</p>
      </div>
      {step === 'config' ? (
        <form
          className="flex min-h-0 flex-1 flex-col"
          noValidate
          onSubmit={form.handleSubmit(() => {
            if (!refusal) setStep('preview');
          })}
        >
          <div className="grid min-h-0 flex-1 content-start gap-4 overflow-y-auto px-6 py-4">
            <Input id="increase-name" label="Nombre (opcional)" squared placeholder="Ej: Aumento marzo 2026" {...form.register('name')} />
            <label className="grid gap-1 text-sm font-medium text-slate-700 dark:text-slate-300" htmlFor="increase-description">
              Descripción (opcional)
              <Textarea id="increase-description" rows={2} placeholder="Ej: Ajuste por inflación de insumos" {...form.register('description')} />
            </label>
            <fieldset className="grid gap-2">
              <legend className="mb-1 text-sm font-medium text-slate-700 dark:text-slate-300">Tipo de aumento</legend>
              <div className="flex flex-wrap gap-4 text-sm">
                <label className="flex items-center gap-2">
                  <input type="radio" value="percentage" {...form.register('changeType')} /> Porcentaje (%)
                </label>
                <label className="flex items-center gap-2">
                  <input type="radio" value="fixed" {...form.register('changeType')} /> Valor fijo ($)
                </label>
              </div>
              <Input id="increase-value" aria-label="Valor del aumento" squared inputMode="decimal" placeholder={changeType === 'percentage' ? 'Ej: 15' : 'Ej: 500'} {...form.register('value')} />
              {note ? <p className="text-xs text-slate-500">{note}</p> : null}
            </fieldset>
            <div className="grid gap-1">
              <label htmlFor="increase-day" className="text-sm font-medium text-slate-700 dark:text-slate-300">
                Fecha de aplicación
              </label>
              <ApplicationDayField value={values.day ?? ''} onChange={(day) => form.setValue('day', day, { shouldValidate: true })} />
              {form.formState.errors.day ? (
                <p className="text-xs text-red-600" role="alert">
                  {form.formState.errors.day.message}
                </p>
              ) : (
                <p className="text-xs text-slate-500">{values.day ? 'Los precios se aplicarán en la fecha indicada.' : 'Dejá vacío para aplicar inmediatamente al publicar.'}</p>
              )}
            </div>
            <div className="grid gap-2">
              <div className="flex flex-wrap items-center justify-between gap-2">
                <span className="text-sm font-medium text-slate-700 dark:text-slate-300">Seleccionar variantes</span>
                {variants.length > 0 ? (
                  <Button type="button" size="sm" variant="outline" onClick={() => setChosen(allChosen ? new Set() : new Set(variants.map((variant) => variant.id)))}>
                    {allChosen ? 'Deseleccionar todo' : `Seleccionar todo (${variants.length})`}
                  </Button>
                ) : null}
              </div>
              <p className="text-xs text-slate-500" data-testid="increase-chosen-count">{`${counted(chosen.size, 'variante')} ${chosen.size === 1 ? 'seleccionada' : 'seleccionadas'}`}</p>
              {products.query.isPending ? (
                <SpinnerBox />
              ) : products.query.isError ? (
                <MessageAlert title="Ocurrió un error al traer los productos." message={codeText(products.query.error)} onRetry={() => void products.query.refetch()} retrying={products.query.isFetching} />
              ) : variants.length === 0 ? (
                <p className="rounded-md border border-slate-200 p-4 text-center text-sm text-slate-500 dark:border-slate-800">No hay variantes publicadas</p>
              ) : (
                // A big supplier's catalogue: only the variants in view are drawn.
                <WindowedRows
                  scroll="page"
                  className="divide-y divide-slate-200 rounded-md border border-slate-200 dark:divide-slate-800 dark:border-slate-800"
                  items={variants}
                  keyOf={(variant) => variant.id}
                  estimate={53}
                  renderRow={(variant) => (
                    <li>
                      <label className="flex cursor-pointer items-center gap-3 px-3 py-2 text-sm hover:bg-slate-50 dark:hover:bg-slate-900">
                        <Checkbox checked={chosen.has(variant.id)} onCheckedChange={() => toggle(variant.id)} aria-label={`Elegir ${variant.title} ${variant.combination}`} />
                        <span className="grid flex-1">
                          <span className="font-medium">{variant.title}</span>
                          <span className="text-xs text-slate-500">{variant.combination}</span>
                        </span>
                        <span className="grid text-right text-xs text-slate-500">
                          <span>Costo: {formatMoney(variant.baseCost ?? 0)}</span>
                          <span>Mayorista: {formatMoney(variant.wholesalePrice ?? 0)}</span>
                        </span>
                      </label>
                    </li>
                  )}
                />
              )}
            </div>
          </div>
          <div className="flex flex-wrap items-center justify-end gap-2 border-t border-slate-200 px-6 py-3 dark:border-slate-800">
            {refusal && chosen.size > 0 && value !== 0 ? <span className="mr-auto text-xs text-red-600">{refusal}</span> : null}
            <Button type="button" variant="outline" onClick={close}>
              Cancelar
            </Button>
            <Button type="submit" disabled={refusal !== null}>
              Previsualizar
            </Button>
          </div>
        </form>
      ) : (
        <div className="flex min-h-0 flex-1 flex-col">
          <div className="grid min-h-0 flex-1 content-start gap-3 overflow-y-auto px-6 py-4 text-sm">
            <dl className="grid gap-1">
              {values.name?.trim() ? <PreviewLine label="Nombre:" value={values.name.trim()} /> : null}
              <PreviewLine label="Tipo:" value={changeText(changeType, value)} />
              <PreviewLine label="Aplicación:" value={values.day ? scheduledDayText(scheduledInstant(values.day) ?? '') : 'Inmediato al publicar'} />
            </dl>
            <table className="w-full text-left" data-testid="increase-preview">
              <thead className="text-xs text-slate-500">
                <tr>
                  <th className="py-1 font-medium">Variante</th>
                  <th className="py-1 text-right font-medium">Costo ant.</th>
                  <th className="py-1 text-right font-medium">Nuevo costo</th>
                  <th className="py-1 text-right font-medium">Mayor. ant.</th>
                  <th className="py-1 text-right font-medium">Nuevo mayor.</th>
                </tr>
              </thead>
              <WindowedRows
                as="tbody"
                scroll="page"
                className="divide-y divide-slate-200 dark:divide-slate-800"
                items={items}
                keyOf={(item) => item.variantId}
                estimate={49}
                renderRow={(item) => (
                  <tr>
                    <td className="py-1.5">
                      <span className="block font-medium">{byId.get(item.variantId)?.title}</span>
                      <span className="text-xs text-slate-500">{byId.get(item.variantId)?.combination}</span>
                    </td>
                    <td className="py-1.5 text-right">{formatMoney(item.previousBaseCost)}</td>
                    <td className={`py-1.5 text-right font-medium ${priceTone(item.previousBaseCost, item.newBaseCost)}`}>{formatMoney(item.newBaseCost)}</td>
                    <td className="py-1.5 text-right">{formatMoney(item.previousWholesalePrice)}</td>
                    <td className={`py-1.5 text-right font-medium ${priceTone(item.previousWholesalePrice, item.newWholesalePrice)}`}>{formatMoney(item.newWholesalePrice)}</td>
                  </tr>
                )}
              />
            </table>
          </div>
          <div className="flex justify-end gap-2 border-t border-slate-200 px-6 py-3 dark:border-slate-800">
            <Button variant="outline" disabled={saving} onClick={() => setStep('config')}>
              Volver
            </Button>
            <LoadingButton loading={saving} onClick={() => void create()}>
              Crear borrador
            </LoadingButton>
          </div>
        </div>
      )}
    </Sheet>
  );
}

function PreviewLine({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex gap-2">
      <dt className="text-slate-500">{label}</dt>
      <dd className="font-medium">{value}</dd>
    </div>
  );
}

/** Empty is "Inmediato (sin programar)"; a chosen day can be taken back. */
function ApplicationDayField({ value, onChange }: { value: string; onChange: (day: string) => void }) {
  return (
    <div className="flex items-start gap-2">
      <div className="flex-1">
        <DateField id="increase-day" placeholder="Fecha de aplicación" min={localDayText(new Date())} value={value} onChange={onChange} hint={value ? undefined : 'Inmediato (sin programar)'} />
      </div>
      {value ? (
        <Button type="button" size="sm" variant="ghost" onClick={() => onChange('')}>
          Quitar fecha
        </Button>
      ) : null}
    </div>
  );
}
