// The BFF's product bulk upload: a job that builds the posted products batch by
// batch into the catalogue, its status and the history of a business's jobs.

import { randomUUID } from 'node:crypto';
import { attributeRow, deriveVariants, linkProduct, optionRow, supplierLink } from './catalog-rules.mjs';
import { slugOf } from './categories.mjs';
import { coreFailure, sendList } from './handler-kit.mjs';

export const BULK_BATCH_SIZE = 2;
/** A job moves one stage per status read, or per this time, whichever is further. */
export const BULK_STAGE_MS = 2000;

const B1 = 'biz-almacen';

/** Three past jobs of the demo shop: one clean, one with errors, one failed. */
export function seedBulkJobs(at) {
  const job = (id, status, startedAt, persisted, total, errors) => ({
    id,
    businessId: B1,
    status,
    startedAt,
    products: [],
    totalBatches: Math.ceil(total / BULK_BATCH_SIZE),
    persisted,
    failed: status === 'FAILED' ? total : total - persisted - errors.filter((entry) => entry.skipped).length,
    skipped: errors.filter((entry) => entry.skipped).length,
    errors: errors.map(({ identifier, message }) => ({ identifier, message })),
    reads: Infinity,
    createdAtMs: 0,
  });
  return [
    job('bulk-demo-1', 'COMPLETED', at(3, 10), 24, 24, []),
    job('bulk-demo-2', 'COMPLETED_WITH_ERRORS', at(6, 16), 10, 12, [
      { identifier: 'Leche entera 1 L', message: 'Productos, fila 3: "Leche entera 1 L" ya existe en el catálogo. Será omitido.', skipped: true },
      { identifier: 'Yogur bebible', message: 'Productos, fila 7: "Yogur bebible" ya existe en el catálogo. Será omitido.', skipped: true },
    ]),
    job('bulk-demo-3', 'FAILED', at(9, 11), 0, 8, [{ identifier: 'archivo', message: 'No se pudo leer el lote: el servicio de catálogo no respondió.' }]),
  ];
}

const text = (value) => (typeof value === 'string' ? value.trim() : '');
const same = (a, b) => text(a).toLowerCase() === text(b).toLowerCase();

const measure = (value) => typeof value === 'number' && Number.isFinite(value) && value >= 0;

/** Why the catalogue would refuse a posted product, or undefined when it takes it. */
function productFault(product) {
  if (!product || typeof product !== 'object' || !text(product.title) || !text(product.brandId) || !text(product.categoryId) || !Array.isArray(product.suppliers)) {
    return 'Faltan título, marca, categoría o proveedores.';
  }
  const dimension = product.dimension;
  if (dimension !== null && dimension !== undefined && ![dimension.weight?.quantity, dimension.width, dimension.height, dimension.depth].every(measure)) {
    return 'Las medidas deben ser números mayores o iguales a 0.';
  }
  return undefined;
}

/** A posted product as a catalogue row, with its suppliers, attributes and variants, as the other screens read them. */
function landProduct(tables, businessId, dto, now) {
  const id = `prd-${randomUUID()}`;
  const product = linkProduct(tables, {
    id,
    mdId: null,
    businessId,
    title: text(dto.title),
    slug: text(dto.slug) || slugOf(dto.title),
    path: text(dto.slug) || slugOf(dto.title),
    brandId: dto.brandId,
    categoryId: dto.categoryId,
    productTypeId: dto.productTypeId ?? null,
    image: null,
    dimension: dto.dimension ?? null,
    sizeChart: null,
    shortDescription: dto.shortDescription ?? null,
    longDescription: dto.longDescription ?? null,
    isActive: true,
    isEcommerceActive: false,
    hasDeal: false,
    deleted: false,
    deletedAt: null,
    createdAt: now,
    updatedAt: now,
  });
  tables.catalog_products.push(product);
  for (const entry of dto.suppliers) {
    const name = tables.supplier_suppliers.find((row) => row.id === entry.supplierId)?.name ?? entry.name ?? '';
    tables.catalog_products_suppliers.push(supplierLink(tables, id, entry.supplierId, name, Number(entry.priority)));
  }
  // A variant group's attributes: {name, values}; its variants follow from them.
  for (const attribute of Array.isArray(dto.attributes) ? dto.attributes : []) {
    const name = text(attribute?.name ?? attribute?.attribute);
    const values = Array.isArray(attribute?.values) ? attribute.values : Array.isArray(attribute?.options) ? attribute.options : [];
    if (!name || values.length === 0) continue;
    const row = attributeRow(tables, { productId: id, businessId, attribute: name });
    tables.catalog_product_attributes.push(row);
    tables.catalog_product_attribute_options.push(...values.map((value) => optionRow(tables, row.id, { value })));
  }
  deriveVariants(tables, product, now);
}

