// "Crear/Editar cupón" and "Crear/Editar oferta": one form. The submit button
// waits until a kind is chosen and its values are complete and in range, and
// is held while its request runs.

import { useQueryClient } from '@tanstack/react-query';
import { CircleHelp, Plus, X } from 'lucide-react';
import { useState, type FormEvent, type ReactNode } from 'react';
import { Navigate, useNavigate, useParams } from 'react-router';
import { isCartKind, type PromotionKind } from '@/domain/promotions/promotion';
import { promotionKindChoices } from '@/lib/enums';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { queryKeys } from '@/lib/query-keys';
import { variantLabel } from '@/services/catalog/catalog-text';
import { emptyProductFilters } from '@/services/catalog/product-filters';
import { fullName } from '@/services/people/buyer';
import { createPromotion, updatePromotion } from '@/services/promotions/promotion-calls';
import { useCoupons, useOffers, type PromotionKindName } from '@/services/promotions/promotion-reads';
import { Alert } from '@/ui/alert';
import { BulletList } from '@/ui/BulletList';
import { Badge } from '@/ui/badge';
import { Button, LoadingButton } from '@/ui/button';
import { cn } from '@/ui/cn';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { DateField } from '@/ui/form-pieces/DateField';
import { Input } from '@/ui/input';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { VariantPicker } from '@/ui/pickers/catalog-pickers';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { Switch } from '@/ui/switch';
import { Tooltip } from '@/ui/tooltip';
import { clearedValue, kindSections, type ConfigField } from '../logic/kind-sections';
import { chooseKind, emptyPromotionForm, emptyRule, formProblems, formValuesOf, missingValues, promotionBody, readConfiguration, type PromotionFormValues } from '../logic/promotion-form';
import { isKnownKind, promotionTexts, unknownKindText } from '../logic/promotion-texts';

type Outcome = { kind: 'form' } | { kind: 'success' } | { kind: 'failure'; message: string };

const words = {
  coupon: {
    name: 'Nombre del cupón', kind: 'Tipo del cupón', options: 'Opciones del cupón', visibility: 'Visibilidad del cupón', state: 'El cupón está', on: (on: boolean) => (on ? 'activo' : 'inactivo'),
    cartNote: 'Como has elegido un cupón de descuento en el carrito, no es necesario seleccionar productos.',
    created: 'El cupón se creó correctamente.', edited: 'El cupón se editó correctamente.', back: 'Volver a cupones', another: 'Agregar otro cupón',
    createFailure: 'Hubo un error al crear el cupón', editFailure: 'Hubo un error al editar el cupón',
    help: {
      name: 'Aquí debes colocar el nombre del cupón que estás creando para que puedas identificarlo fácilmente.',
      kind: 'Aquí debes elegir qué tipo de descuento aplica el cupón y configurarlo.',
      options: 'Aquí debes elegir a qué clientes y a qué productos se aplica el cupón.',
      visibility: 'Aquí debes colocar si el cupón está activo o no. Si está activo, el cliente podrá usarlo. Si no está activo, el cliente no podrá usarlo. Puedes activar y desactivar los cupones cuando quieras.',
    },
  },
  offer: {
    name: 'Nombre de la oferta', kind: 'Tipo de la oferta', options: 'Opciones de la oferta', visibility: 'Visibilidad de la oferta', state: 'La oferta está', on: (on: boolean) => (on ? 'activa' : 'inactiva'),
    cartNote: 'Como has elegido una oferta de descuento en el carrito, no es necesario seleccionar productos.',
    created: 'La oferta se creó correctamente.', edited: 'La oferta se editó correctamente.', back: 'Volver a ofertas', another: 'Agregar otra oferta',
    createFailure: 'Hubo un error al crear la oferta', editFailure: 'Hubo un error al editar la oferta',
    help: {
      name: 'Aquí debes colocar el nombre de la oferta que estás creando para que puedas identificarla fácilmente.',
      kind: 'Aquí debes elegir qué tipo de descuento aplica la oferta y configurarlo.',
      options: 'Aquí debes seleccionar a qué productos le quieres aplicar la oferta.',
      visibility: 'Aquí debes colocar si la oferta está activa o no. Si está activa, se aplicará sola a las órdenes. Si no está activa, no se aplicará. Puedes activar y desactivar las ofertas cuando quieras.',
    },
  },
} as const;

