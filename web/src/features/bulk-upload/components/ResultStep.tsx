// "Resultado": the job's outcome, read once.

import { formatCount } from '@/lib/format/numbers';
import { useNavigate } from 'react-router';
import { CheckCircle2, AlertTriangle, XCircle } from 'lucide-react';
import { Button } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { Panel } from '@/ui/panel';
import { useBulkJobResult } from '@/services/catalog/bulk-product-jobs';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { destinations } from '@/lib/destinations';

function Tile({ label, value }: { label: string; value: unknown }) {
  return (
    <div className="rounded-md border border-slate-200 px-4 py-3 text-center dark:border-slate-800">
      <div className="text-2xl font-semibold tabular-nums text-slate-900 dark:text-slate-100">{formatCount(value)}</div>
      <div className="text-xs uppercase text-slate-500">{label}</div>
    </div>
  );
}

function ResultHeader({ icon, title, text }: { icon: React.ReactNode; title: string; text: string }) {
  return (
    <div className="flex items-center gap-3">
      {icon}
      <div>
        <h1 className="text-xl font-semibold text-slate-900 dark:text-slate-100">{title}</h1>
        <p className="text-sm text-slate-600 dark:text-slate-400">{text}</p>
      </div>
    </div>
  );
}

export const bulkUploadPath = destinations.inventarioProductosCargaMasiva.href();

export function useRestart() {
  const navigate = useNavigate();
  return () => {
    const store = useBulkUploadStore.getState();
    store.clearActiveImport();
    store.reset();
    store.set({ wizardStep: 'P1' });
    navigate(bulkUploadPath);
  };
}

export function ResultStep() {
  const bulkId = useBulkUploadStore((state) => state.activeBulkId);
  const navigate = useNavigate();
  const restart = useRestart();
  const result = useBulkJobResult(bulkId);

  if (!bulkId || result.isError) {
    return (
      <Panel className="mx-auto w-full max-w-2xl">
        <p className="text-sm text-slate-700 dark:text-slate-300">No se pudo obtener el resultado de la importación.</p>
        <Button className="mt-3" onClick={restart}>Volver a empezar</Button>
      </Panel>
    );
  }
  if (!result.data) return <SpinnerBox />;
  const job = result.data;
  const products = job.phases?.products ?? {};
  const persisted = products.persisted ?? 0;
  const skipped = products.skipped ?? 0;
  const failed = products.failed ?? 0;
  const seeProducts = () => {
    useBulkUploadStore.getState().clearActiveImport();
    navigate(destinations.inventarioProductos.href());
  };
  const actions = (
    <div className="mt-4 flex flex-wrap gap-2">
      <Button onClick={seeProducts}>Ver productos creados</Button>
      <Button variant="outline" onClick={restart}>Importar otro archivo</Button>
    </div>
  );

  // A job that ended with errors but lost no product reads as completed, not as "algunos productos fallaron".
  if (job.status === 'COMPLETED' || (job.status !== 'FAILED' && failed === 0)) {
    return (
      <Panel className="mx-auto w-full max-w-2xl">
        <ResultHeader icon={<CheckCircle2 className="h-8 w-8 text-emerald-600" aria-hidden />} title="Importación completada" text={`${formatCount(persisted)} productos importados correctamente.`} />
        <div className="mt-4 grid grid-cols-3 gap-3">
          <Tile label="Creados" value={persisted} />
          <Tile label="Omitidos" value={skipped} />
          <Tile label="Total" value={products.total ?? persisted + skipped + failed} />
        </div>
        {actions}
      </Panel>
    );
  }
  if (job.status === 'FAILED') {
    return (
      <Panel className="mx-auto w-full max-w-2xl">
        <ResultHeader icon={<XCircle className="h-8 w-8 text-red-600" aria-hidden />} title="La importación falló" text="No pudimos procesar tu archivo. Ningún producto fue creado." />
        <ul className="mt-3 list-disc pl-5 text-sm text-red-700">
          {job.errors.slice(0, 3).map((error, index) => (
            <li key={index}>{error.message}</li>
          ))}
        </ul>
        <p className="mt-3 text-sm text-slate-600">Si esto sigue pasando, contactá soporte con este ID:</p>
        <p className="font-mono text-xs text-slate-500">{job.id}</p>
        <Button className="mt-4" onClick={restart}>Volver a intentar</Button>
      </Panel>
    );
  }
  return (
    <Panel className="mx-auto w-full max-w-2xl">
      <ResultHeader
        icon={<AlertTriangle className="h-8 w-8 text-amber-500" aria-hidden />}
        title="Importación terminada con errores"
        text="La mayoría se importaron correctamente, pero algunos productos fallaron."
      />
      <ul className="mt-3 grid gap-1 text-sm">
        <li className="text-emerald-700">{formatCount(persisted)} productos importados correctamente</li>
        {skipped > 0 && <li className="text-slate-600">{formatCount(skipped)} productos omitidos (ya existían)</li>}
        <li className="text-red-700">{formatCount(failed)} productos fallaron</li>
      </ul>
      <h2 className="mt-4 text-sm font-semibold">Detalle de errores</h2>
      <ul className="mt-1 grid max-h-64 gap-1 overflow-auto text-sm">
        {job.errors.map((error, index) => (
          <li key={index} className="rounded border border-slate-100 px-2 py-1 dark:border-slate-800">
            <span className="font-medium">{error.identifier}</span> <span className="text-slate-600">{error.message}</span>
          </li>
        ))}
      </ul>
      {actions}
    </Panel>
  );
}
