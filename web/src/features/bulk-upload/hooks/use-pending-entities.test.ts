import { beforeEach, describe, expect, it } from 'vitest';
import type { TemplateCatalog } from '@/services/export/template/catalog';
import type { BulkDto, BulkProductRow } from '../logic/bulk-types';
import { noCreatedEntities } from '../logic/build-bulk-products';
import { runBulkImport } from '../logic/import-orchestrator';
import { reviewCounts, reviewIssues } from '../logic/review';
import { useBulkUploadStore } from '../stores/bulk-upload-store';
import { pendingOfDraft } from './use-pending-entities';

const catalog: TemplateCatalog = {
  brands: [{ id: 'b-arcor', name: 'Arcor' }],
  suppliers: [{ id: 's-acme', email: 'ventas@acme.com', name: 'Acme SA' }],
  categories: [
    { id: 'c-alm', breadcrumb: 'Almacén', slugPath: 'almacen' },
    { id: 'c-gol', breadcrumb: 'Almacén > Golosinas', slugPath: 'almacen/golosinas' },
  ],
};

const row = (sourceRow: number, fields: Partial<BulkProductRow>): BulkProductRow => ({ title: `Producto ${sourceRow}`, brand: 'Arcor', category: 'Almacén', supplierEmail: 'ventas@acme.com', _sourceRow: sourceRow, ...fields });

// Row 2 has a mistyped e-mail, row 3 a misspelt category and a new brand; the catalogue's
// names are written in another case in rows 2 and 4.
const file = (): BulkDto => ({
  products: [
    row(2, { brand: 'ARCOR', category: 'almacén > golosinas', supplierEmail: 'ventas@distrinorte' }),
    row(3, { brand: 'Nueva Marca', category: 'Almacen > Golosinass', supplierEmail: 'nuevo@prov.com' }),
    row(4, { brand: 'Otra', category: 'Limpieza', secondarySupplierEmail: 'otro@prov.com' }),
  ],
  newSuppliers: [{ email: 'nuevo@prov.com', name: 'Prov Nuevo', _sourceRow: 2 }],
});

const pendingNow = () => pendingOfDraft(useBulkUploadStore.getState(), catalog);

