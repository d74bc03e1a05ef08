// "Análisis con IA": the seven phases of reading, checking and analysing the file.

import { useEffect, type ReactNode } from 'react';
import { CheckCircle2, Circle, Loader2, MinusCircle, Sparkles, XCircle } from 'lucide-react';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Panel } from '@/ui/panel';
import { useBulkTemplateData } from '../hooks/use-bulk-data';
import { useBulkAnalysis, type PhaseState } from '../hooks/use-bulk-analysis';
import { useBulkUploadStore } from '../stores/bulk-upload-store';

const icons: Record<PhaseState, ReactNode> = {
  pending: <Circle className="h-5 w-5 text-slate-300" aria-hidden />,
  running: <Loader2 className="h-5 w-5 text-sky-600" aria-hidden />,
  completed: <CheckCircle2 className="h-5 w-5 text-emerald-600" aria-hidden />,
  skipped: <MinusCircle className="h-5 w-5 text-slate-400" aria-hidden />,
  failed: <XCircle className="h-5 w-5 text-red-600" aria-hidden />,
};

export function AnalysisStep() {
  const file = useBulkUploadStore((state) => state.parsedFile);
  const set = useBulkUploadStore((state) => state.set);
  const template = useBulkTemplateData();
  const { phases, jobId, refused, cancel } = useBulkAnalysis(file, template.catalog, !template.isLoading);

  // After a reload the file is gone: start again from the upload.
  useEffect(() => {
    if (!file) set({ wizardStep: 'P1' });
  }, [file, set]);

  return (
    <Panel className="mx-auto w-full max-w-2xl">
      <div className="flex items-start justify-between gap-4">
        <div>
          <h1 className="text-xl font-semibold text-slate-900 dark:text-slate-100">Analizando tu archivo</h1>
          <p className="text-sm text-slate-600 dark:text-slate-400">Estamos interpretando, normalizando y detectando variantes con IA.</p>
          {jobId && <p className="mt-1 font-mono text-xs text-slate-400">Job: {jobId.slice(0, 12)}…</p>}
        </div>
        {jobId && !refused && (
          <Button variant="outline" onClick={cancel}>
            Cancelar análisis
          </Button>
        )}
        {refused && (
          <Button variant="outline" onClick={() => set({ wizardStep: 'P1', parsedFile: null })}>
            Elegir otro archivo
          </Button>
        )}
      </div>
      <ol className="mt-4 grid gap-2" aria-label="Fases del análisis">
        {phases.map((phase) => (
          <li key={phase.id} data-phase={phase.id} data-state={phase.state} className="flex items-center gap-3 rounded-md border border-slate-100 px-3 py-2 dark:border-slate-800">
            {icons[phase.state]}
            <span className="flex-1 text-sm font-medium text-slate-800 dark:text-slate-200">{phase.label}</span>
            {phase.ai && (
              <Badge variant="info-outline" className="gap-1">
                <Sparkles className="h-3 w-3" aria-hidden />
                IA
              </Badge>
            )}
            {phase.text && <span className="text-xs text-slate-500">{phase.text}</span>}
          </li>
        ))}
      </ol>
    </Panel>
  );
}
