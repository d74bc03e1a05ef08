// "Importación en curso": follow the back office's job until it ends.

import { formatCount, isShopFigure } from '@/lib/format/numbers';
import { useEffect, useRef, useState } from 'react';
import { Loader2 } from 'lucide-react';
import { Button } from '@/ui/button';
import { Panel } from '@/ui/panel';
import { failureText } from '@/lib/errors/error-text';
import { fetchJobStatus, type BulkJobStatus } from '@/services/catalog/bulk-product-jobs';
import { nextPollDelay, POLL_RETRY_MS } from '../logic/timing';
import { useBulkUploadStore } from '../stores/bulk-upload-store';

const terminal = new Set(['COMPLETED', 'COMPLETED_WITH_ERRORS', 'FAILED']);

function useJobPolling(bulkId: string | null) {
  const [status, setStatus] = useState<BulkJobStatus | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const openedAt = useRef(Date.now());
  useEffect(() => {
    if (!bulkId) return;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let stopped = false;
    let lastBatch: number | undefined;
    let batchChangedAt = Date.now();
    const ask = async () => {
      try {
        const answer = await fetchJobStatus(bulkId);
        if (stopped) return;
        setStatus(answer);
        setFailure(null);
        const batch = answer.phases?.products?.currentBatch;
        if (batch !== lastBatch) {
          lastBatch = batch;
          batchChangedAt = Date.now();
        }
        if (terminal.has(answer.status)) {
          timer = setTimeout(() => useBulkUploadStore.getState().set({ wizardStep: 'P5' }), 1200);
          return;
        }
        timer = setTimeout(ask, nextPollDelay(Date.now(), openedAt.current, batchChangedAt));
      } catch (error) {
        if (stopped) return;
        // The failure table's text, a known code's, else the screen's own: never the call's raw message.
        setFailure(failureText(error, 'Error consultando el estado'));
        timer = setTimeout(ask, POLL_RETRY_MS);
      }
    };
    void ask();
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }, [bulkId]);
  return { status, failure };
}

export function ImportProgressStep() {
  const bulkId = useBulkUploadStore((state) => state.activeBulkId);
  const set = useBulkUploadStore((state) => state.set);
  const { status, failure } = useJobPolling(bulkId);

  useEffect(() => {
    if (!bulkId) set({ wizardStep: 'P1' });
  }, [bulkId, set]);

  const products = status?.phases?.products;
  const current = products?.currentBatch ?? 0;
  const total = products?.totalBatches ?? 0;
  const stateText = !status ? 'Conectando con el servidor…' : status.status === 'PENDING' ? 'Esperando inicio…' : status.status === 'PROCESSING_PRODUCTS' ? 'Creando productos' : 'Finalizando';
  // Figures as the back office sent them, each "-" where no import can have it (1e308, a fraction of a row).
  const percent = isShopFigure(current) && isShopFigure(total) && total > 0 ? Math.min(100, Math.max(0, Math.round((current / total) * 100))) : 0;
  const counts = products
    ? [`${formatCount(products.persisted ?? 0)} guardados`, products.failed ? ` · ${formatCount(products.failed)} fallaron` : '', products.skipped ? ` · ${formatCount(products.skipped)} omitidos` : ''].join('')
    : '';

  return (
    <Panel className="mx-auto w-full max-w-2xl">
      <h1 className="text-xl font-semibold text-slate-900 dark:text-slate-100">Importando catálogo</h1>
      <p className="text-sm text-slate-600 dark:text-slate-400">Esto puede tardar varios minutos. Podés cerrar esta ventana — te avisamos cuando termine.</p>
      <div className="mt-4 flex items-center gap-2 text-sm font-medium text-slate-800 dark:text-slate-200">
        <Loader2 className="h-4 w-4 text-sky-600" aria-hidden />
        <span>{stateText}</span>
        {total > 0 && <span className="text-slate-500">· Lote {formatCount(current)} de {formatCount(total)}</span>}
      </div>
      {status?.status === 'PROCESSING_PRODUCTS' && (
        <div className="mt-3">
          <div className="h-2 w-full overflow-hidden rounded bg-slate-100 dark:bg-slate-800" role="progressbar" aria-valuenow={percent} aria-valuemin={0} aria-valuemax={100}>
            <div className="h-full bg-sky-600" style={{ width: `${percent}%` }} />
          </div>
          <p className="mt-1 text-xs text-slate-500">{percent} % · {counts}</p>
        </div>
      )}
      {failure && (
        <p className="mt-3 text-sm text-red-700">
          {failure} <span className="text-slate-500">Reintentando automáticamente…</span>
        </p>
      )}
      <Button className="mt-4" variant="outline" disabled>
        Minimizar — seguir trabajando
      </Button>
    </Panel>
  );
}
