// "Crear/Editar cupón" and "Crear/Editar oferta": one form. The submit button
// waits until a kind is chosen and its values are complete and in range, and
// is held while its request runs.

import { useState, type FormEvent } from 'react';
import { useNavigate } from 'react-router';
import type { PromotionKind } from '@/domain/promotions/promotion';
import { promotionKindChoices } from '@/lib/enums';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import type { PromotionKindName } from '@/services/promotions/promotion-reads';
import { useSavePromotion } from '@/services/promotions/use-save-promotion';
import { Alert } from '@/ui/alert';
import { BulletList } from '@/ui/BulletList';
import { Button, LoadingButton } from '@/ui/button';
import { DateField } from '@/ui/form-pieces/DateField';
import { Input } from '@/ui/input';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { StateSwitch } from '@/ui/switch';
import { chooseKind, emptyPromotionForm, formProblems, missingValues, promotionBody, type PromotionFormValues } from '../../logic/promotion-form';
import { promotionFormTexts } from '../../logic/promotion-form-texts';
import { promotionTexts, unknownKindText } from '../../logic/promotion-texts';
import { FormBlock } from './FormBlock';
import { KindSection } from './KindSection';
import { OptionsSection } from './OptionsSection';
import { failureLine } from '@/lib/errors/failure-sentence';

type Outcome = { kind: 'form' } | { kind: 'success' } | { kind: 'failure'; message: string };

export function PromotionForm({ kind, start, id, storedKindUnknown = false }: { kind: PromotionKindName; start?: PromotionFormValues; id?: string; storedKindUnknown?: boolean }) {
  const texts = promotionFormTexts[kind];
  const navigate = useNavigate();
  const save = useSavePromotion(kind);
  const [values, setValues] = useState<PromotionFormValues>(start ?? emptyPromotionForm);
  const [tried, setTried] = useState(false);
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>({ kind: 'form' });
  const missing = missingValues(values);
  const problems = formProblems(values);
  const shown = tried ? problems : {};
  const set = (patch: Partial<PromotionFormValues>) => setValues((current) => ({ ...current, ...patch }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setTried(true);
    if (busy || missing.length > 0 || Object.keys(problems).length > 0) return;
    setBusy(true);
    try {
      const body = promotionBody(kind, values);
      await save(id, body);
      setOutcome({ kind: 'success' });
    } catch (error) {
      setOutcome({ kind: 'failure', message: failureLine(`${id ? texts.editFailure : texts.createFailure}`, getErrorMessage(errorCodeOf(error))) });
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
      <FormBlock title={texts.name} help={texts.help.name}>
        <Input id="promotion-name" squared required label={texts.name} value={values.name} onChange={(event) => set({ name: event.target.value })} errors={shown.name ? [shown.name] : []} />
      </FormBlock>
      <FormBlock title={texts.kind} help={texts.help.kind}>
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
      </FormBlock>
      <OptionsSection kind={kind} values={values} set={set} />
      <FormBlock title={texts.visibility} help={texts.help.visibility}>
        <StateSwitch label={texts.visibility} lead={texts.state} word={texts.on(values.isActive)} checked={values.isActive} onCheckedChange={(isActive) => set({ isActive })} />
      </FormBlock>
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
    </form>
  );
}
