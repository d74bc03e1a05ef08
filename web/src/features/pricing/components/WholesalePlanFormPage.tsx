// "Crear plan mayorista" and "Editar plan mayorista": name, visibility and the
// plan's rate, its wholesale clients, and the variants (per supplier price)
// and brands it covers. The form posts once, with every entry it holds.

import { X } from 'lucide-react';
import { useState } from 'react';
import type { WholesalePlan } from '@/domain/sales/pricing-records';
import { queryKeys } from '@/lib/query-keys';
import { createWholesalePlan, updateWholesalePlan } from '@/services/pricing/pricing-calls';
import { useWholesalePlans } from '@/services/pricing/pricing-reads';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { BrandPicker } from '@/ui/pickers/catalog-pickers';
import { StateSwitch } from '@/ui/switch';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { toast } from '@/lib/toast/toast-queue';
import { notHeld, percentText } from '../logic/rate-rule-form';
import { pickedBuyer } from '../logic/rule-members';
import { emptyWholesalePlanForm, wholesalePlanBody, wholesalePlanProblems, wholesalePlanValues, withoutMember, type WholesaleBrand, type WholesalePlanFormValues } from '../logic/wholesale-plan-form';
import { wholesaleTexts as texts } from '../logic/wholesale-texts';
import { MembersSection } from './MembersSection';
import { OutcomeFace, RuleEditPage, RuleFormFrame, SubmitRow } from './RuleFormFaces';
import { useRuleForm } from './use-rule-form';
import { WholesaleVariantSearch } from './WholesaleVariantSearch';

function RemoveButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" aria-label={label} onClick={onClick} className="rounded-full p-0.5 text-slate-500 hover:bg-slate-200 hover:text-red-600 dark:hover:bg-slate-700">
      <X className="h-3.5 w-3.5" aria-hidden />
    </button>
  );
}

