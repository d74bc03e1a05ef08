// The import of a reviewed file: the missing brands, categories and suppliers
// one by one through the core service, then every product in one bulk-create
// call. What an earlier attempt created is never created again; each entity is
// reported the moment it exists, so a retry after a failure picks up there.

import type { TemplateCatalog } from '@/services/export/template/catalog';
import type { VariantGroup } from './analysis-types';
import type { BulkProductRow } from './bulk-types';
import { buildBulkProducts, skippedSummary } from './build-bulk-products';
import type { CreatedEntities, PendingEntities, SupplierData } from './entity-types';
import { nameKey as normal } from './pending-entities';
import type { ProductDto } from './product-dto';
import { failureText } from '@/lib/errors/error-text';
import { CallFailure } from '@/lib/errors/failure';
import { CommandFailure } from '@/platform/command-failure';
import { HttpError } from '@/services/http-client';

/**
 * What a failed import says: the failure table's text or a known code's for a
 * call that failed (never a native or HTTP wording), else the import's own
 * message ("Error desconocido" when it has none).
 */
export function importFailureText(error: unknown): string {
  const fromCall = error instanceof CommandFailure || error instanceof CallFailure || error instanceof HttpError;
  const own = !fromCall && error instanceof Error && error.message ? error.message : 'Error desconocido';
  return failureText(error, own);
}

export const importSteps = [
  { id: 'brands', label: 'Creando marcas' },
  { id: 'categories', label: 'Creando categorías' },
  { id: 'suppliers', label: 'Creando proveedores' },
  { id: 'build', label: 'Armando productos' },
  { id: 'send', label: 'Enviando al servidor' },
] as const;

export type ImportStepId = (typeof importSteps)[number]['id'];
export type StepStatus = 'pending' | 'running' | 'completed' | 'failed' | 'skipped';
export type ImportStepState = { status: StepStatus; created: number; total: number; text?: string };

export type ImportInput = {
  rows: readonly BulkProductRow[];
  catalog: TemplateCatalog | undefined;
  businessId: string | undefined;
  pending: PendingEntities;
  pendingSupplierData: Readonly<Record<string, SupplierData>>;
  created: CreatedEntities;
  variantGroups: readonly VariantGroup[];
  productTypeId: string;
  now: () => Date;
};

export type ImportCalls = {
  /** A core-service post; answers the HTTP answer ({data}) or a bare text. */
  postCore: (path: string, body: unknown) => Promise<unknown>;
  createProducts: (body: { products: ProductDto[] }) => Promise<unknown>;
};

export type ImportEvents = {
  onCreated: (added: Partial<CreatedEntities>) => void;
  onStep: (id: ImportStepId, state: ImportStepState) => void;
};

export type ImportOutcome = { ok: true; bulkId: string } | { ok: false; message: string };

const isObject = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === 'object';
const at = (value: unknown, ...path: string[]): unknown => path.reduce<unknown>((node, step) => (isObject(node) ? node[step] : undefined), value);
const present = (value: unknown): string | undefined =>
  (typeof value === 'string' && value !== '') || typeof value === 'number' ? String(value) : undefined;

/** The id of a created entity, wherever the answer carries it. */
export function createdIdOf(answer: unknown, kind: 'brand' | 'category' | 'supplier'): string | undefined {
  const candidates = [
    at(answer, 'data', 'data', 'id'),
    at(answer, 'data', 'data', `${kind}Id`),
    at(answer, 'data', 'id'),
    at(answer, 'data', `${kind}Id`),
    kind === 'category' ? undefined : at(answer, 'data', kind, 'id'),
    answer,
  ];
  for (const candidate of candidates) {
    const id = present(candidate);
    if (id !== undefined) return id;
  }
  return undefined;
}

export function bulkIdOf(answer: unknown): string | undefined {
  for (const candidate of [at(answer, 'data', 'bulkId'), at(answer, 'bulkId'), at(answer, 'id'), answer]) {
    const id = present(candidate);
    if (id !== undefined) return id;
  }
  return undefined;
}

/** Creates what is left of a step's list; a list an earlier attempt already created is that step completed. */
async function createEach<T>(
  listed: readonly T[],
  items: readonly T[],
  create: (item: T) => Promise<void>,
  step: { id: ImportStepId; failure: (count: number) => string },
  events: ImportEvents,
): Promise<void> {
  if (items.length === 0) {
    events.onStep(step.id, { status: listed.length > 0 ? 'completed' : 'skipped', created: 0, total: 0 });
    return;
  }
  let created = 0;
  let failed = 0;
  events.onStep(step.id, { status: 'running', created, total: items.length });
  for (const item of items) {
    try {
      await create(item);
      created++;
    } catch (error) {
      failed++;
      console.error(`[bulk-import] ${step.id}:`, error);
    }
    events.onStep(step.id, { status: 'running', created, total: items.length });
  }
  events.onStep(step.id, failed === 0 ? { status: 'completed', created, total: items.length } : { status: 'failed', created, total: items.length, text: step.failure(failed) });
}

function required(id: string | undefined, what: string): string {
  if (id === undefined) throw new Error(`La respuesta no trae el id de ${what}`);
  return id;
}

