// "Revisión": the rows, the assistant's findings and what will be created,
// and the import button.

import { useEffect, useMemo, useState } from 'react';
import { FileSpreadsheet } from 'lucide-react';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { EmptyState } from '@/ui/empty-state';
import { Panel } from '@/ui/panel';
import { Tabs, TabsContent, TabsList, TabsTrigger } from '@/ui/tabs';
import { useBulkTemplateData } from '../hooks/use-bulk-data';
import { useBulkImport } from '../hooks/use-bulk-import';
import { usePendingEntities, type PendingDraft } from '../hooks/use-pending-entities';
import type { BulkIssue } from '../logic/bulk-types';
import { importBlocker, reviewCounts, reviewHeader, reviewIssues } from '../logic/review';
import { leftUnreadCodes } from '../logic/validate-bulk-dto';
import type { TemplateCatalog } from '@/services/export/template/catalog';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { ImportPanel } from './ImportPanel';
import { PendingTab } from './PendingTab';
import { ProductsTab } from './ProductsTab';

const noIssues: BulkIssue[] = [];

/** The figures, the errors and "Pendientes" of the rows as they stand now; every edit works them out again. */
function useReview(catalog: TemplateCatalog | undefined) {
  const dto = useBulkUploadStore((state) => state.parsedDTO);
  const draftErrors = useBulkUploadStore((state) => state.validateResponse?.errors) ?? noIssues;
  const pendingDraft: PendingDraft = usePendingEntities(catalog);
  const { pending, supplierData } = pendingDraft;
  const issues = useMemo(() => reviewIssues(dto ?? { products: [] }, supplierData, draftErrors), [dto, supplierData, draftErrors]);
  const counts = reviewCounts(dto?.products ?? [], pending, supplierData, issues);
  return { counts, issues, pendingDraft };
}

export function ReviewStep() {
  const hasDraft = useBulkUploadStore((state) => state.parsedDTO !== null && state.validateResponse !== null);
  const fileName = useBulkUploadStore((state) => state.parsedFilename);
  const reset = useBulkUploadStore((state) => state.reset);
  const set = useBulkUploadStore((state) => state.set);
  const warnings = useBulkUploadStore((state) => state.validateResponse?.warnings) ?? noIssues;
  // What the reading left out of the file (a header over merged cells, a second header of a field) is said above the rows.
  const fileNotes = useMemo(() => warnings.filter((issue) => leftUnreadCodes.has(issue.code)), [warnings]);
  const template = useBulkTemplateData();
  const { counts, issues, pendingDraft } = useReview(template.catalog);
  const { start, steps, running, failure } = useBulkImport(template.catalog);
  const [tab, setTab] = useState(() => (counts.supplierNameMissing ? 'pending' : 'products'));
  // The file was read: the review holds its rows, not its bytes.
  useEffect(() => {
    if (useBulkUploadStore.getState().parsedFile) set({ parsedFile: null });
  }, [set]);

  const restart = () => {
    reset();
    set({ wizardStep: 'P1' });
  };

  if (!hasDraft) {
    return (
      <Panel>
        <EmptyState icon={<FileSpreadsheet className="h-10 w-10" aria-hidden />} title="Sin archivo para revisar" text="Volvé a empezar para subir un Excel." action={<Button onClick={restart}>Volver al inicio</Button>} />
      </Panel>
    );
  }

  const blocker = importBlocker(counts);
  const header = reviewHeader(counts);
  const label = running ? 'Importando...' : failure ? 'Reintentar' : `Importar todo (${counts.products} productos)`;

  return (
    <div className="grid gap-4">
      <Panel>
        <div className="flex flex-wrap items-start justify-between gap-4">
          <div className="min-w-0">
            <h1 className="text-xl font-semibold text-slate-900 dark:text-slate-100">{header}</h1>
            <p className="truncate text-sm text-slate-500">{fileName || 'archivo.xlsx'}</p>
            <div className="mt-2 flex flex-wrap gap-2">
              <Badge variant="secondary">{counts.products} productos</Badge>
              <Badge variant="info-outline">{counts.toCreate} nuevos a crear</Badge>
              <Badge variant={counts.withErrors > 0 ? 'destructive' : 'outline'}>{counts.withErrors} errores</Badge>
              {counts.withErrors === 0 && <Badge variant="success">{counts.ready} listos</Badge>}
            </div>
            {issues.general.length > 0 && (
              <ul className="mt-2 text-sm text-red-700">{issues.general.map((issue) => <li key={issue.message}>{issue.message}</li>)}</ul>
            )}
            {fileNotes.length > 0 && (
              <ul className="mt-2 text-sm text-amber-800 dark:text-amber-300" aria-label="Avisos del archivo">
                {fileNotes.map((issue) => <li key={issue.message}>{issue.message}</li>)}
              </ul>
            )}
          </div>
          <div className="flex flex-col items-end gap-1">
            <div className="flex gap-2">
              <Button variant="outline" onClick={restart} disabled={running}>
                Volver
              </Button>
              <Button onClick={() => void start()} disabled={Boolean(blocker) || running || counts.products === 0 || !template.catalog}>
                {label}
              </Button>
            </div>
            {blocker && <p className="text-xs text-slate-500">{blocker}</p>}
          </div>
        </div>
      </Panel>
      {steps && <ImportPanel steps={steps} failure={failure} />}
      <Tabs value={counts.toCreate > 0 ? tab : 'products'} onValueChange={setTab}>
        <TabsList>
          {counts.toCreate > 0 && (
            <TabsTrigger value="pending">
              Pendientes de crear <Badge className="ml-2" variant={counts.supplierNameMissing ? 'destructive' : 'secondary'}>{counts.toCreate}</Badge>
            </TabsTrigger>
          )}
          <TabsTrigger value="products">
            Productos <Badge className="ml-2" variant="secondary">{counts.products}</Badge>
          </TabsTrigger>
        </TabsList>
        <TabsContent value="pending" className="mt-3">
          <PendingTab pendingDraft={pendingDraft} />
        </TabsContent>
        <TabsContent value="products" className="mt-3">
          <ProductsTab counts={counts} issues={issues} catalog={template.catalog} pending={pendingDraft.pending} />
        </TabsContent>
      </Tabs>
    </div>
  );
}
