// "Agregar método de pago" and "Editar método de pago": choose a master type
// (fixed once saved), then name and surcharge.

import { fieldNumberText } from '@/lib/format/numbers';
import { parsePercent } from '@/lib/format/percent';
import { queryKeys } from '@/lib/query-keys';
import type { CheckoutFee } from '@/domain/sales/pricing-records';
import { createCheckoutFee, updateCheckoutFee } from '@/services/pricing/pricing-calls';
import { useCheckoutFees, useMasterCheckoutFees } from '@/services/pricing/pricing-reads';
import { MessageAlert } from '@/ui/alert';
import { cn } from '@/ui/cn';
import { SpinnerBox } from '@/ui/feedback';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { checkoutFeeBody, checkoutFeeProblems, chooseMasterType, emptyCheckoutFeeForm, type CheckoutFeeFormValues } from '../logic/checkout-fee-form';
import { CheckoutFeeIcon } from '@/ui/payments/CheckoutFeeIcon';
import { checkoutFeesPath } from './CheckoutFeesPage';
import { OutcomeFace, RuleEditPage, RuleFormFrame, SubmitRow } from './RuleFormFaces';
import { useRuleForm } from './use-rule-form';

const instalmentsInfo = (
  <div className="grid gap-3">
    <p>Si aceptás pagos en cuotas, creá un método de pago por cada plan de cuotas, cada uno con su recargo. Por ejemplo:</p>
    <ul className="grid gap-2">
      <li className="rounded-md bg-slate-50 p-2 dark:bg-slate-800">Nombre: "Tarjeta de crédito 3 cuotas" — Recargo: 0%</li>
      <li className="rounded-md bg-slate-50 p-2 dark:bg-slate-800">Nombre: "Tarjeta de crédito 6 cuotas" — Recargo: 15%</li>
    </ul>
  </div>
);

function MasterTypeGrid({ values, locked, onChoose }: { values: CheckoutFeeFormValues; locked: boolean; onChoose: (next: CheckoutFeeFormValues) => void }) {
  const types = useMasterCheckoutFees();
  if (types.query.isError) return <MessageAlert message="Ocurrió un error al traer los métodos de pago. Por favor, intente más tarde." />;
  if (types.query.isLoading) return <SpinnerBox />;
  return (
    <div className="grid grid-cols-2 gap-3 sm:grid-cols-4" role="radiogroup" aria-label="Tipo de método de pago">
      {types.items.map((type) => {
        const chosen = values.checkoutFeeMdId === type.id;
        return (
          <button
            key={type.id}
            type="button"
            role="radio"
            aria-checked={chosen}
            disabled={locked && !chosen}
            onClick={() => !locked && onChoose(chooseMasterType(type))}
            className={cn(
              'grid justify-items-center gap-2 rounded-lg border p-4 text-sm font-medium transition-colors',
              chosen ? 'border-sky-500 bg-sky-50 text-sky-800 dark:bg-sky-950 dark:text-sky-200' : 'border-slate-200 hover:bg-slate-50 dark:border-slate-800 dark:hover:bg-slate-900',
              locked && !chosen && 'opacity-40',
            )}
          >
            <CheckoutFeeIcon name={chooseMasterType(type).icon} className="h-6 w-6" />
            {type.name}
          </button>
        );
      })}
    </div>
  );
}

function valuesOf(fee: CheckoutFee): CheckoutFeeFormValues {
  const rate = parsePercent(fee.rate, 0);
  return { checkoutFeeMdId: fee.checkoutFeeMdId ?? '', name: fee.name, rate: rate ? fieldNumberText(rate) : '', icon: fee.icon ?? '', isElectronic: Boolean(fee.isElectronic) };
}

const feeOutcomeTexts = {
  path: checkoutFeesPath,
  created: 'El método de pago se agregó correctamente.',
  edited: 'El método de pago se editó correctamente.',
  backToList: 'Volver a métodos de pago',
  addAnother: 'Agregar otro método',
};

function CheckoutFeeForm({ fee }: { fee?: CheckoutFee }) {
  const form = useRuleForm({
    initial: fee ? valuesOf(fee) : emptyCheckoutFeeForm,
    empty: emptyCheckoutFeeForm,
    problemsOf: checkoutFeeProblems,
    save: (values: CheckoutFeeFormValues) => {
      const body = checkoutFeeBody(values);
      return fee ? updateCheckoutFee(fee.id, { name: body.name, rate: body.rate, icon: body.icon, checkoutFeeMdId: body.checkoutFeeMdId }) : createCheckoutFee(body);
    },
    queryKey: queryKeys.checkoutFees,
    failureLead: fee ? 'Hubo un error al editar el método de pago' : 'Hubo un error al agregar el método de pago',
  });
  const { values, setValues, shown, busy, submit } = form;

  if (form.outcome.kind !== 'form') return <OutcomeFace outcome={form.outcome} editing={Boolean(fee)} texts={feeOutcomeTexts} onAnother={form.another} onRetry={form.retry} />;

  return (
    <form onSubmit={submit} noValidate className="grid gap-5">
      <FormSection
        compact
        title="Tipo de método de pago"
        hint={fee ? 'Esta sección no la puedes editar. Si lo deseas, puedes borrar este método y crear otro nuevo.' : 'Primero elige un tipo de método de pago. Luego, elige un nombre y un porcentaje de recargo.'}
      >
        <MasterTypeGrid values={values} locked={Boolean(fee)} onChoose={setValues} />
        {shown.checkoutFeeMdId && <p className="text-sm text-red-600">{shown.checkoutFeeMdId}</p>}
      </FormSection>
      <FormSection compact title="Nombre del método y recargo">
        <div className="grid items-start gap-4 sm:grid-cols-2">
          <Input
            id="checkout-fee-name"
            label="Nombre del método de pago"
            required
            squared
            placeholder="Ej.: Efectivo, tarjeta, Mercado Pago..."
            value={values.name}
            onChange={(event) => setValues({ ...values, name: event.target.value })}
            errors={shown.name ? [shown.name] : []}
          />
          <Input
            id="checkout-fee-rate"
            label="Porcentaje del recargo"
            squared
            inputMode="decimal"
            placeholder="Ej.: 10, 35..."
            endAdornment="%"
            helperText="Si no se especifica un porcentaje, el porcentaje de recargo quedará en 0."
            value={values.rate}
            onChange={(event) => setValues({ ...values, rate: event.target.value })}
            errors={shown.rate ? [shown.rate] : []}
          />
        </div>
      </FormSection>
      <SubmitRow busy={busy}>{fee ? 'Editar método de pago' : 'Agregar método de pago'}</SubmitRow>
    </form>
  );
}

const feeFrameTexts = { title: 'Métodos de pago y recargos', path: checkoutFeesPath, readFailure: 'Ocurrió un error al traer los métodos de pago. Por favor, intente más tarde.' };

export function AddCheckoutFee() {
  return (
    <RuleFormFrame texts={feeFrameTexts} title="Agregar método de pago" path={`${checkoutFeesPath}/agregar`} info={{ title: 'métodos de pago en cuotas', body: instalmentsInfo }}>
      <CheckoutFeeForm />
    </RuleFormFrame>
  );
}

export function EditCheckoutFee() {
  const fees = useCheckoutFees({ hasPagination: false });
  return <RuleEditPage texts={feeFrameTexts} title="Editar método de pago" info={{ title: 'métodos de pago en cuotas', body: instalmentsInfo }} read={fees} form={(fee) => <CheckoutFeeForm key={fee.id} fee={fee} />} />;
}
