// "Progreso del import": the five steps of the import with their counts.

import { CheckCircle2, Circle, Loader2, MinusCircle, XCircle } from 'lucide-react';
import { importSteps, type ImportStepId, type ImportStepState } from '../logic/import-orchestrator';

const icon = {
  pending: <Circle className="h-4 w-4 text-slate-300" aria-hidden />,
  running: <Loader2 className="h-4 w-4 text-sky-600" aria-hidden />,
  completed: <CheckCircle2 className="h-4 w-4 text-emerald-600" aria-hidden />,
  skipped: <MinusCircle className="h-4 w-4 text-slate-400" aria-hidden />,
  failed: <XCircle className="h-4 w-4 text-red-600" aria-hidden />,
};

export function ImportPanel({ steps, failure }: { steps: Record<ImportStepId, ImportStepState>; failure: string | null }) {
  return (
    <section className="rounded-lg border border-slate-200 bg-white p-4 dark:border-slate-800 dark:bg-slate-950" aria-label="Progreso del import">
      <h2 className="text-sm font-semibold text-slate-900 dark:text-slate-100">Progreso del import</h2>
      <ul className="mt-2 grid gap-1 text-sm">
        {importSteps.map((step) => {
          const state = steps[step.id];
          const figure = state.status === 'skipped' ? '—' : state.status === 'completed' && state.total <= 1 && step.id === 'send' ? '✓' : state.total > 0 ? `${state.created}/${state.total}` : '—';
          return (
            <li key={step.id} data-step={step.id} data-state={state.status} className="flex items-center gap-2">
              {icon[state.status]}
              <span className="flex-1">{step.label}</span>
              <span className="tabular-nums text-slate-500">{figure}</span>
              {state.text && <span className="text-xs text-red-700">{state.text}</span>}
            </li>
          );
        })}
      </ul>
      {failure && (
        <>
          <p className="mt-2 text-sm text-red-700">{failure}</p>
          <p className="text-xs text-slate-500">Lo que se creó exitosamente no se duplica al reintentar.</p>
        </>
      )}
    </section>
  );
}
