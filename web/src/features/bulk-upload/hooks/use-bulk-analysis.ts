// The analysis step: read and check the file here, then follow the
// assistant's analysis over its event stream. Without the assistant the rows
// go to the review as read; only the per-brand size refusal stops the wizard.

import { useCallback, useEffect, useRef, useState } from 'react';
import type { TemplateCatalog } from '@/services/export/template/catalog';
import { cancelBulkAnalysis, startBulkAnalysis, streamBulkAnalysis, type AnalysisEvent } from '@/services/assistant/bulk-analysis';
import { toast } from '@/lib/toast/toast-queue';
import { readBrandsResult, readMappingResult, readProductsResult, readVariantsResult } from '../logic/analysis-types';
import type { BulkDto, BulkIssue, BulkParseResult } from '../logic/bulk-types';
import { parseBulkExcel } from '../logic/parse-bulk-excel';
import { SpreadsheetRefusal } from '../logic/read-spreadsheet';
import { fileWarnings, validateBulkDto } from '../logic/validate-bulk-dto';
import { emptyValidateResponse, useBulkUploadStore } from '../stores/bulk-upload-store';
import { codeText, failureSentence } from '@/lib/errors/error-text';
import { answerBody, readFailure } from '@/lib/errors/failure';

export type PhaseId = 'parse' | 'local' | 'mapping' | 'brands' | 'normalize' | 'products' | 'variants';
export type PhaseState = 'pending' | 'running' | 'completed' | 'skipped' | 'failed';
export type Phase = { id: PhaseId; label: string; ai: boolean; state: PhaseState; text?: string };

export const analysisPhases: readonly Omit<Phase, 'state'>[] = [
  { id: 'parse', label: 'Leyendo archivo', ai: false },
  { id: 'local', label: 'Verificando estructura', ai: false },
  { id: 'mapping', label: 'Interpretando estructura con IA', ai: true },
  { id: 'brands', label: 'Normalizando marcas con IA', ai: true },
  { id: 'normalize', label: 'Aplicando normalización', ai: true },
  { id: 'products', label: 'Detectando duplicados con IA', ai: true },
  { id: 'variants', label: 'Detectando variantes con IA', ai: true },
];

const aiPhases = analysisPhases.filter((phase) => phase.ai).map((phase) => phase.id);

/** The toast of the assistant's per-brand refusal (a 413), from the brands its body lists. */
export function brandLimitToast(body: unknown): { title: string; description: string } {
  const refusal = body !== null && typeof body === 'object' ? (body as { code?: unknown; offendingBrands?: unknown }) : {};
  // Without a readable list the general text stands.
  const brands = refusal.code === 'BRAND_TOO_MANY_PRODUCTS' && Array.isArray(refusal.offendingBrands) ? (refusal.offendingBrands as { brand: string; count: number }[]) : [];
  return {
    title: 'Archivo demasiado grande por marca',
    description:
      brands.length > 0
        ? `Las siguientes marcas superan el límite de 1500 productos: ${brands.map((entry) => `${entry.brand} (${entry.count} productos)`).join(', ')}. Te sugerimos partir el archivo por marca y subir cada parte por separado.`
        : 'Una o más marcas tienen más de 1500 productos. Partí el archivo por marca y subí cada parte por separado.',
  };
}

const plural = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;

