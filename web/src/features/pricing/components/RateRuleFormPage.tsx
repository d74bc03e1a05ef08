// "Crear/Editar lista minorista" and "Crear/Editar plan minorista": name,
// visibility, type and rate, the clients (and a plan's products). In a plan's
// edit screen the pickers save at once, only the newly chosen ids; the form
// itself saves name, visibility, type and rate.

import { fieldNumberText } from '@/lib/format/numbers';
import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import type { PlanType } from '@/domain/sales/order-lines';
import type { RetailList, RetailPlan } from '@/domain/sales/pricing-records';
import { parsePercent } from '@/lib/format/percent';
import { queryKeys } from '@/lib/query-keys';
import { emptyProductFilters } from '@/services/catalog/product-filters';
import { addPlanBuyers, addPlanProducts, createRetailList, createRetailPlan, updateRetailList, updateRetailPlan } from '@/services/pricing/pricing-calls';
import { useRetailLists, useRetailPlans } from '@/services/pricing/pricing-reads';
import { cn } from '@/ui/cn';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { ProductPicker } from '@/ui/pickers/catalog-pickers';
import { StateSwitch } from '@/ui/switch';
import { toast } from '@/lib/toast/toast-queue';
import { emptyRateRuleForm, notHeld, rateRuleBody, rateRuleProblems, type RateRuleFormValues, type RuleMember } from '../logic/rate-rule-form';
import { pickedBuyer, planProducts, ruleBuyers } from '../logic/rule-members';
import { ruleTexts, type RuleKind } from '../logic/rule-texts';
import { MembersSection } from './MembersSection';
import { OutcomeFace, RuleEditPage, RuleFormFrame, SubmitRow } from './RuleFormFaces';
import { useRuleForm } from './use-rule-form';
import { usePlanMemberRemoval } from './use-plan-member-removal';
import { textOf } from '@/lib/format/text';

type Rule = RetailList | RetailPlan;

function valuesOf(kind: RuleKind, rule: Rule): RateRuleFormValues {
  const rate = parsePercent(rule.rate, 0);
  return {
    name: textOf(rule.name),
    isActive: rule.isActive,
    type: rule.type,
    rate: fieldNumberText(rate),
    buyers: ruleBuyers(rule),
    products: kind === 'plan' ? planProducts(rule as RetailPlan) : [],
  };
}

/** Adds the picked members to a plan being edited, at once. */
async function savePicked(planId: string, what: 'buyer' | 'product', ids: string[]): Promise<boolean> {
  if (ids.length === 0) return true;
  try {
    if (what === 'buyer') await addPlanBuyers(planId, ids);
    else await addPlanProducts(planId, ids);
    toast(what === 'buyer' ? { title: 'Clientes agregados', description: 'Los clientes fueron agregados a la lista correctamente.', variant: 'success' } : { title: 'Productos agregados', description: 'Los productos fueron agregados a la lista correctamente.', variant: 'success' });
    return true;
  } catch {
    toast({ title: 'Error', description: what === 'buyer' ? 'Ocurrió un error al agregar los clientes a la lista.' : 'Ocurrió un error al agregar los productos a la lista.', variant: 'destructive' });
    return false;
  }
}

async function saveRule(kind: RuleKind, rule: Rule | undefined, values: RateRuleFormValues) {
  const body = rateRuleBody(values);
  const buyers = values.buyers.map((entry) => entry.id);
  if (kind === 'list') return rule ? updateRetailList(rule.id, { ...body, buyers }) : createRetailList({ ...body, buyers });
  return rule ? updateRetailPlan(rule.id, body) : createRetailPlan({ ...body, buyers, products: values.products.map((entry) => entry.id) });
}