function Block({ title, help, children }: { title: string; help: string; children: ReactNode }) {
  return (
    <section className="grid gap-3 rounded-lg border border-slate-200 bg-white p-5 edge-raised dark:border-slate-800 dark:bg-slate-950">
      <h2 className="flex items-center gap-2 text-base font-semibold">
        {title}
        <Tooltip content={<span className="block max-w-xs">{help}</span>}>
          <button type="button" aria-label={`Ayuda: ${title}`} className="text-slate-400 hover:text-slate-600">
            <CircleHelp className="h-4 w-4" aria-hidden />
          </button>
        </Tooltip>
      </h2>
      {children}
    </section>
  );
}

function Choice({ chosen, onClick, children }: { chosen: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button type="button" role="radio" aria-checked={chosen} onClick={onClick} className={cn('rounded-lg border px-4 py-2 text-sm font-medium', chosen ? 'border-sky-500 bg-sky-50 text-sky-800 dark:bg-sky-950 dark:text-sky-200' : 'border-slate-200 dark:border-slate-700')}>
      {children}
    </button>
  );
}

function ConfigInput({ field, value, onChange }: { field: { label: string; kind: ConfigField['kind']; placeholder?: string }; value: string; onChange: (text: string) => void }) {
  return (
    <Input
      squared
      label={field.label}
      aria-label={field.label}
      inputMode={field.kind === 'units' ? 'numeric' : 'decimal'}
      kind={field.kind === 'money' ? 'currency' : undefined}
      endAdornment={field.kind === 'percent' ? '%' : undefined}
      helperText={field.kind === 'money' ? 'Utilice una coma (,) para separar los decimales' : undefined}
      placeholder={field.placeholder}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}

function KindSection({ values, onChange }: { values: PromotionFormValues; onChange: (next: PromotionFormValues) => void }) {
  if (values.discountType === '-1') return null;
  const section = kindSections[values.discountType];
  const config = values.configuration ?? {};
  const setConfig = (patch: Partial<NonNullable<PromotionFormValues['configuration']>>) => onChange({ ...values, configuration: { ...config, ...patch } });
  const rules = config.rules ?? [{ ...emptyRule }];
  const lastComplete = readConfiguration(values.discountType, { ...config, refundLimit: '0', rules: rules.slice(-1) }) !== undefined;
  return (
    <div className="grid gap-3 rounded-md bg-slate-50 p-4 dark:bg-slate-900">
      {section.help.map((line) => (
        <p key={line} className="text-sm text-slate-600 dark:text-slate-400">{line}</p>
      ))}
      {section.rules &&
        rules.map((rule, index) => (
          <fieldset key={index} className="grid gap-2 rounded-md border border-slate-200 bg-white p-3 dark:border-slate-700 dark:bg-slate-950">
            <legend className="flex items-center gap-2 px-1 text-sm font-semibold">
              Regla {index + 1}
              {index > 0 && (
                <button type="button" aria-label={`Quitar regla ${index + 1}`} onClick={() => setConfig({ rules: rules.filter((_, at) => at !== index) })} className="text-slate-400 hover:text-red-600">
                  <X className="h-4 w-4" aria-hidden />
                </button>
              )}
            </legend>
            <div className="grid items-start gap-3 sm:grid-cols-2">
              <ConfigInput field={section.rules!.threshold} value={rule.greaterThan} onChange={(text) => setConfig({ rules: rules.map((entry, at) => (at === index ? { ...entry, greaterThan: text } : entry)) })} />
              <ConfigInput field={{ label: 'Porcentaje de descuento sobre el total:', kind: 'percent' }} value={rule.percentDiscount} onChange={(text) => setConfig({ rules: rules.map((entry, at) => (at === index ? { ...entry, percentDiscount: text } : entry)) })} />
            </div>
          </fieldset>
        ))}
      {section.rules && (
        <div>
          <Button type="button" variant="outline" size="sm" disabled={!lastComplete} onClick={() => setConfig({ rules: [...rules, { ...emptyRule }] })}>
            <Plus className="h-4 w-4" aria-hidden />
            Agregar otra regla
          </Button>
        </div>
      )}
      <div className="grid items-start gap-3 sm:grid-cols-2">
        {section.fields.map((field) => (
          <ConfigInput key={field.key} field={field} value={config[field.key] ?? ''} onChange={(text) => setConfig({ [field.key]: clearedValue(field.key, text) })} />
        ))}
      </div>
    </div>
  );
}

function Chosen({ items, empty, onRemove }: { items: { id: string; label: string }[]; empty: string; onRemove: (id: string) => void }) {
  if (items.length === 0) return <p className="text-sm text-slate-500">{empty}</p>;
  return (
    <div className="flex flex-wrap gap-1">
      {items.map((item) => (
        <Badge key={item.id} variant="secondary" className="gap-1">
          {item.label}
          <button type="button" aria-label={`Quitar ${item.label}`} onClick={() => onRemove(item.id)}>
            <X className="h-3 w-3" aria-hidden />
          </button>
        </Badge>
      ))}
    </div>
  );
}

function PromotionForm({ kind, start, id, storedKindUnknown = false }: { kind: PromotionKindName; start?: PromotionFormValues; id?: string; storedKindUnknown?: boolean }) {
  const texts = words[kind];
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [values, setValues] = useState<PromotionFormValues>(start ?? emptyPromotionForm);
  const [tried, setTried] = useState(false);
  const [busy, setBusy] = useState(false);
  const [picking, setPicking] = useState<'buyers' | 'products' | null>(null);
  const [outcome, setOutcome] = useState<Outcome>({ kind: 'form' });
  const missing = missingValues(values);
  const problems = formProblems(values);
  const shown = tried ? problems : {};
  const set = (patch: Partial<PromotionFormValues>) => setValues((current) => ({ ...current, ...patch }));
  const cart = values.discountType !== '-1' && isCartKind(values.discountType);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setTried(true);
    if (busy || missing.length > 0 || Object.keys(problems).length > 0) return;
    setBusy(true);
    try {
      const body = promotionBody(kind, values);
      await (id ? updatePromotion(kind, id, body) : createPromotion(kind, body));
      await queryClient.invalidateQueries({ queryKey: [kind === 'coupon' ? queryKeys.coupons : queryKeys.offers] });
      setOutcome({ kind: 'success' });
    } catch (error) {
      setOutcome({ kind: 'failure', message: `${id ? texts.editFailure : texts.createFailure}: ${getErrorMessage(errorCodeOf(error))}. Por favor, intente nuevamente` });
    } finally {
      setBusy(false);
    }
  };

  const listPath = promotionTexts[kind].path;
  if (outcome.kind === 'success') {
    return (
      <SuccessFace message={id ? texts.edited : texts.created}>
        <Button variant={id ? 'default' : 'outline'} onClick={() => navigate(listPath)}>
          {texts.back}
        </Button>
        {!id && (
          <Button
            onClick={() => {
              setValues(emptyPromotionForm);
              setTried(false);
              setOutcome({ kind: 'form' });
            }}
          >
            {texts.another}
          </Button>
        )}
      </SuccessFace>
    );
  }
  if (outcome.kind === 'failure') return <ErrorFace message={outcome.message} onRetry={() => setOutcome({ kind: 'form' })} />;

  return (
    <form onSubmit={submit} noValidate className="grid gap-5">
      <Block title={texts.name} help={texts.help.name}>
        <Input id="promotion-name" squared required label={texts.name} value={values.name} onChange={(event) => set({ name: event.target.value })} errors={shown.name ? [shown.name] : []} />
      </Block>
      <Block title={texts.kind} help={texts.help.kind}>
        <label className="grid gap-1 text-sm font-medium">
          {texts.kind}
          <select aria-label={texts.kind} value={values.discountType} onChange={(event) => event.target.value !== '-1' && setValues(chooseKind(values, event.target.value as PromotionKind))} className="h-10 rounded-[10px] border border-slate-300 bg-white px-3 text-sm font-normal dark:border-slate-700 dark:bg-slate-950">
            {promotionKindChoices.map((choice) => (
              <option key={choice.value} value={choice.value} disabled={choice.value === '-1'}>
                {choice.label}
              </option>
            ))}
          </select>
        </label>
        {storedKindUnknown && values.discountType === '-1' && (
          <Alert variant="warning" data-testid="unknown-kind">
            <p>{`${unknownKindText}. Elegí un tipo para poder guardar los cambios.`}</p>
          </Alert>
        )}
        <KindSection values={values} onChange={setValues} />
      </Block>
      <Block title={texts.options} help={texts.help.options}>
        {kind === 'coupon' && (
          <div className="grid gap-2">
            <div role="radiogroup" aria-label="Clientes del cupón" className="flex gap-2">
              <Choice chosen={values.isAllBuyer} onClick={() => set({ isAllBuyer: true })}>Todos los clientes</Choice>
              <Choice chosen={!values.isAllBuyer} onClick={() => set({ isAllBuyer: false })}>Clientes específicos</Choice>
            </div>
            {!values.isAllBuyer && (
              <>
                <p className="text-sm font-medium">Clientes seleccionados:</p>
                <Chosen items={values.applyingBuyers.map((buyer) => ({ id: buyer.id, label: buyer.name }))} empty="No hay clientes seleccionados" onRemove={(gone) => set({ applyingBuyers: values.applyingBuyers.filter((buyer) => buyer.id !== gone) })} />
                <div>
                  <Button type="button" variant="outline" size="sm" onClick={() => setPicking('buyers')}>
                    Seleccionar clientes
                  </Button>
                </div>
              </>
            )}
          </div>
        )}
        <p className="text-sm font-semibold">Seleccionar productos</p>
        {cart ? (
          <p className="text-sm text-slate-600 dark:text-slate-400">{texts.cartNote}</p>
        ) : (
          <div className="grid gap-2">
            <div role="radiogroup" aria-label="Productos" className="flex gap-2">
              <Choice chosen={values.isAllVariants} onClick={() => set({ isAllVariants: true })}>Todos los productos</Choice>
              <Choice chosen={!values.isAllVariants} onClick={() => set({ isAllVariants: false })}>Productos específicos</Choice>
            </div>
            {!values.isAllVariants && (
              <>
                <p className="text-sm font-medium">Productos seleccionados:</p>
                <Chosen items={values.products.map((product) => ({ id: product.variantId, label: product.label }))} empty="No hay productos seleccionados" onRemove={(gone) => set({ products: values.products.filter((product) => product.variantId !== gone) })} />
                <div>
                  <Button type="button" variant="outline" size="sm" onClick={() => setPicking('products')}>
                    {values.products.length === 0 ? 'Agregar productos' : 'Agregar otro producto'}
                  </Button>
                </div>
              </>
            )}
          </div>
        )}
      </Block>
      <Block title={texts.visibility} help={texts.help.visibility}>
        <label className="flex items-center gap-3 text-sm">
          <Switch checked={values.isActive} onCheckedChange={(isActive) => set({ isActive })} aria-label={texts.visibility} />
          <span>
            {texts.state} <strong>{texts.on(values.isActive)}</strong>
          </span>
        </label>
      </Block>
      <section className="grid gap-4 rounded-lg border border-slate-200 bg-white p-5 edge-raised items-start sm:grid-cols-2 dark:border-slate-800 dark:bg-slate-950">
        <DateField label="Fecha de vencimiento" placeholder="Fecha de vencimiento..." value={values.deadline} onChange={(deadline) => set({ deadline })} error={shown.deadline} />
        <Input squared required label="Cantidad de usos límite" inputMode="numeric" helperText="Colocar 0 si no hay límite de usos" value={values.limitQuantity} onChange={(event) => set({ limitQuantity: event.target.value })} errors={shown.limitQuantity ? [shown.limitQuantity] : []} />
      </section>
      {missing.length > 0 && values.discountType !== '-1' && (
        <Alert variant="warning">
          <div>
          <p className="font-semibold">Campos requeridos</p>
          <p>Para completar {kind === 'coupon' ? 'el cupón' : 'la oferta'} necesitas:</p>
          <BulletList lines={missing} />
          </div>
        </Alert>
      )}
      <div className="flex justify-end">
        <LoadingButton type="submit" loading={busy} disabled={missing.length > 0 || (tried && Object.keys(problems).length > 0)}>
          {id ? promotionTexts[kind].edit : promotionTexts[kind].create}
        </LoadingButton>
      </div>
      {kind === 'coupon' && (
        <BuyerPicker
          open={picking === 'buyers'}
          onOpenChange={(open) => setPicking(open ? 'buyers' : null)}
          held={values.applyingBuyers}
          onApply={(buyers) => {
            set({ applyingBuyers: [...values.applyingBuyers, ...buyers.map((buyer) => ({ id: buyer.id, name: fullName(buyer) }))] });
            setPicking(null);
          }}
        />
      )}
      <VariantPicker
        open={picking === 'products'}
        onOpenChange={(open) => setPicking(open ? 'products' : null)}
        filters={emptyProductFilters}
        onApply={(picked) => {
          const held = new Set(values.products.map((product) => product.variantId));
          const fresh = picked.map(({ item }) => ({ variantId: item.id, label: `${item.product.title} (${variantLabel(item.combination)})` })).filter((entry) => !held.has(entry.variantId));
          set({ products: [...values.products, ...fresh] });
          setPicking(null);
        }}
      />
    </form>
  );
}

