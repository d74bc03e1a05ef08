// The state every pricing-rule form keeps: its values, whether a send was
// tried (problems show only then), one send at a time, and the outcome face.

import { useQueryClient } from '@tanstack/react-query';
import { useState, type FormEvent } from 'react';
import { errorCodeOf } from '@/lib/errors/error-text';
import { getErrorMessage } from '@/lib/errors/error-messages';
import type { Outcome } from './RuleFormFaces';
import { failureLine } from '@/lib/errors/failure-sentence';

type RuleFormArgs<V, P extends object> = {
  initial: V;
  empty: V;
  problemsOf: (values: V) => P;
  /** Posts the values; the list under `queryKey` is read again after it. */
  save: (values: V) => Promise<unknown>;
  queryKey: string;
  /** "Hubo un error al crear …": the failure face adds the error's text. */
  failureLead: string;
};

export function useRuleForm<V, P extends object>({ initial, empty, problemsOf, save, queryKey, failureLead }: RuleFormArgs<V, P>) {
  const queryClient = useQueryClient();
  const [values, setValues] = useState<V>(initial);
  const [tried, setTried] = useState(false);
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>({ kind: 'form' });
  const problems = problemsOf(values);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setTried(true);
    if (busy || Object.keys(problems).length > 0) return;
    setBusy(true);
    try {
      await save(values);
      await queryClient.invalidateQueries({ queryKey: [queryKey] });
      setOutcome({ kind: 'success' });
    } catch (error) {
      setOutcome({ kind: 'failure', message: failureLine(failureLead, getErrorMessage(errorCodeOf(error))) });
    } finally {
      setBusy(false);
    }
  };

  return {
    values,
    setValues,
    set: (patch: Partial<V>) => setValues((current) => ({ ...current, ...patch })),
    /** The problems to show: none before the first send. */
    shown: (tried ? problems : {}) as Partial<P>,
    busy,
    submit,
    outcome,
    /** "Agregar otro …": a blank form. */
    another: () => {
      setValues(empty);
      setTried(false);
      setOutcome({ kind: 'form' });
    },
    /** "Volver a intentar": the form as it was. */
    retry: () => setOutcome({ kind: 'form' }),
  };
}