function RateRuleForm({ kind, rule }: { kind: RuleKind; rule?: Rule }) {
  const texts = ruleTexts[kind];
  const queryClient = useQueryClient();
  const queryKey = kind === 'list' ? queryKeys.listas : queryKeys.planes;
  const form = useRuleForm({
    initial: rule ? valuesOf(kind, rule) : emptyRateRuleForm,
    empty: emptyRateRuleForm,
    problemsOf: (values: RateRuleFormValues) => rateRuleProblems(values, { needsProducts: kind === 'plan' }),
    save: (values: RateRuleFormValues) => saveRule(kind, rule, values),
    queryKey,
    failureLead: rule ? texts.editFailure : texts.createFailure,
  });
  const { values, setValues, set, shown, busy, submit } = form;
  const [picking, setPicking] = useState<'buyers' | 'products' | null>(null);
  const editingPlan = kind === 'plan' && rule ? rule.id : null;
  const refresh = () => queryClient.invalidateQueries({ queryKey: [queryKey] });
  const buyerRemoval = usePlanMemberRemoval(editingPlan ?? '', 'buyer', (gone) => setValues((current) => ({ ...current, buyers: current.buyers.filter((entry) => entry.id !== gone.id) })));
  const productRemoval = usePlanMemberRemoval(editingPlan ?? '', 'product', (gone) => setValues((current) => ({ ...current, products: current.products.filter((entry) => entry.id !== gone.id) })));

  const addMembers = async (what: 'buyers' | 'products', picked: RuleMember[]) => {
    const fresh = notHeld(values[what], picked);
    if (editingPlan) {
      const saved = await savePicked(editingPlan, what === 'buyers' ? 'buyer' : 'product', fresh.map((entry) => entry.id));
      if (!saved) return false;
      await refresh();
    }
    setValues((current) => ({ ...current, [what]: [...current[what], ...fresh] }));
    setPicking(null);
    return true;
  };
  /** Outside a plan's edit screen a member leaves the form only. */
  const removeMember = (what: 'buyers' | 'products') => (member: RuleMember) => {
    if (editingPlan) return void (what === 'buyers' ? buyerRemoval : productRemoval).remove(member);
    setValues((current) => ({ ...current, [what]: current[what].filter((entry) => entry.id !== member.id) }));
  };
  const removable = (what: 'buyers' | 'products') => !editingPlan || values[what].length > 1;

  if (form.outcome.kind !== 'form') return <OutcomeFace outcome={form.outcome} editing={Boolean(rule)} texts={texts} onAnother={form.another} onRetry={form.retry} />;

  const typeOption = (type: PlanType, label: string) => (
    <button
      type="button"
      role="radio"
      aria-checked={values.type === type}
      onClick={() => set({ type })}
      className={cn('rounded-lg border px-4 py-2 text-sm font-medium', values.type === type ? 'border-sky-500 bg-sky-50 text-sky-800 dark:bg-sky-950 dark:text-sky-200' : 'border-slate-200 dark:border-slate-700')}
    >
      {label}
    </button>
  );

  return (
    <form onSubmit={submit} noValidate className="grid gap-5">
      <FormSection compact title="Información general">
        <Input id="rule-name" label="Nombre" required squared placeholder={texts.namePlaceholder} value={values.name} onChange={(event) => set({ name: event.target.value })} errors={shown.name ? [shown.name] : []} />
      </FormSection>
      <FormSection compact title={texts.visibility}>
        <StateSwitch label={texts.visibility} lead={texts.stateLead} word={texts.stateWord(values.isActive)} checked={values.isActive} onCheckedChange={(isActive) => set({ isActive })} />
      </FormSection>
      <FormSection compact title="Tipo y valor">
        <div className="grid items-start gap-4 sm:grid-cols-2">
          <div className="grid gap-2">
            <span className="text-sm font-medium text-slate-700 dark:text-slate-300">{texts.typeLabel}</span>
            <div role="radiogroup" aria-label={texts.typeLabel} className="flex gap-2">
              {typeOption('increment', 'Incremento')}
              {typeOption('discount', 'Descuento')}
            </div>
          </div>
          <Input
            id="rule-rate"
            label={values.type === 'increment' ? 'Porcentaje del incremento' : 'Porcentaje del descuento'}
            required
            squared
            inputMode="decimal"
            endAdornment="%"
            value={values.rate}
            onChange={(event) => set({ rate: event.target.value })}
            errors={shown.rate ? [shown.rate] : []}
          />
        </div>
      </FormSection>
      <MembersSection
        title="Seleccionar clientes"
        noun={['Clientes seleccionados', 'No hay clientes seleccionados', 'Agregar clientes', 'Agregar otro cliente']}
        members={values.buyers}
        busyId={buyerRemoval.busyId}
        error={shown.buyers}
        onRemove={removable('buyers') ? removeMember('buyers') : undefined}
        onAdd={() => setPicking('buyers')}
      />
      {kind === 'plan' && (
        <MembersSection
          title="Seleccionar productos"
          noun={['Productos seleccionados', 'No hay productos seleccionados', 'Agregar productos', 'Agregar otro producto']}
          members={values.products}
          busyId={productRemoval.busyId}
          error={shown.products}
          onRemove={removable('products') ? removeMember('products') : undefined}
          onAdd={() => setPicking('products')}
        />
      )}
      <SubmitRow busy={busy}>{rule ? texts.editTitle : texts.createTitle}</SubmitRow>
      <BuyerPicker
        open={picking === 'buyers'}
        onOpenChange={(open) => setPicking(open ? 'buyers' : null)}
        held={values.buyers}
        buyerType={kind === 'plan' ? 'retail' : undefined}
        onApply={(buyers) => addMembers('buyers', buyers.map(pickedBuyer))}
      />
      {kind === 'plan' && (
        <ProductPicker
          open={picking === 'products'}
          onOpenChange={(open) => setPicking(open ? 'products' : null)}
          filters={emptyProductFilters}
          onApply={(picked) => addMembers('products', picked.map(({ item }) => ({ id: item.id, name: item.title || 'Producto sin nombre', image: null })))}
        />
      )}
    </form>
  );
}

function CreateRule({ kind }: { kind: RuleKind }) {
  const texts = ruleTexts[kind];
  return (
    <RuleFormFrame texts={texts} title={texts.createTitle} path={`${texts.path}/crear`}>
      <RateRuleForm kind={kind} />
    </RuleFormFrame>
  );
}

function EditRule({ kind }: { kind: RuleKind }) {
  const texts = ruleTexts[kind];
  const lists = useRetailLists({ hasPagination: false, enabled: kind === 'list' });
  const plans = useRetailPlans({ enabled: kind === 'plan' });
  const read = kind === 'list' ? lists : plans;
  return <RuleEditPage<Rule> texts={texts} title={texts.editTitle} read={read as { query: typeof read.query; items: Rule[] }} form={(rule) => <RateRuleForm key={rule.id} kind={kind} rule={rule} />} />;
}

export const CreateRetailList = () => <CreateRule kind="list" />;
export const EditRetailList = () => <EditRule kind="list" />;
export const CreateRetailPlan = () => <CreateRule kind="plan" />;
export const EditRetailPlan = () => <EditRule kind="plan" />;
