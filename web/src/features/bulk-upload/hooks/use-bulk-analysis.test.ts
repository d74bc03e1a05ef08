// @vitest-environment jsdom
import ExcelJS from 'exceljs';
import { act, renderHook, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AnalysisEvent } from '@/services/assistant/bulk-analysis';
import { getToasts } from '@/lib/toast/toast-queue';
import { statusFailure } from '@/lib/errors/failure';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { useBulkAnalysis } from './use-bulk-analysis';
import { pendingOfDraft } from './use-pending-entities';

const assistant = vi.hoisted(() => ({
  start: vi.fn<() => Promise<{ jobId: string }>>(),
  events: [] as AnalysisEvent[],
}));

vi.mock('@/services/assistant/bulk-analysis', () => ({
  startBulkAnalysis: assistant.start,
  cancelBulkAnalysis: vi.fn(async () => undefined),
  async *streamBulkAnalysis() {
    for (const event of assistant.events) yield event;
  },
}));

async function workbook(rows: unknown[][]): Promise<File> {
  const book = new ExcelJS.Workbook();
  book.addWorksheet('Productos').addRows(rows);
  return new File([(await book.xlsx.writeBuffer()) as ArrayBuffer], 'catalogo.xlsx');
}

const catalog = { brands: [{ id: 'b1', name: 'Acme' }], suppliers: [{ id: 's1', email: 'ventas@acme.com', name: 'Acme SA' }], categories: [{ id: 'c1', breadcrumb: 'Almacén', slugPath: 'almacen' }] };
const rows = [
  ['Artículo', 'Marca', 'Categoría', 'Email Proveedor', 'Peso (kg)'],
  ['Mate', 'ACME', 'Almacén', 'ventas@acme.com', -1],
  ['Bombilla', 'Nueva', 'Almacén > Regionales', 'nuevo@prov.com', ''],
];

const phaseStates = (phases: { id: string; state: string; text?: string }[]) => Object.fromEntries(phases.map((phase) => [phase.id, [phase.state, phase.text]]));

describe('the analysis step', () => {
  beforeEach(() => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    useBulkUploadStore.getState().reset();
    useBulkUploadStore.getState().set({ wizardStep: 'P2' });
    assistant.events = [];
  });
  afterEach(() => vi.useRealTimers());

  it('re-reads the file with the proposed mapping, keeps the findings and opens the review', async () => {
    assistant.start.mockResolvedValue({ jobId: 'job-123456789012345' });
    assistant.events = [
      { type: 'phase_started', phase: 'mapping' },
      { type: 'phase_completed', phase: 'mapping', result: { mapping: { Artículo: 'title' }, confidence: 0.4 } },
      { type: 'phase_completed', phase: 'brands', result: { groups: [{ fileVariants: ['ACME'], canonical: 'Acme', isExisting: true, reason: '' }] } },
      { type: 'phase_completed', phase: 'products', result: { duplicateGroups: [] } },
      { type: 'completed', results: { mapping: { mapping: { Artículo: 'title' }, confidence: 0.4 }, variants: { variantGroups: 'not a list' } } },
    ];
    const file = await workbook(rows);
    const { result: run } = renderHook(() => useBulkAnalysis(file, catalog, true));
    await waitFor(() => expect(phaseStates(run.current.phases).products?.[0]).toBe('completed'));
    expect(phaseStates(run.current.phases)).toMatchObject({
      parse: ['completed', '2 filas leídas'],
      // Before the mapping the titles are missing: two E003 and the weight's E004.
      local: ['completed', '3 errores'],
      mapping: ['completed', 'Mapeamos 1 columnas (confianza baja)'],
      brands: ['completed', '1 grupos, 1 marcas normalizadas'],
      products: ['completed', 'Sin duplicados'],
    });
    await act(() => vi.advanceTimersByTimeAsync(700));
    const draft = useBulkUploadStore.getState();
    expect(draft.wizardStep).toBe('P3');
    expect(draft.parsedDTO?.products.map((row) => row.title)).toEqual(['Mate', 'Bombilla']);
    expect(draft.groupVariantsResult).toEqual({ variantGroups: [], singleProductSuggestions: [] });
    expect(pendingOfDraft(draft, catalog)).toEqual({
      pending: { brands: ['Nueva'], categoryBreadcrumbs: ['Almacén > Regionales'], supplierEmails: ['nuevo@prov.com'] },
      supplierData: { 'nuevo@prov.com': { name: '', phone: undefined, taxId: undefined } },
    });
    expect(draft.localValidationErrors.map((issue) => issue.code)).toEqual(['E004_INVALID_TYPE']);
  });

  const refusal = '{"code":"BRAND_TOO_MANY_PRODUCTS","offendingBrands":[{"brand":"Acme","count":1600}]}';
  const withoutAi = 'No pudimos conectar con el análisis. Los datos se cargaron sin IA.';
  // Thrown as startBulkAnalysis throws them: an answer's status and body as fields.
  it.each<[string, unknown, string, string, string]>([
    [
      'a 413 per-brand refusal fails the AI phases and stays',
      statusFailure('Start analysis failed: HTTP 413', 413, refusal),
      'failed',
      'Las siguientes marcas superan el límite de 1500 productos: Acme (1600 productos). Te sugerimos partir el archivo por marca y subir cada parte por separado.',
      'P2',
    ],
    ['a 413 without a readable list', statusFailure('Start analysis failed: HTTP 413', 413, 'Payload Too Large'), 'failed', 'Una o más marcas tienen más de 1500 productos. Partí el archivo por marca y subí cada parte por separado.', 'P2'],
    // The status decides, whatever the message says.
    ['a 500 whose body holds "413" goes on without AI', statusFailure('Start analysis failed: HTTP 500 — upstream 413', 500, 'upstream 413'), 'skipped', withoutAi, 'P3'],
    ['any other failure goes on without AI', new Error('Failed to fetch'), 'skipped', withoutAi, 'P3'],
  ])('%s', async (_, failure, state, toast, step) => {
    assistant.start.mockRejectedValue(failure);
    const file = await workbook(rows);
    const { result } = renderHook(() => useBulkAnalysis(file, catalog, true));
    await waitFor(() => expect(phaseStates(result.current.phases).variants?.[0]).toBe(state));
    await act(() => vi.advanceTimersByTimeAsync(700));
    expect(getToasts().some((entry) => entry.description === toast)).toBe(true);
    expect(useBulkUploadStore.getState().wizardStep).toBe(step);
    expect(result.current.refused).toBe(step === 'P2');
  });
});
