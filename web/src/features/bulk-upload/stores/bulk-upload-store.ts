// The bulk upload's draft: the step, the rows read and edited, the assistant's
// findings, what is still to be created and what has been, and the import
// being followed. Kept in local storage under the signed-in user and business,
// so a reload or a new sign-in of that user resumes it and nobody else sees it;
// the chosen file itself is not kept.

import { create } from 'zustand';
import { createJSONStorage, persist } from 'zustand/middleware';
import type { BrandsResult, ProductsResult, VariantsResult } from '../logic/analysis-types';
import type { BulkDto, BulkIssue, BulkProductRow } from '../logic/bulk-types';
import { noCreatedEntities } from '../logic/build-bulk-products';
import type { CreatedEntities, SupplierData } from '../logic/entity-types';
import { onStoreOwnerChange, ownerScopedStorage } from '@/lib/stores/owner-scoped-storage';
import { forgetOnSignOut } from '@/lib/stores/session-scoped';

export type WizardStep = 'P1' | 'P2' | 'P3' | 'P4' | 'P5';

export const stepLabels: Record<WizardStep, string> = {
  P1: 'Subida de archivo',
  P2: 'Análisis con IA',
  P3: 'Revisión',
  P4: 'Importación en curso',
  P5: 'Resultado',
};

export type ValidateResponse = {
  valid: boolean;
  summary: {
    products: { total: number; new: number; existing: number; withErrors: number };
    brands: { total: number; new: number; existing: number };
    suppliers: { total: number; new: number; existing: number };
    categories: { total: number; new: number; existing: number };
  };
  errors: BulkIssue[];
  warnings: BulkIssue[];
};

const zero = { total: 0, new: 0, existing: 0 };
export const emptyValidateResponse = (valid: boolean, errors: BulkIssue[] = [], warnings: BulkIssue[] = []): ValidateResponse => ({
  valid,
  summary: { products: { ...zero, withErrors: 0 }, brands: zero, suppliers: zero, categories: zero },
  errors,
  warnings,
});

type Draft = {
  wizardStep: WizardStep | null;
  parsedFile: File | null;
  parsedFilename: string | null;
  parsedDTO: BulkDto | null;
  localValidationErrors: BulkIssue[];
  validateResponse: ValidateResponse | null;
  dedupBrandsResult: BrandsResult | null;
  dedupProductsResult: ProductsResult | null;
  groupVariantsResult: VariantsResult | null;
  /**
   * What the user typed for a pending supplier, by e-mail. The pending lists
   * themselves are worked out from the rows as they stand (use-pending-entities),
   * never kept: a kept copy would go on asking for what no row names any more.
   */
  pendingSupplierData: Record<string, SupplierData>;
  draftCreatedAt: number | null;
  createdEntities: CreatedEntities;
};

type ActiveImport = { activeBulkId: string | null; activeFilename: string | null; activeStartedAt: string | null };

export type BulkUploadState = Draft &
  ActiveImport & {
    set: (fields: Partial<Draft>) => void;
    updateProduct: (index: number, fields: Partial<BulkProductRow>) => void;
    removeProduct: (index: number) => void;
    updatePendingSupplier: (email: string, fields: SupplierData) => void;
    addCreatedEntities: (added: Partial<CreatedEntities>) => void;
    setActiveImport: (bulkId: string, filename: string, startedAt: string) => void;
    clearActiveImport: () => void;
    reset: () => void;
  };

/** A row with fields written: a field the user writes is no longer a cell the file left unread. */
function withFields(row: BulkProductRow, fields: Partial<BulkProductRow>): BulkProductRow {
  const next = { ...row, ...fields };
  if (!row.unreadCells) return next;
  const unread = Object.fromEntries(Object.entries(row.unreadCells).filter(([field]) => !Object.hasOwn(fields, field)));
  if (Object.keys(unread).length > 0) next.unreadCells = unread;
  else delete next.unreadCells;
  return next;
}

const emptyDraft = (): Draft => ({
  wizardStep: null,
  parsedFile: null,
  parsedFilename: null,
  parsedDTO: null,
  localValidationErrors: [],
  validateResponse: null,
  dedupBrandsResult: null,
  dedupProductsResult: null,
  groupVariantsResult: null,
  pendingSupplierData: {},
  draftCreatedAt: null,
  createdEntities: noCreatedEntities(),
});

export const bulkUploadStorageKey = 'bulk-upload-storage';

export const useBulkUploadStore = create<BulkUploadState>()(
  persist(
    (set) => ({
      ...emptyDraft(),
      activeBulkId: null,
      activeFilename: null,
      activeStartedAt: null,
      set: (fields) => set(fields),
      updateProduct: (index, fields) =>
        set((state) => {
          const products = state.parsedDTO?.products;
          if (!state.parsedDTO || !products || index < 0 || index >= products.length) return {};
          return { parsedDTO: { ...state.parsedDTO, products: products.map((row, at) => (at === index ? withFields(row, fields) : row)) } };
        }),
      removeProduct: (index) =>
        set((state) => {
          const products = state.parsedDTO?.products;
          if (!state.parsedDTO || !products || index < 0 || index >= products.length) return {};
          return { parsedDTO: { ...state.parsedDTO, products: products.filter((_, at) => at !== index) } };
        }),
      updatePendingSupplier: (email, fields) =>
        set((state) => {
          const kept = state.pendingSupplierData[email] ?? {};
          const defined = Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== undefined));
          return { pendingSupplierData: { ...state.pendingSupplierData, [email]: { ...kept, ...defined } } };
        }),
      addCreatedEntities: (added) =>
        set((state) => ({
          createdEntities: {
            brands: [...state.createdEntities.brands, ...(added.brands ?? [])],
            suppliers: [...state.createdEntities.suppliers, ...(added.suppliers ?? [])],
            categories: [...state.createdEntities.categories, ...(added.categories ?? [])],
          },
        })),
      setActiveImport: (activeBulkId, activeFilename, activeStartedAt) => set({ activeBulkId, activeFilename, activeStartedAt }),
      clearActiveImport: () => set({ activeBulkId: null, activeFilename: null, activeStartedAt: null }),
      reset: () => set(emptyDraft()),
    }),
    {
      name: bulkUploadStorageKey,
      version: 2,
      // Kept per business and user: the draft is offered to whoever made it alone.
      storage: createJSONStorage(() => ownerScopedStorage),
      // The file stays out: its bytes do not belong in local storage.
      partialize: ({ parsedFile: _file, set: _set, updateProduct: _u, removeProduct: _r, updatePendingSupplier: _p, addCreatedEntities: _a, setActiveImport: _s, clearActiveImport: _c, reset: _reset, ...kept }) => kept,
      // An older draft's shape is unknown: start clean.
      migrate: () => ({}) as BulkUploadState,
    },
  ),
);

forgetOnSignOut('bulk upload', useBulkUploadStore);
// Another owner signed in: their own draft, if any, comes back.
onStoreOwnerChange(() => void useBulkUploadStore.persist.rehydrate());
