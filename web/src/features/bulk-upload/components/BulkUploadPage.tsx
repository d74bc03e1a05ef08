// The product bulk upload: five steps over one draft that survives reloads.

import { useEffect, useRef, useState } from 'react';
import { useParams } from 'react-router';
import { Breadcrumbs } from '@/ui/dialogs';
import { Button } from '@/ui/button';
import { Modal } from '@/ui/dialogs';
import { draftAgeText, isDraftExpired } from '../logic/timing';
import { stepLabels, useBulkUploadStore, type WizardStep } from '../stores/bulk-upload-store';
import { AnalysisStep } from './AnalysisStep';
import { ImportProgressStep } from './ImportProgressStep';
import { ResultStep, bulkUploadPath } from './ResultStep';
import { ReviewStep } from './ReviewStep';
import { UploadStep } from './UploadStep';
import { destinations } from '@/lib/destinations';

const crumbs = [
  { name: 'Home', path: '/' },
  { name: 'Inventario', path: destinations.inventario.href() },
  { name: 'Productos', path: destinations.inventarioProductos.href() },
  { name: 'Carga masiva', path: bulkUploadPath },
];

const steps: Record<WizardStep, () => React.ReactNode> = {
  P1: () => <UploadStep />,
  P2: () => <AnalysisStep />,
  P3: () => <ReviewStep />,
  P4: () => <ImportProgressStep />,
  P5: () => <ResultStep />,
};

/**
 * What opening the page does with the kept draft: once per address, before any
 * step shows. Both addresses show this same page, so going from "Carga masiva"
 * to a job's address keeps it mounted: the job's address is an opening too.
 */
function useOpening(bulkId: string | undefined): boolean {
  const [asking, setAsking] = useState(false);
  const openedFor = useRef<string | null>(null);
  useEffect(() => {
    const address = bulkId ?? '';
    if (openedFor.current === address) return;
    openedFor.current = address;
    const store = useBulkUploadStore.getState();
    if (bulkId) {
      // The address names a job: follow it, from its progress unless it is the one already shown.
      if (store.activeBulkId !== bulkId) {
        store.setActiveImport(bulkId, store.parsedFilename || 'archivo.xlsx', new Date().toISOString());
        store.set({ wizardStep: 'P4' });
      } else if (store.wizardStep !== 'P4' && store.wizardStep !== 'P5') store.set({ wizardStep: 'P4' });
      return;
    }
    if (store.wizardStep && store.parsedDTO && store.parsedDTO.products.length > 0) {
      if (isDraftExpired(store.draftCreatedAt, Date.now())) {
        store.reset();
        store.set({ wizardStep: 'P1' });
      } else setAsking(true);
      return;
    }
    if (!store.wizardStep) store.set({ wizardStep: 'P1' });
  }, [bulkId]);
  return asking;
}

function ResumeDialog({ onClose }: { onClose: () => void }) {
  const fileName = useBulkUploadStore((state) => state.parsedFilename);
  const createdAt = useBulkUploadStore((state) => state.draftCreatedAt);
  const count = useBulkUploadStore((state) => state.parsedDTO?.products.length ?? 0);
  const step = useBulkUploadStore((state) => state.wizardStep);
  const startOver = () => {
    const store = useBulkUploadStore.getState();
    store.reset();
    store.set({ wizardStep: 'P1' });
    onClose();
  };
  return (
    <Modal open onOpenChange={(open) => !open && onClose()} title="Tenés un análisis en curso">
      <div className="grid max-w-md gap-3 text-sm text-slate-700 dark:text-slate-300">
        <p>
          <strong>{fileName || 'archivo.xlsx'}</strong>
          {createdAt !== null && <span className="text-slate-500"> · {draftAgeText(Date.now() - createdAt)}</span>}
        </p>
        <p>
          {count} productos · Paso: {step ? stepLabels[step] : '—'}
        </p>
        <p>¿Querés retomar donde lo dejaste o empezar de cero con un archivo nuevo?</p>
        <div className="flex justify-end gap-2">
          <Button variant="outline" onClick={startOver}>Empezar de cero</Button>
          <Button onClick={onClose}>Retomar análisis</Button>
        </div>
      </div>
    </Modal>
  );
}

export function BulkUploadPage() {
  const { bulkId } = useParams();
  const asking = useOpening(bulkId);
  const [dismissed, setDismissed] = useState(false);
  const step = useBulkUploadStore((state) => state.wizardStep) ?? 'P1';
  return (
    <div className="grid gap-4 p-6">
      <Breadcrumbs items={crumbs} />
      <ol className="flex flex-wrap gap-2 text-xs" aria-label="Pasos">
        {(Object.keys(stepLabels) as WizardStep[]).map((id) => (
          <li key={id} aria-current={id === step ? 'step' : undefined} className={id === step ? 'rounded-full bg-slate-900 px-3 py-1 text-white dark:bg-slate-100 dark:text-slate-900' : 'rounded-full border border-slate-200 px-3 py-1 text-slate-500 dark:border-slate-800'}>
            {stepLabels[id]}
          </li>
        ))}
      </ol>
      {steps[step]()}
      {asking && !dismissed && <ResumeDialog onClose={() => setDismissed(true)} />}
    </div>
  );
}
