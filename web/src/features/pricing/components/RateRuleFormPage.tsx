// "Crear/Editar lista minorista" and "Crear/Editar plan minorista": name,
// visibility, type and rate, the clients (and a plan's products). In a plan's
// edit screen the pickers save at once, only the newly chosen ids; the form
// itself saves name, visibility, type and rate.

import { useQueryClient } from '@tanstack/react-query';
import { useState, type FormEvent, type ReactNode } from 'react';
import { Navigate, useNavigate, useParams } from 'react-router';
import type { PlanType } from '@/domain/sales/order-lines';
import type { RetailList, RetailPlan } from '@/domain/sales/pricing-records';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { parsePercent } from '@/lib/format/percent';
import { queryKeys } from '@/lib/query-keys';
import { emptyProductFilters } from '@/services/catalog/product-filters';
import { fullName } from '@/services/people/buyer';
import { addPlanBuyers, addPlanProducts, createRetailList, createRetailPlan, updateRetailList, updateRetailPlan } from '@/services/pricing/pricing-calls';
import { useRetailLists, useRetailPlans } from '@/services/pricing/pricing-reads';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { ProductPicker } from '@/ui/pickers/catalog-pickers';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { Switch } from '@/ui/switch';
import { toast } from '@/ui/toast/use-toast';
import { emptyRateRuleForm, newIds, rateRuleBody, rateRuleProblems, type RateRuleFormValues, type RuleMember } from '../logic/rate-rule-form';
import { planProducts, ruleBuyers } from '../logic/rule-members';
import { ruleTexts, type RuleKind } from '../logic/rule-texts';
import { RuleMembers } from './RuleMembers';
import { usePlanMemberRemoval } from './use-plan-member-removal';

type Outcome = { kind: 'form' } | { kind: 'success' } | { kind: 'failure'; message: string };
type Rule = RetailList | RetailPlan;


/** The chosen clients or products, and the button that opens their picker. */
function MembersSection({ title, noun, members, busyId, error, onRemove, onAdd }: { title: string; noun: [chosen: string, none: string, addFirst: string, addMore: string]; members: RuleMember[]; busyId: string | null; error?: string; onRemove?: (member: RuleMember) => void; onAdd: () => void }) {
  return (
    <FormSection title={title}>
      <p className="text-sm font-medium">{noun[0]}:</p>
      {members.length === 0 ? <p className="text-sm text-slate-500">{noun[1]}</p> : <RuleMembers label={noun[0]} members={members} busyId={busyId} onRemove={onRemove} />}
      {error && <p className="text-sm text-red-600">{error}</p>}
      <div>
        <Button type="button" variant="outline" onClick={onAdd}>
          {members.length === 0 ? noun[2] : noun[3]}
        </Button>
      </div>
    </FormSection>
  );
}