describe('"Pendientes" follows the rows as they stand', () => {
  beforeEach(() => {
    useBulkUploadStore.getState().reset();
    useBulkUploadStore.getState().set({ parsedDTO: file() });
  });

  it('lists what the catalogue lacks in any case, and no e-mail that fails the check', () => {
    expect(pendingNow().pending).toEqual({
      brands: ['Nueva Marca', 'Otra'],
      categoryBreadcrumbs: ['Almacen > Golosinass', 'Limpieza'],
      supplierEmails: ['nuevo@prov.com', 'otro@prov.com'],
    });
    // The mistyped e-mail is its row's error instead.
    const issues = reviewIssues(file(), {});
    expect(issues.ofRow.get(2)?.map((issue) => issue.message)).toEqual(['Productos, fila 2: "ventas@distrinorte" no es un email válido.']);
  });

  const store = () => useBulkUploadStore.getState();
  it.each<[string, () => void, { brands: string[]; categoryBreadcrumbs: string[]; supplierEmails: string[] }]>([
    [
      'a category mended in its card',
      () => store().updateProduct(1, { category: 'Almacén > Golosinas' }),
      { brands: ['Nueva Marca', 'Otra'], categoryBreadcrumbs: ['Limpieza'], supplierEmails: ['nuevo@prov.com', 'otro@prov.com'] },
    ],
    [
      'a mistyped e-mail mended to a new supplier',
      () => store().updateProduct(0, { supplierEmail: 'ventas@distrinorte.com.ar' }),
      { brands: ['Nueva Marca', 'Otra'], categoryBreadcrumbs: ['Almacen > Golosinass', 'Limpieza'], supplierEmails: ['ventas@distrinorte.com.ar', 'nuevo@prov.com', 'otro@prov.com'] },
    ],
    [
      'a brand written as the catalogue has it, in another case',
      () => store().updateProduct(1, { brand: 'arcor' }),
      { brands: ['Otra'], categoryBreadcrumbs: ['Almacen > Golosinass', 'Limpieza'], supplierEmails: ['nuevo@prov.com', 'otro@prov.com'] },
    ],
    [
      'a row removed (the suppliers sheet still declares its supplier)',
      () => store().removeProduct(2),
      { brands: ['Nueva Marca'], categoryBreadcrumbs: ['Almacen > Golosinass'], supplierEmails: ['nuevo@prov.com'] },
    ],
    [
      '"Sí, crear con variante"',
      () => store().updateProduct(2, { title: 'Producto', hasVariants: true }),
      { brands: ['Nueva Marca', 'Otra'], categoryBreadcrumbs: ['Almacen > Golosinass', 'Limpieza'], supplierEmails: ['nuevo@prov.com', 'otro@prov.com'] },
    ],
  ])('after %s', (_case, edit, expected) => {
    edit();
    expect(pendingNow().pending).toEqual(expected);
  });

  it('keeps a name typed for a supplier that stays pending, and asks none for one no row names', () => {
    store().updatePendingSupplier('otro@prov.com', { name: 'Otro SRL' });
    store().updateProduct(1, { category: 'Almacén' });
    expect(pendingNow().supplierData).toEqual({
      'nuevo@prov.com': { name: 'Prov Nuevo', phone: undefined, taxId: undefined },
      'otro@prov.com': { name: 'Otro SRL', phone: undefined, taxId: undefined },
    });
    store().updateProduct(2, { secondarySupplierEmail: undefined });
    const { pending, supplierData } = pendingNow();
    expect(Object.keys(supplierData)).toEqual(['nuevo@prov.com']);
    const dto = store().parsedDTO ?? { products: [] };
    expect(reviewCounts(dto.products, pending, supplierData, reviewIssues(dto, supplierData)).supplierNameMissing).toBe(false);
  });

  it('keeps listing what this import already created, and the import creates nothing twice', () => {
    store().addCreatedEntities({ brands: [{ name: 'Nueva Marca', id: 'b-new' }] });
    // The catalogue read again after the creation holds the brand now.
    const refreshed = { ...catalog, brands: [...catalog.brands, { id: 'b-new', name: 'Nueva Marca' }] };
    expect(pendingOfDraft(store(), refreshed).pending.brands).toEqual(['Nueva Marca', 'Otra']);
  });

  it('has the import create exactly what it lists after the edits', async () => {
    store().updateProduct(0, { supplierEmail: 'ventas@acme.com' });
    store().updateProduct(1, { category: 'Almacén > Golosinas' });
    store().removeProduct(2);
    const { pending, supplierData } = pendingNow();
    const posts: { path: string; body: Record<string, unknown> }[] = [];
    let next = 0;
    const outcome = await runBulkImport(
      {
        rows: store().parsedDTO?.products ?? [],
        catalog,
        businessId: 'biz-1',
        pending,
        pendingSupplierData: supplierData,
        created: noCreatedEntities(),
        variantGroups: [],
        productTypeId: 'type-1',
        now: () => new Date('2026-12-16T01:00:00Z'),
      },
      {
        postCore: async (path, body) => {
          posts.push({ path, body: body as Record<string, unknown> });
          return { data: { id: `new-${++next}` } };
        },
        createProducts: async (body) => {
          posts.push({ path: 'bulk-create', body: body as unknown as Record<string, unknown> });
          return { bulkId: 'bulk-1' };
        },
      },
      { onCreated: () => undefined, onStep: () => undefined },
    );
    expect(outcome).toEqual({ ok: true, bulkId: 'bulk-1' });
    expect(posts.map((post) => [post.path, post.body.name ?? post.body.email ?? null])).toEqual([
      ['/supplier/brands', 'Nueva Marca'],
      ['/supplier/suppliers', 'Prov Nuevo'],
      ['bulk-create', null],
    ]);
    // Both rows find the catalogue's "Almacén > Golosinas", whatever case they wrote it in.
    expect((posts[2].body.products as { categoryId: string }[]).map((product) => product.categoryId)).toEqual(['c-gol', 'c-gol']);
  });
});