export function useBulkAnalysis(file: File | null, catalog: TemplateCatalog | undefined, catalogReady: boolean) {
  const [phases, setPhases] = useState<Phase[]>(() => analysisPhases.map((phase) => ({ ...phase, state: 'pending' })));
  const [jobId, setJobId] = useState<string | null>(null);
  // The per-brand refusal holds the step: the user then picks another file.
  const [refused, setRefused] = useState(false);
  const abort = useRef<AbortController | null>(null);
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const jobRef = useRef<string | null>(null);
  const catalogRef = useRef(catalog);
  catalogRef.current = catalog;

  const mark = useCallback((ids: PhaseId | PhaseId[], state: PhaseState, text?: string) => {
    const list = Array.isArray(ids) ? ids : [ids];
    setPhases((current) => current.map((phase) => (list.includes(phase.id) ? { ...phase, state, text } : phase)));
  }, []);

  const later = (run: () => void, ms: number) => timers.current.push(setTimeout(run, ms));

  const run = useCallback(
    async (chosen: File) => {
      const store = useBulkUploadStore.getState();
      const catalog = catalogRef.current;
      const controller = new AbortController();
      abort.current = controller;
      const alive = () => !controller.signal.aborted;

      setPhases(analysisPhases.map((phase) => ({ ...phase, state: 'pending' })));
      mark('parse', 'running');
      let parsed: BulkParseResult;
      try {
        parsed = await parseBulkExcel(chosen);
      } catch (error) {
        if (!alive()) return;
        const refusal = error instanceof SpreadsheetRefusal ? error : undefined;
        toast({ title: refusal?.title ?? 'Error al leer el archivo', description: refusal?.description ?? codeText(error), variant: 'destructive', duration: 5000 });
        store.set({ wizardStep: 'P1' });
        return;
      }
      if (!alive()) return;
      if (parsed.missingSheets.length > 0) {
        const sheet = parsed.missingSheets[0];
        mark('parse', 'failed', `Falta la hoja "${sheet}"`);
        const issue: BulkIssue = { code: 'E001_MISSING_SHEET', phase: 'validation', sheet, identifier: sheet, message: `Falta la hoja "${sheet}" en el archivo.`, severity: 'error' };
        store.set({ parsedDTO: { products: [] }, localValidationErrors: [issue], validateResponse: emptyValidateResponse(false, [issue]) });
        later(() => useBulkUploadStore.getState().set({ wizardStep: 'P3' }), 800);
        return;
      }
      let dto: BulkDto = parsed.dto;
      mark('parse', 'completed', `${dto.products.length} filas leídas`);
      store.set({ parsedDTO: dto });

      mark('local', 'running');
      const checkLocally = (rows: BulkDto) => validateBulkDto(rows);
      let warnings = fileWarnings(parsed);
      const errorCount = checkLocally(dto).length;
      mark('local', 'completed', errorCount > 0 ? plural(errorCount, 'error', 'errores') : 'Estructura OK');

      const rereadWith = async (mapping: Record<string, string>) => {
        const reread = await parseBulkExcel(chosen, mapping);
        dto = reread.dto;
        // The assistant's mapping may bring two headers to one field: the review names them as read now.
        warnings = fileWarnings(reread);
        if (alive()) useBulkUploadStore.getState().set({ parsedDTO: dto });
      };
      const finish = () => {
        // "Pendientes" is worked out in the review from the rows as they stand;
        // names for new suppliers come from the suppliers sheet until the user types one.
        useBulkUploadStore.getState().set({
          pendingSupplierData: {},
          localValidationErrors: checkLocally(dto),
          validateResponse: emptyValidateResponse(true, [], warnings),
          draftCreatedAt: Date.now(),
        });
        later(() => useBulkUploadStore.getState().set({ wizardStep: 'P3' }), 600);
      };

      mark('mapping', 'running', 'Iniciando análisis IA...');
      try {
        const { jobId: id } = await startBulkAnalysis({
          headers: parsed.rawHeaders.products,
          sampleRows: parsed.sampleRows,
          products: dto.products.map((row) => ({ row: row._sourceRow, title: row.title, brand: row.brand, category: row.category })),
          rawRows: parsed.rawRows,
          existingBrands: (catalog?.brands ?? []).map((brand) => brand.name ?? '').filter(Boolean),
        });
        if (!alive()) {
          void cancelBulkAnalysis(id);
          return;
        }
        jobRef.current = id;
        setJobId(id);
        useBulkUploadStore.getState().set({ draftCreatedAt: Date.now() });
        mark('mapping', 'pending');
        for await (const event of streamBulkAnalysis(id, controller.signal)) {
          if (!alive()) return;
          const outcome = await onEvent(event);
          if (outcome === 'finished') return finish();
          if (outcome === 'back') return useBulkUploadStore.getState().set({ wizardStep: 'P1' });
        }
        // The stream ended without its closing event: what was read stands.
        if (alive()) finish();
      } catch (error) {
        if (!alive()) return;
        const { kind, status } = readFailure(error);
        if (kind === 'http_status' && status === 413) {
          mark(aiPhases, 'failed', 'Archivo demasiado grande por marca');
          setRefused(true);
          toast({ ...brandLimitToast(answerBody(error)), variant: 'destructive', duration: 10_000 });
          return;
        }
        toast({ title: 'Error de conexión con IA', description: failureSentence('No pudimos conectar con el análisis. Los datos se cargaron sin IA.', error), variant: 'destructive', duration: 5000 });
        mark(aiPhases, 'skipped', 'IA no disponible');
        finish();
      }

      async function onEvent(event: AnalysisEvent): Promise<'finished' | 'back' | undefined> {
        const phase = typeof event.phase === 'string' ? (event.phase as PhaseId) : undefined;
        const state = useBulkUploadStore.getState();
        switch (event.type) {
          case 'phase_started':
            if (phase) mark(phase, 'running');
            return undefined;
          case 'phase_completed': {
            if (!phase) return undefined;
            const result = event.result;
            if (phase === 'mapping') {
              const mapping = readMappingResult(result);
              const count = mapping ? Object.keys(mapping.mapping).length : 0;
              if (mapping && count > 0) {
                await rereadWith(mapping.mapping);
                mark('mapping', 'completed', `Mapeamos ${count} columnas${mapping.confidence < 0.5 ? ' (confianza baja)' : ''}`);
              } else mark('mapping', 'completed', 'Sin cambios necesarios');
            } else if (phase === 'brands') {
              const brands = readBrandsResult(result);
              state.set({ dedupBrandsResult: brands });
              const variants = brands.groups.reduce((sum, group) => sum + group.fileVariants.length, 0);
              mark('brands', 'completed', brands.groups.length > 0 ? `${brands.groups.length} grupos, ${variants} marcas normalizadas` : 'Sin variantes detectadas');
            } else if (phase === 'normalize') mark('normalize', 'completed', 'Marcas normalizadas');
            else if (phase === 'products') {
              const products = readProductsResult(result);
              state.set({ dedupProductsResult: products });
              const rows = products.duplicateGroups.reduce((sum, group) => sum + group.rows.length, 0);
              mark('products', 'completed', products.duplicateGroups.length > 0 ? `${products.duplicateGroups.length} grupos (${rows} filas)` : 'Sin duplicados');
            } else if (phase === 'variants') {
              const variants = readVariantsResult(result);
              state.set({ groupVariantsResult: variants });
              const rows = variants.variantGroups.reduce((sum, group) => sum + group.rows.length, 0);
              mark('variants', 'completed', variants.variantGroups.length > 0 ? `${variants.variantGroups.length} grupos (${rows} filas)` : 'Sin variantes');
            } else mark(phase, 'completed');
            return undefined;
          }
          case 'phase_failed':
            if (phase) mark(phase, 'failed', typeof event.error === 'string' && event.error ? event.error : 'Error en el servicio de IA — se continuará sin esta fase');
            return undefined;
          case 'completed': {
            const results = (event.results ?? {}) as Record<string, unknown>;
            const mapping = readMappingResult(results.mapping);
            if (mapping && Object.keys(mapping.mapping).length > 0) await rereadWith(mapping.mapping);
            state.set({
              dedupBrandsResult: readBrandsResult(results.brands),
              dedupProductsResult: readProductsResult(results.products),
              groupVariantsResult: readVariantsResult(results.variants),
            });
            return 'finished';
          }
          case 'failed':
            toast({ title: 'El análisis falló', description: typeof event.error === 'string' ? event.error : undefined, variant: 'destructive', duration: 5000 });
            return 'back';
          case 'cancelled':
            return 'back';
          case 'error':
            toast({ title: 'Error', description: typeof event.message === 'string' ? event.message : undefined, variant: 'destructive', duration: 5000 });
            return undefined;
          default:
            return undefined;
        }
      }
    },
    [mark],
  );

  useEffect(() => {
    if (!file || !catalogReady) return;
    void run(file);
    // Leaving the step ends its stream and its timers.
    return () => {
      abort.current?.abort();
      for (const timer of timers.current) clearTimeout(timer);
      timers.current = [];
    };
  }, [file, catalogReady, run]);

  const cancel = useCallback(() => {
    abort.current?.abort();
    if (jobRef.current) void cancelBulkAnalysis(jobRef.current);
    useBulkUploadStore.getState().set({ wizardStep: 'P1' });
  }, []);

  return { phases, jobId, refused, cancel };
}