export async function runBulkImport(input: ImportInput, calls: ImportCalls, events: ImportEvents): Promise<ImportOutcome> {
  const { rows, catalog, businessId } = input;
  if (rows.length === 0 || !catalog || !businessId) return { ok: false, message: 'Faltan datos para iniciar el import' };
  // Our own running copy: the caller's store is told of each addition, and later steps see it here.
  const created: CreatedEntities = {
    brands: [...input.created.brands],
    suppliers: [...input.created.suppliers],
    categories: [...input.created.categories],
  };
  const record = (added: Partial<CreatedEntities>) => {
    created.brands.push(...(added.brands ?? []));
    created.suppliers.push(...(added.suppliers ?? []));
    created.categories.push(...(added.categories ?? []));
    events.onCreated(added);
  };
  try {
    // 1. Brands.
    const createdBrandNames = new Set(created.brands.map((brand) => normal(brand.name)));
    const brands = input.pending.brands.filter((name) => !createdBrandNames.has(normal(name)));
    await createEach(
      input.pending.brands,
      brands,
      async (name) => {
        const answer = await calls.postCore('/supplier/brands', { name, businessId, imgUrl: '' });
        record({ brands: [{ name, id: required(createdIdOf(answer, 'brand'), 'la marca') }] });
      },
      { id: 'brands', failure: (count) => `${count} marcas no se pudieron crear` },
      events,
    );

    // 2. Categories, level by level from the top.
    // Levels meet the catalogue's in any case, so "bebidas" is never made a twin of "Bebidas".
    const existing = new Map(catalog.categories.filter((category) => category.id).map((category) => [normal(category.breadcrumb), category.id as string]));
    const createdCategory = (breadcrumb: string) => created.categories.find((category) => normal(category.breadcrumb) === normal(breadcrumb));
    const breadcrumbs = input.pending.categoryBreadcrumbs.filter((breadcrumb) => !createdCategory(breadcrumb));
    await createEach(
      input.pending.categoryBreadcrumbs,
      breadcrumbs,
      async (breadcrumb) => {
        const levels = breadcrumb.split('>').map((level) => level.trim());
        let rootId: string | null = null;
        let parentId: string | null = null;
        for (let depth = 1; depth <= levels.length; depth++) {
          const prefix = levels.slice(0, depth).join(' > ');
          const known = createdCategory(prefix);
          const foundId = known?.categoryId ?? existing.get(normal(prefix));
          if (foundId !== undefined) {
            rootId ??= known?.rootId ?? foundId;
            parentId = foundId;
            continue;
          }
          const answer = await calls.postCore('/catalog/categories', {
            name: levels[depth - 1],
            rootId,
            parentId,
            businessId,
            isActive: true,
            hasDeal: false,
          });
          const id = required(createdIdOf(answer, 'category'), 'la categoría');
          rootId ??= id;
          // Every level is kept, so a retry after a lower level failed does not make this one twice.
          record({ categories: [{ breadcrumb: prefix, categoryId: id, rootId, parentId: id }] });
          parentId = id;
        }
        if (!createdCategory(breadcrumb) && parentId !== null) {
          record({ categories: [{ breadcrumb, categoryId: parentId, rootId: rootId ?? parentId, parentId }] });
        }
      },
      { id: 'categories', failure: (count) => `${count} categorías no se pudieron crear` },
      events,
    );

    // 3. Suppliers with a name; one without a name cannot be created.
    const createdEmails = new Set(created.suppliers.map((supplier) => normal(supplier.email)));
    const emails = input.pending.supplierEmails.filter((email) => !createdEmails.has(normal(email)) && input.pendingSupplierData[email]?.name?.trim());
    await createEach(
      input.pending.supplierEmails,
      emails,
      async (email) => {
        const data = input.pendingSupplierData[email];
        const name = (data.name ?? '').trim();
        const answer = await calls.postCore('/supplier/suppliers', {
          name,
          email,
          businessId,
          isActive: true,
          phone: data.phone ?? '',
          taxId: data.taxId ?? '',
          discounts: [],
          referenceContact: null,
          contacts: [],
        });
        record({ suppliers: [{ email, id: required(createdIdOf(answer, 'supplier'), 'el proveedor'), name }] });
      },
      { id: 'suppliers', failure: (count) => `${count} proveedores no se pudieron crear` },
      events,
    );

    // 4. Build.
    events.onStep('build', { status: 'running', created: 0, total: rows.length });
    const { products, skipped } = buildBulkProducts(rows, {
      catalog,
      created,
      variantGroups: input.variantGroups,
      businessId,
      productTypeId: input.productTypeId,
      at: input.now().toISOString(),
    });
    if (products.length === 0) {
      events.onStep('build', { status: 'failed', created: 0, total: rows.length, text: skippedSummary(skipped) });
      return { ok: false, message: 'No se pudieron armar productos. Revisá que las marcas, categorías y proveedores se hayan creado correctamente.' };
    }
    events.onStep('build', { status: 'completed', created: products.length, total: products.length });

    // 5. Send.
    events.onStep('send', { status: 'running', created: 0, total: 1 });
    const bulkId = bulkIdOf(await calls.createProducts({ products }));
    if (bulkId === undefined) {
      events.onStep('send', { status: 'failed', created: 0, total: 1, text: 'El backend no devolvió un bulkId' });
      return { ok: false, message: 'El backend no devolvió un bulkId' };
    }
    events.onStep('send', { status: 'completed', created: 1, total: 1 });
    return { ok: true, bulkId };
  } catch (error) {
    return { ok: false, message: importFailureText(error) };
  }
}
