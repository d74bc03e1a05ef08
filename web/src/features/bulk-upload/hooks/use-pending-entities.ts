// "Pendientes" as the rows stand: the review shows these lists and the import
// creates exactly them, so both read them here.

import { useMemo } from 'react';
import type { TemplateCatalog } from '@/services/export/template/catalog';
import type { PendingEntities, SupplierData } from '../logic/entity-types';
import { computePendingEntities, pendingSupplierDataOf } from '../logic/pending-entities';
import { useBulkUploadStore, type BulkUploadState } from '../stores/bulk-upload-store';

export type PendingDraft = { pending: PendingEntities; supplierData: Record<string, SupplierData> };

const nothingPending: PendingEntities = { brands: [], categoryBreadcrumbs: [], supplierEmails: [] };

/** The pending lists of a draft; nothing is pending before the catalogue is known. */
export function pendingOfDraft(draft: Pick<BulkUploadState, 'parsedDTO' | 'createdEntities' | 'pendingSupplierData'>, catalog: TemplateCatalog | undefined): PendingDraft {
  const dto = draft.parsedDTO ?? { products: [] };
  const pending = catalog ? computePendingEntities(dto, catalog, draft.createdEntities) : nothingPending;
  return { pending, supplierData: pendingSupplierDataOf(pending.supplierEmails, dto, draft.pendingSupplierData) };
}

export function usePendingEntities(catalog: TemplateCatalog | undefined): PendingDraft {
  const parsedDTO = useBulkUploadStore((state) => state.parsedDTO);
  const createdEntities = useBulkUploadStore((state) => state.createdEntities);
  const pendingSupplierData = useBulkUploadStore((state) => state.pendingSupplierData);
  return useMemo(() => pendingOfDraft({ parsedDTO, createdEntities, pendingSupplierData }, catalog), [parsedDTO, createdEntities, pendingSupplierData, catalog]);
}
