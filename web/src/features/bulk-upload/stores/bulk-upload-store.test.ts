// @vitest-environment jsdom
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { ownedKey, setStoreOwner } from '@/lib/stores/owner-scoped-storage';
import { bulkUploadStorageKey, useBulkUploadStore } from './bulk-upload-store';

const owner = { userId: 'usr-owner', businessId: 'biz-almacen' };

const row = (title: string, sourceRow: number) => ({ title, brand: 'B', category: 'C', supplierEmail: 'a@b.com', _sourceRow: sourceRow });

describe('the bulk upload draft', () => {
  beforeAll(() => setStoreOwner(owner));
  afterAll(() => setStoreOwner(null));
  beforeEach(() => {
    useBulkUploadStore.getState().reset();
    useBulkUploadStore.getState().clearActiveImport();
  });

  it('edits and removes rows by index; an index out of range changes nothing', () => {
    const store = useBulkUploadStore.getState();
    store.set({ parsedDTO: { products: [row('A', 2), row('B', 3)] } });
    store.updateProduct(1, { title: 'B2' });
    store.updateProduct(5, { title: 'X' });
    store.removeProduct(-1);
    store.removeProduct(0);
    expect(useBulkUploadStore.getState().parsedDTO?.products.map((entry) => entry.title)).toEqual(['B2']);
  });

  it('forgets a cell the file left unread once its field is written', () => {
    const store = useBulkUploadStore.getState();
    const unread = { weight: { fault: 'formula-without-result' as const, formula: '0.5*2' }, title: { fault: 'error-value' as const, error: '#N/A' } };
    store.set({ parsedDTO: { products: [{ ...row('', 2), unreadCells: unread }] } });
    store.updateProduct(0, { weight: 1 });
    expect(useBulkUploadStore.getState().parsedDTO?.products[0].unreadCells).toEqual({ title: unread.title });
    store.updateProduct(0, { title: 'Yerba', hasVariants: true });
    expect(useBulkUploadStore.getState().parsedDTO?.products[0]).not.toHaveProperty('unreadCells');
  });

  it('keeps a pending supplier\'s unset fields', () => {
    const store = useBulkUploadStore.getState();
    store.updatePendingSupplier('a@b.com', { name: 'Acme', phone: '11' });
    store.updatePendingSupplier('a@b.com', { taxId: '30-1', phone: undefined });
    expect(useBulkUploadStore.getState().pendingSupplierData['a@b.com']).toEqual({ name: 'Acme', phone: '11', taxId: '30-1' });
  });

  it('persists the draft without the file, and a reset keeps the active import', () => {
    const store = useBulkUploadStore.getState();
    store.set({ wizardStep: 'P3', parsedFile: new File(['x'], 'a.xlsx'), parsedFilename: 'a.xlsx' });
    store.setActiveImport('bulk-1', 'a.xlsx', '2026-12-16T00:00:00.000Z');
    const kept = JSON.parse(localStorage.getItem(ownedKey(bulkUploadStorageKey, owner)) ?? '{}');
    expect(kept.version).toBe(2);
    expect(kept.state).toMatchObject({ wizardStep: 'P3', parsedFilename: 'a.xlsx', activeBulkId: 'bulk-1' });
    expect(kept.state).not.toHaveProperty('parsedFile');
    store.reset();
    expect(useBulkUploadStore.getState()).toMatchObject({ wizardStep: null, parsedFilename: null, activeBulkId: 'bulk-1' });
  });

  it("is another owner's own: a new owner reads theirs, and the first finds the draft again", async () => {
    useBulkUploadStore.getState().set({ wizardStep: 'P3', parsedFilename: 'catalogo.xlsx' });
    setStoreOwner({ userId: 'usr-mayorista', businessId: 'biz-arcor' });
    useBulkUploadStore.getState().reset();
    await useBulkUploadStore.persist.rehydrate();
    expect(useBulkUploadStore.getState().parsedFilename).toBeNull();
    setStoreOwner(owner);
    await useBulkUploadStore.persist.rehydrate();
    expect(useBulkUploadStore.getState()).toMatchObject({ wizardStep: 'P3', parsedFilename: 'catalogo.xlsx' });
  });
});