function ChosenBrands({ brands, empty, onRemove }: { brands: WholesaleBrand[]; empty: string; onRemove: (brand: WholesaleBrand) => void }) {
  return (
    <div className="grid gap-2">
      <p className="text-sm font-medium">Marcas seleccionadas:</p>
      {brands.length === 0 ? (
        <p className="text-sm text-slate-500">{empty}</p>
      ) : (
        <ul className="flex flex-wrap gap-2" aria-label="Marcas seleccionadas">
          {brands.map((brand) => (
            <li key={brand.id} className="flex items-center gap-1 rounded-full border border-slate-200 bg-slate-50 px-3 py-1 text-sm dark:border-slate-700 dark:bg-slate-900">
              {brand.name}
              <RemoveButton label={`Quitar ${brand.name}`} onClick={() => onRemove(brand)} />
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

function ChosenVariants({ values, error, onRemove }: { values: WholesalePlanFormValues; error?: string; onRemove: (variantId: string) => void }) {
  return (
    <div className="grid gap-2">
      <p className="text-sm font-medium">Productos seleccionados:</p>
      {values.variants.length === 0 ? (
        <p className="text-sm text-slate-500">No hay productos seleccionados</p>
      ) : (
        <ul className="grid gap-2" aria-label="Productos seleccionados">
          {values.variants.map((group) => (
            <li key={group.variantId} data-testid="chosen-variant" className="grid gap-1 rounded-md border border-slate-200 px-3 py-2 text-sm dark:border-slate-700">
              <div className="flex items-center justify-between gap-2">
                <span className="font-medium">{group.label}</span>
                {!group.stored && <RemoveButton label={`Quitar ${group.label}`} onClick={() => onRemove(group.variantId)} />}
              </div>
              {group.variantRate !== null && <span className="text-slate-600 dark:text-slate-400">Porcentaje sobre la variante: {percentText(group.variantRate)}%</span>}
              <span className="flex flex-wrap gap-2">
                {group.suppliers.map((supplier) => (
                  <Badge key={supplier.supplierId} variant="outline">
                    {supplier.supplierName}: {percentText(supplier.rate)}%
                  </Badge>
                ))}
              </span>
            </li>
          ))}
        </ul>
      )}
      {error && <p className="text-sm text-red-600">{error}</p>}
    </div>
  );
}

function WholesalePlanForm({ plan }: { plan?: WholesalePlan }) {
  const form = useRuleForm({
    initial: plan ? wholesalePlanValues(plan) : emptyWholesalePlanForm,
    empty: emptyWholesalePlanForm,
    problemsOf: wholesalePlanProblems,
    save: (values: WholesalePlanFormValues) => (plan ? updateWholesalePlan(plan.id, wholesalePlanBody(values)) : createWholesalePlan(wholesalePlanBody(values))),
    queryKey: queryKeys.planesMayoristas,
    failureLead: plan ? texts.editFailure : texts.createFailure,
  });
  const { values, set, setValues, shown, busy, submit } = form;
  const [picking, setPicking] = useState<'buyers' | 'brands' | null>(null);

  const remove = (what: 'buyers' | 'variants' | 'brands', id: string) => {
    const result = withoutMember(values, what, id);
    if ('refusal' in result) toast({ title: 'Error', description: result.refusal, variant: 'destructive' });
    else setValues(result.values);
  };

  if (form.outcome.kind !== 'form') return <OutcomeFace outcome={form.outcome} editing={Boolean(plan)} texts={texts} onAnother={form.another} onRetry={form.retry} />;

  return (
    <form onSubmit={submit} noValidate className="grid gap-5">
      <FormSection compact title="Información general">
        <Input id="wholesale-name" label="Nombre" required squared placeholder="Nombre del plan" value={values.name} onChange={(event) => set({ name: event.target.value })} errors={shown.name ? [shown.name] : []} />
      </FormSection>
      <FormSection compact title="Visibilidad del plan">
        <StateSwitch label="Visibilidad del plan" lead="El plan está" word={texts.stateWord(values.isActive)} checked={values.isActive} onCheckedChange={(isActive) => set({ isActive })} />
      </FormSection>
      <FormSection compact title="Porcentaje">
        <div className="max-w-xs">
          <Input id="wholesale-rate" label="Porcentaje del incremento" required squared inputMode="decimal" endAdornment="%" value={values.rate} onChange={(event) => set({ rate: event.target.value })} errors={shown.rate ? [shown.rate] : []} />
        </div>
      </FormSection>
      <MembersSection
        title="Seleccionar clientes"
        hint="Aquí sólo podrás seleccionar clientes mayoristas"
        noun={['Clientes seleccionados', 'No hay clientes seleccionados', 'Agregar clientes', 'Agregar otro cliente']}
        members={values.buyers}
        busyId={null}
        error={shown.buyers}
        onRemove={(member) => remove('buyers', member.id)}
        onAdd={() => setPicking('buyers')}
      />
      <FormSection compact title="Seleccionar productos o marcas">
        <Tabs defaultValue="products">
          <TabsList>
            <TabsTrigger value="products">
              Agregar productos <Badge variant="secondary" className="ml-2">{values.variants.length}</Badge>
            </TabsTrigger>
            <TabsTrigger value="brands">
              Agregar marcas <Badge variant="secondary" className="ml-2">{values.brands.length}</Badge>
            </TabsTrigger>
          </TabsList>
          {/* Kept mounted, so the search and its filters survive a look at the brands. */}
          <TabsContent value="products" forceMount className="data-[state=inactive]:hidden">
            <WholesaleVariantSearch values={values} onChange={setValues} />
          </TabsContent>
          <TabsContent value="brands" className="grid gap-3">
            <ChosenBrands brands={values.brands} empty="No hay marcas seleccionados" onRemove={(brand) => remove('brands', brand.id)} />
            <div>
              <Button type="button" variant="outline" onClick={() => setPicking('brands')}>
                {values.brands.length === 0 ? 'Agregar marcas' : 'Agregar otra marca'}
              </Button>
            </div>
          </TabsContent>
        </Tabs>
        <div className="grid gap-4 border-t border-slate-200 pt-4 dark:border-slate-800">
          <ChosenVariants values={values} error={shown.variants} onRemove={(variantId) => remove('variants', variantId)} />
          <ChosenBrands brands={values.brands} empty="No hay marcas seleccionadas" onRemove={(brand) => remove('brands', brand.id)} />
        </div>
      </FormSection>
      <SubmitRow busy={busy}>{plan ? texts.editTitle : texts.createTitle}</SubmitRow>
      <BuyerPicker
        open={picking === 'buyers'}
        onOpenChange={(open) => setPicking(open ? 'buyers' : null)}
        held={values.buyers}
        buyerType="wholesaler"
        onApply={(buyers) => {
          set({ buyers: [...values.buyers, ...notHeld(values.buyers, buyers).map(pickedBuyer)] });
          setPicking(null);
        }}
      />
      <BrandPicker
        open={picking === 'brands'}
        onOpenChange={(open) => setPicking(open ? 'brands' : null)}
        held={values.brands}
        onApply={(picked) => {
          set({ brands: [...values.brands, ...notHeld(values.brands, picked.map(({ item }) => ({ id: item.id, name: item.name })))] });
          setPicking(null);
        }}
      />
    </form>
  );
}

export function CreateWholesalePlan() {
  return (
    <RuleFormFrame texts={texts} title={texts.createTitle} path={`${texts.path}/crear`}>
      <WholesalePlanForm />
    </RuleFormFrame>
  );
}

export function EditWholesalePlan() {
  const read = useWholesalePlans({ hasPagination: false });
  return <RuleEditPage texts={texts} title={texts.editTitle} read={read} form={(plan) => <WholesalePlanForm key={plan.id} plan={plan} />} />;
}