function valuesOf(kind: RuleKind, rule: Rule): RateRuleFormValues {
  const rate = parsePercent(rule.rate, 0);
  return {
    name: rule.name,
    isActive: rule.isActive,
    type: rule.type,
    rate: String(rate).replace('.', ','),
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

function RateRuleForm({ kind, rule }: { kind: RuleKind; rule?: Rule }) {
  const texts = ruleTexts[kind];
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [values, setValues] = useState<RateRuleFormValues>(rule ? valuesOf(kind, rule) : emptyRateRuleForm);
  const [tried, setTried] = useState(false);
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>({ kind: 'form' });
  const [picking, setPicking] = useState<'buyers' | 'products' | null>(null);
  const editingPlan = kind === 'plan' && rule ? rule.id : null;
  const problems = rateRuleProblems(values, { needsProducts: kind === 'plan' });
  const shown = tried ? problems : {};
  const set = (patch: Partial<RateRuleFormValues>) => setValues((current) => ({ ...current, ...patch }));
  const refresh = () => queryClient.invalidateQueries({ queryKey: [kind === 'list' ? queryKeys.listas : queryKeys.planes] });
  const buyerRemoval = usePlanMemberRemoval(editingPlan ?? '', 'buyer', (gone) => setValues((current) => ({ ...current, buyers: current.buyers.filter((entry) => entry.id !== gone.id) })));
  const productRemoval = usePlanMemberRemoval(editingPlan ?? '', 'product', (gone) => setValues((current) => ({ ...current, products: current.products.filter((entry) => entry.id !== gone.id) })));

  const addMembers = async (what: 'buyers' | 'products', picked: RuleMember[]) => {
    const fresh = picked.filter((entry) => newIds(values[what], [entry]).length > 0);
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

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setTried(true);
    if (busy || Object.keys(problems).length > 0) return;
    setBusy(true);
    try {
      const body = rateRuleBody(values);
      const buyers = values.buyers.map((entry) => entry.id);
      if (kind === 'list') await (rule ? updateRetailList(rule.id, { ...body, buyers }) : createRetailList({ ...body, buyers }));
      else await (rule ? updateRetailPlan(rule.id, body) : createRetailPlan({ ...body, buyers, products: values.products.map((entry) => entry.id) }));
      await refresh();
      setOutcome({ kind: 'success' });
    } catch (error) {
      setOutcome({ kind: 'failure', message: `${rule ? texts.editFailure : texts.createFailure}: ${getErrorMessage(errorCodeOf(error))}. Por favor, intente nuevamente` });
    } finally {
      setBusy(false);
    }
  };

  if (outcome.kind === 'success') {
    return rule ? (
      <SuccessFace message={texts.edited}>
        <Button onClick={() => navigate(texts.path)}>{texts.backToList}</Button>
      </SuccessFace>
    ) : (
      <SuccessFace message={texts.created}>
        <Button variant="outline" onClick={() => navigate(texts.path)}>
          {texts.backToList}
        </Button>
        <Button
          onClick={() => {
            setValues(emptyRateRuleForm);
            setTried(false);
            setOutcome({ kind: 'form' });
          }}
        >
          {texts.addAnother}
        </Button>
      </SuccessFace>
    );
  }
  if (outcome.kind === 'failure') return <ErrorFace message={outcome.message} onRetry={() => setOutcome({ kind: 'form' })} />;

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
      <FormSection title="Información general">
        <Input id="rule-name" label="Nombre" required squared placeholder={texts.namePlaceholder} value={values.name} onChange={(event) => set({ name: event.target.value })} errors={shown.name ? [shown.name] : []} />
      </FormSection>
      <FormSection title={texts.visibility}>
        <label className="flex items-center gap-3 text-sm">
          <Switch checked={values.isActive} onCheckedChange={(isActive) => set({ isActive })} aria-label={texts.visibility} />
          <span>
            {texts.stateLead} <strong>{texts.stateWord(values.isActive)}</strong>
          </span>
        </label>
      </FormSection>
      <FormSection title="Tipo y valor">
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
      <div className="flex justify-end">
        <LoadingButton type="submit" loading={busy}>
          {rule ? texts.editTitle : texts.createTitle}
        </LoadingButton>
      </div>
      <BuyerPicker
        open={picking === 'buyers'}
        onOpenChange={(open) => setPicking(open ? 'buyers' : null)}
        held={values.buyers}
        buyerType={kind === 'plan' ? 'retail' : undefined}
        onApply={(buyers) => addMembers('buyers', buyers.map((buyer) => ({ id: buyer.id, name: fullName(buyer), image: buyer.avatar ?? null })))}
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

function RuleFrame({ kind, title, path, children }: { kind: RuleKind; title: string; path: string; children: ReactNode }) {
  const texts = ruleTexts[kind];
  return (
    <div className="mx-auto grid max-w-4xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: texts.title, path: texts.path }, { name: title, path }]} />
      <PageHeader title={title} />
      {children}
    </div>
  );
}

function CreateRule({ kind }: { kind: RuleKind }) {
  const texts = ruleTexts[kind];
  return (
    <RuleFrame kind={kind} title={texts.createTitle} path={`${texts.path}/crear`}>
      <RateRuleForm kind={kind} />
    </RuleFrame>
  );
}

function EditRule({ kind }: { kind: RuleKind }) {
  const texts = ruleTexts[kind];
  const { id = '' } = useParams();
  const lists = useRetailLists({ hasPagination: false, enabled: kind === 'list' });
  const plans = useRetailPlans({ enabled: kind === 'plan' });
  const read = kind === 'list' ? lists : plans;
  const rule = (read.items as Rule[]).find((entry) => entry.id === id);
  let body;
  if (read.query.isError) body = <MessageAlert message={texts.readFailure} />;
  else if (read.query.isLoading) body = <SpinnerBox />;
  else if (!rule) return <Navigate to={texts.path} replace />;
  else body = <RateRuleForm key={rule.id} kind={kind} rule={rule} />;
  return (
    <RuleFrame kind={kind} title={texts.editTitle} path={`${texts.path}/editar/${encodeURIComponent(id)}`}>
      {body}
    </RuleFrame>
  );
}

export const CreateRetailList = () => <CreateRule kind="list" />;
export const EditRetailList = () => <EditRule kind="list" />;
export const CreateRetailPlan = () => <CreateRule kind="plan" />;
export const EditRetailPlan = () => <EditRule kind="plan" />;