function Frame({ kind, title, path, children }: { kind: PromotionKindName; title: string; path: string; children: ReactNode }) {
  const texts = promotionTexts[kind];
  return (
    <div className="mx-auto grid max-w-4xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: texts.title, path: texts.path }, { name: title, path }]} />
      <PageHeader title={title} infoTitle={texts.title} infoBody={texts.info} />
      {children}
    </div>
  );
}

function CreatePromotion({ kind }: { kind: PromotionKindName }) {
  const texts = promotionTexts[kind];
  return (
    <Frame kind={kind} title={texts.create} path={`${texts.path}/crear`}>
      <PromotionForm kind={kind} />
    </Frame>
  );
}

/** Edits the promotion the list shows under that id; without one, back to the list. */
function EditPromotion({ kind }: { kind: PromotionKindName }) {
  const texts = promotionTexts[kind];
  const { id = '' } = useParams();
  const coupons = useCoupons({ id }, { enabled: kind === 'coupon' && Boolean(id) });
  const offers = useOffers({ id }, { enabled: kind === 'offer' && Boolean(id) });
  const read = kind === 'coupon' ? coupons : offers;
  const promotion = read.items.find((entry) => entry.id === id);
  if (!id) return <Navigate to={texts.path} replace />;
  let body;
  if (read.query.isError) body = <Alert variant="destructive">{texts.readFailure}</Alert>;
  else if (read.query.isLoading) body = <SpinnerBox />;
  else if (!promotion) return <Navigate to={texts.path} replace />;
  else body = <PromotionForm key={promotion.id} kind={kind} id={promotion.id} start={formValuesOf(promotion)} storedKindUnknown={!isKnownKind(promotion.discountType)} />;
  return (
    <Frame kind={kind} title={texts.edit} path={`${texts.path}/editar/${encodeURIComponent(id)}`}>
      {body}
    </Frame>
  );
}

export const CreateCoupon = () => <CreatePromotion kind="coupon" />;
export const EditCoupon = () => <EditPromotion kind="coupon" />;
export const CreateOffer = () => <CreatePromotion kind="offer" />;
export const EditOffer = () => <EditPromotion kind="offer" />;
