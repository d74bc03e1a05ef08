// "Importar todo": runs the import once at a time (a second click sends
// nothing), shows each step's progress and opens the progress step when the
// back office has taken the products.

import { useState } from 'react';
import type { TemplateCatalog } from '@/services/export/template/catalog';
import { defaultProductTypeId } from '@/lib/config';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { useBusinessId } from '@/services/session/auth-store';
import { toast } from '@/lib/toast/toast-queue';
import { importSteps, runBulkImport, type ImportStepId, type ImportStepState } from '../logic/import-orchestrator';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { useImportCalls } from './use-bulk-data';
import { pendingOfDraft } from './use-pending-entities';

type Steps = Record<ImportStepId, ImportStepState>;
const initialSteps = (): Steps => Object.fromEntries(importSteps.map((step) => [step.id, { status: 'pending', created: 0, total: 0 }])) as Steps;

export function useBulkImport(catalog: TemplateCatalog | undefined) {
  const calls = useImportCalls();
  const businessId = useBusinessId();
  const [steps, setSteps] = useState<Steps | null>(null);
  const [running, setRunning] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);

  const start = useSingleFlight(async () => {
    setRunning(true);
    setFailure(null);
    setSteps(initialSteps());
    const draft = useBulkUploadStore.getState();
    // The same rows and the same lists "Pendientes" shows: nothing else is created.
    const { pending, supplierData } = pendingOfDraft(draft, catalog);
    try {
      const outcome = await runBulkImport(
        {
          rows: draft.parsedDTO?.products ?? [],
          catalog,
          businessId,
          pending,
          pendingSupplierData: supplierData,
          created: draft.createdEntities,
          variantGroups: draft.groupVariantsResult?.variantGroups ?? [],
          productTypeId: defaultProductTypeId,
          now: () => new Date(),
        },
        calls,
        {
          onCreated: (added) => useBulkUploadStore.getState().addCreatedEntities(added),
          onStep: (id, state) => setSteps((current) => ({ ...(current ?? initialSteps()), [id]: state })),
        },
      );
      if (outcome.ok) {
        const store = useBulkUploadStore.getState();
        const fileName = store.parsedFilename || 'archivo.xlsx';
        // The rows went to the back office: the page lets go of them (and of the draft) at once.
        store.reset();
        store.setActiveImport(outcome.bulkId, fileName, new Date().toISOString());
        store.set({ wizardStep: 'P4' });
      } else {
        setFailure(outcome.message);
        toast({ title: 'Error al importar', description: outcome.message, variant: 'destructive', duration: 5000 });
      }
    } finally {
      setRunning(false);
    }
  });

  return { start, steps, running, failure };
}