export function addBulkUploadRoutes(route, { data, readJson, sendJson }) {
  const jobs = () => data().tables.bulk_upload_jobs;
  const base = '/api/v1/catalog/products/bulk-create';

  /** Runs the batches the job is due for: one per status read, or one per stage time. */
  function advance(job) {
    if (job.status !== 'PENDING' && job.status !== 'PROCESSING_PRODUCTS') return;
    const due = Math.max(job.reads, Math.floor((Date.now() - job.createdAtMs) / BULK_STAGE_MS));
    const tables = data().tables;
    while (job.currentBatch < Math.min(due, job.totalBatches)) {
      job.status = 'PROCESSING_PRODUCTS';
      const batch = job.products.slice(job.currentBatch * BULK_BATCH_SIZE, (job.currentBatch + 1) * BULK_BATCH_SIZE);
      job.currentBatch += 1;
      const now = new Date().toISOString();
      for (const dto of batch) {
        const row = job.firstRow + job.products.indexOf(dto);
        const exists = tables.catalog_products.some(
          (product) => product.businessId === job.businessId && !product.deleted && same(product.title, dto.title) && product.brandId === dto.brandId && product.categoryId === dto.categoryId,
        );
        if (exists) {
          job.skipped += 1;
          job.errors.push({ identifier: text(dto.title), message: `Productos, fila ${row}: "${text(dto.title)}" ya existe en el catálogo. Será omitido.` });
        } else if (productFault(dto)) {
          job.failed += 1;
          job.errors.push({ identifier: text(dto?.title) || `fila ${row}`, message: `Productos, fila ${row}: "${text(dto?.title)}" no se pudo guardar. ${productFault(dto)}` });
        } else {
          landProduct(tables, job.businessId, dto, now);
          job.persisted += 1;
        }
      }
    }
    if (due > job.totalBatches) job.status = job.errors.length > 0 ? 'COMPLETED_WITH_ERRORS' : 'COMPLETED';
  }

  const statusOf = (job) => ({
    id: job.id,
    status: job.status,
    phases: {
      products: {
        currentBatch: job.currentBatch ?? job.totalBatches,
        totalBatches: job.totalBatches,
        persisted: job.persisted,
        failed: job.failed,
        skipped: job.skipped,
        total: job.products.length || job.persisted + job.failed + job.skipped,
      },
    },
    errors: job.errors,
  });

  route('POST', `${base}`, async (ctx, session) => {
    const body = await readJson(ctx.request);
    const products = Array.isArray(body?.products) ? body.products : null;
    if (!products || products.length === 0) return coreFailure(ctx, 400, 'products must be a non-empty list', 'INVALID_INPUT');
    const job = {
      id: `bulk-${randomUUID()}`,
      businessId: session.businessId,
      status: 'PENDING',
      startedAt: new Date().toISOString(),
      products,
      firstRow: 2,
      currentBatch: 0,
      totalBatches: Math.ceil(products.length / BULK_BATCH_SIZE),
      persisted: 0,
      failed: 0,
      skipped: 0,
      errors: [],
      reads: 0,
      createdAtMs: Date.now(),
    };
    jobs().push(job);
    sendJson(ctx.response, 201, { bulkId: job.id, status: job.status }, ctx.cors);
  });

  route('GET', `${base}/:id/status`, (ctx, session) => {
    const job = jobs().find((entry) => entry.id === ctx.params.id && entry.businessId === session.businessId);
    if (!job) return coreFailure(ctx, 404, 'Bulk job not found', 'NOT_FOUND');
    advance(job);
    job.reads += 1;
    sendJson(ctx.response, 200, statusOf(job), ctx.cors);
  });

  route('GET', `${base}`, (ctx, session) => {
    const query = ctx.url.searchParams;
    const limit = Math.max(1, Number.parseInt(query.get('limit') ?? '10', 10) || 10);
    const page = Math.max(1, Number.parseInt(query.get('page') ?? '1', 10) || 1);
    const own = jobs().filter((job) => job.businessId === session.businessId);
    for (const job of own) advance(job);
    const sorted = [...own].sort((a, b) => b.startedAt.localeCompare(a.startedAt));
    const entries = sorted.slice((page - 1) * limit, page * limit).map((job) => ({
      id: job.id,
      status: job.status,
      startedAt: job.startedAt,
      persistedProducts: job.persisted,
      totalProducts: job.products.length || job.persisted + job.failed + job.skipped,
      errorsCount: job.errors.length,
    }));
    sendList(ctx, { data: entries, total: own.length, page, limit });
  });
}
