// "Agregar deuda inicial" for a client: money the client owed before being registered.

import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import { queryKeys } from '@/lib/query-keys';
import { whereBoth } from '@/services/graphql/query-params';
import { buyerTypeOf, fullName, type Buyer, type BuyerType } from '@/services/people/buyer';
import { addInitialDebt } from '@/services/people/client-calls';
import { useBuyers } from '@/services/people/use-buyers';
import { useUser } from '@/services/session/auth-store';
import { Button, LoadingButton } from '@/ui/button';
import { CurrencyInput, Textarea } from '@/ui/fields';
import { FormSection } from '@/ui/FormSection';
import { RequiredMark } from '@/ui/input';
import { BuyerSelectDialog } from '@/ui/pickers/BuyerPicker';
import { initialDebtAmountProblem, initialDebtBody } from '../logic/client-debt-body';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';
import { debtSides } from '../logic/debt-sides';
import { failureLine } from '@/lib/errors/failure-sentence';

type Chosen = { id: string; name: string; buyerType: BuyerType };

/** The client named by "?buyerId=…&buyerType=…" (a card's "Agregar deuda inicial"). */
function usePreselected(): Chosen | null {
  const [params] = useSearchParams();
  const buyerId = params.get('buyerId') ?? '';
  const list = useBuyers({ operators: whereBoth('id', '_eq', '$buyerId', buyerId, 'String'), extraKey: ['one', buyerId], enabled: Boolean(buyerId), hasPagination: false });
  const buyer = list.items[0];
  if (!buyerId || !buyer) return null;
  const typed = params.get('buyerType');
  return { id: buyer.id, name: fullName(buyer), buyerType: typed === 'wholesaler' || typed === 'retail' ? typed : buyerTypeOf(buyer) };
}

export function ClientDebtForm() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const user = useUser();
  const preselected = usePreselected();
  const [chosen, setChosen] = useState<Chosen | null>(null);
  const [choosing, setChoosing] = useState(false);
  const [amount, setAmount] = useState('');
  const [observations, setObservations] = useState('');
  const [touched, setTouched] = useState(false);
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<{ kind: 'form' } | { kind: 'success' } | { kind: 'failure'; message: string }>({ kind: 'form' });
  useEffect(() => {
    if (preselected && !chosen) setChosen(preselected);
  }, [preselected?.id]);

  const problem = initialDebtAmountProblem(amount);
  const submit = async () => {
    setTouched(true);
    if (!chosen || problem || busy) return;
    setBusy(true);
    try {
      await addInitialDebt(initialDebtBody({ buyerId: chosen.id, buyerType: chosen.buyerType, amount, observations }, { id: user?.id ?? '', name: user?.name ?? '' }, new Date()));
      await Promise.all([queryClient.invalidateQueries({ queryKey: [queryKeys.deudasIniciales] }), queryClient.invalidateQueries({ queryKey: [queryKeys.buyers] })]);
      setOutcome({ kind: 'success' });
    } catch (error) {
      setOutcome({ kind: 'failure', message: failureLine(`Hubo un error al agregar la deuda inicial`, getErrorMessage(errorCodeOf(error))) });
    } finally {
      setBusy(false);
    }
  };

  const body =
    outcome.kind === 'success' ? (
      <SuccessFace message="La deuda inicial se agregó correctamente.">
        <Button variant="outline" onClick={() => navigate(debtSides.client.listPath)}>
          Volver
        </Button>
        <Button
          onClick={() => {
            setChosen(null);
            setAmount('');
            setObservations('');
            setTouched(false);
            setOutcome({ kind: 'form' });
          }}
        >
          Agregar otra deuda
        </Button>
      </SuccessFace>
    ) : outcome.kind === 'failure' ? (
      <ErrorFace message={outcome.message} onRetry={() => setOutcome({ kind: 'form' })} />
    ) : (
      <div className="grid gap-5">
        <FormSection title="Deuda inicial del cliente" beside hint="Aquí puedes agregar la deuda inicial de un cliente. La deuda inicial es la cantidad de dinero que el cliente debe al momento de ser registrado en el sistema.">
          <div className="grid gap-2" data-field="buyerId">
            <span className="text-sm font-medium">
              Cliente
              <RequiredMark />
            </span>
            <p className="text-sm">{chosen ? <>Cliente seleccionado: <strong>{chosen.name}</strong></> : 'No se ha seleccionado un cliente aún'}</p>
            <Button variant="outline" size="sm" className="justify-self-start" onClick={() => setChoosing(true)}>
              Seleccionar cliente
            </Button>
            {touched && !chosen && <p className="text-xs text-red-600">Este campo es requerido</p>}
          </div>
          <CurrencyInput
            squared
            label="Monto de la deuda"
            required
            placeholder="Ingrese el monto de la deuda..."
            helperText="Utilice una coma (,) para separar los decimales"
            decimalsLimit={3}
            allowNegative={false}
            value={amount}
            onValueChange={(_raw, _name, values) => setAmount(values.value === '' ? '0' : values.formatted)}
            onBlur={() => setTouched(true)}
            errors={touched && problem ? [problem] : []}
          />
          <div className="grid gap-1">
            <label htmlFor="initial-debt-observations" className="text-sm font-medium">
              Observaciones
            </label>
            <Textarea id="initial-debt-observations" placeholder="Obervaciones de la deuda..." value={observations} onChange={(event) => setObservations(event.target.value)} />
          </div>
        </FormSection>
        <div className="flex justify-end">
          <LoadingButton loading={busy} disabled={!chosen || Boolean(problem)} onClick={submit}>
            Agregar deuda
          </LoadingButton>
        </div>
      </div>
    );

  return (
    <>
      {body}
      <BuyerSelectDialog
        open={choosing}
        onOpenChange={setChoosing}
        selectedId={chosen?.id}
        onSelect={(buyer: Buyer) => setChosen({ id: buyer.id, name: fullName(buyer), buyerType: buyerTypeOf(buyer) })}
      />
    </>
  );
}
