// The catalogue: products (catalog_products) with their suppliers by
// priority, gallery, variant dimensions and options (catalog_product_attributes),
// the variants derived from the active options, their barcodes, and the
// dimension master data (masterdata_dimensions); the core service's product,
// supplier, barcode and variant calls; and the image store's files under
// "/images/". Every relation is read at query time, so the sale, price and
// stock reads see a change at once.
//
// A variant call answers at once and stores its change a moment later, then
// pushes "catalog.attribute_workflow.completed" with the product id, as the
// back office's workflows do.
//
// This file holds the product, supplier, barcode and image routes; the
// variant routes are in catalog-variant-routes.mjs, seed rows in
// catalog-seed.mjs, the tables' rules in catalog-rules.mjs.

import { randomUUID } from 'node:crypto';
import { attributeRow, barcodeRow, defaultProductType, deriveVariants, fields, galleryRow, isText, linkProduct, optionImageRows, optionRow, productAnswer, supplierLink } from './catalog-rules.mjs';
import { slugOf } from './categories.mjs';
import { demoPictures } from './catalog-seed.mjs';
import { addCatalogVariantRoutes } from './catalog-variant-routes.mjs';
import { coreFailure, notFound } from './handler-kit.mjs';
import { moveStock, stockNewProduct, totalStock } from './inventory-rules.mjs';


// --- Routes ------------------------------------------------------------------------


export function addCatalogRoutes(route, { openRoute, data, readJson, sendJson, pushNotification, storedFile, workflowDelayMs = 1000 }) {
  const tables = () => data().tables;
  const base = '/zelv-core/api/v1/catalog/products';
  const path = (tail) => `${base}${tail}`;
  const own = (session, id) => tables().catalog_products.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  const ownVariant = (session, id) => tables().catalog_products_variants.find((row) => row.id === id && row.product?.businessId === session.businessId);
  const ownSupplier = (session, id) => tables().supplier_suppliers.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);

  /** The request's session and product, or the answer already sent. */
  function productOf(ctx, session) {
    const product = own(session, ctx.params.id);
    if (!product) {
      coreFailure(ctx, 404, 'Product not found', 'PRODUCT_NOT_FOUND');
      return {};
    }
    return { session, product };
  }

  function checkRefs(ctx, session, body) {
    if ('categoryId' in body && !tables().catalog_categories.some((row) => row.id === body.categoryId && row.businessId === session.businessId && !row.deleted)) {
      coreFailure(ctx, 400, 'categoryId must name a category of the business', 'CATEGORY_NOT_FOUND');
      return false;
    }
    if ('brandId' in body && body.brandId !== null && !tables().supplier_brands.some((row) => row.id === body.brandId && row.businessId === session.businessId && !row.deleted)) {
      coreFailure(ctx, 400, 'brandId must name a brand of the business', 'BRAND_NOT_FOUND');
      return false;
    }
    return true;
  }

  function addAttribute(product, { attribute, mdId, productAttributeOptions }) {
    const row = attributeRow(tables(), { productId: product.id, businessId: product.businessId, attribute: String(attribute).trim(), mdId });
    tables().catalog_product_attributes.push(row);
    for (const entry of Array.isArray(productAttributeOptions) ? productAttributeOptions : []) addOption(product, row, entry);
    return row;
  }

  function addOption(product, attribute, { value, optionImg, optionImage, isActive }) {
    const option = optionRow(tables(), attribute.id, { value, optionImg, isActive });
    tables().catalog_product_attribute_options.push(option);
    tables().catalog_product_option_images.push(...optionImageRows(option, product.id, optionImage));
    return option;
  }


  // --- Products ----------------------------------------------------------------------
  route('POST', path(''), async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!isText(body.title)) return coreFailure(ctx, 400, 'title is required', 'INVALID_INPUT');
    if (!Array.isArray(body.suppliers) || body.suppliers.some((entry) => !ownSupplier(session, entry?.supplierId))) {
      return coreFailure(ctx, 400, 'suppliers must list suppliers of the business', 'INVALID_INPUT');
    }
    if (!checkRefs(ctx, session, { categoryId: body.categoryId, brandId: body.brandId ?? null })) return;
    const now = new Date().toISOString();
    const product = linkProduct(tables(), {
      id: `prd-${randomUUID()}`, mdId: null, businessId: session.businessId, title: body.title.trim(), slug: slugOf(body.title), path: slugOf(body.title),
      categoryId: body.categoryId, brandId: body.brandId ?? null, productTypeId: body.productTypeId ?? defaultProductType,
      image: isText(body.image) ? body.image : null, dimension: null, sizeChart: null,
      shortDescription: body.shortDescription ?? null, longDescription: body.longDescription ?? null,
      isActive: body.isActive !== false, isEcommerceActive: body.isEcommerceActive === true, hasDeal: false,
      deleted: false, deletedAt: null, createdAt: now, updatedAt: now,
    });
    tables().catalog_products.push(product);
    for (const entry of body.suppliers) tables().catalog_products_suppliers.push(supplierLink(tables(), product.id, entry.supplierId, entry.name ?? ownSupplier(session, entry.supplierId).name, Number(entry.priority)));
    for (const image of Array.isArray(body.images) ? body.images : []) tables().catalog_products_images.push(galleryRow(product.id, image));
    for (const attribute of Array.isArray(body.attributes) ? body.attributes : []) {
      if (isText(attribute?.attribute)) addAttribute(product, attribute);
    }
    deriveVariants(tables(), product, now);
    stockNewProduct(tables(), product, now);
    sendJson(ctx.response, 201, productAnswer(product), ctx.cors);
  });

  route('PUT', path('/:id'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const body = await readJson(ctx.request);
    if ('title' in body && !isText(body.title)) return coreFailure(ctx, 400, 'title is required', 'INVALID_INPUT');
    if (!checkRefs(ctx, session, Object.fromEntries(['categoryId', 'brandId'].filter((key) => key in body).map((key) => [key, body[key]])))) return;
    for (const key of fields) if (body[key] !== undefined) product[key] = key === 'title' ? body.title.trim() : body[key];
    // null keeps the stored image, "" removes it.
    if (typeof body.image === 'string') product.image = body.image || null;
    if (Array.isArray(body.images)) {
      tables().catalog_products_images = tables().catalog_products_images.filter((row) => row.productId !== product.id);
      for (const image of body.images) tables().catalog_products_images.push(galleryRow(product.id, image));
    }
    product.updatedAt = new Date().toISOString();
    sendJson(ctx.response, 200, productAnswer(product), ctx.cors);
  });

  route('DELETE', path('/:id/disable'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    Object.assign(product, { isActive: false, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, productAnswer(product), ctx.cors);
  });

  route('DELETE', path('/:id'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const now = new Date().toISOString();
    Object.assign(product, { deleted: true, deletedAt: now, isActive: false, updatedAt: now });
    sendJson(ctx.response, 200, productAnswer(product), ctx.cors);
  });

  // --- Suppliers ---------------------------------------------------------------------
  const supplierEntries = (body) => (Array.isArray(body?.suppliers) ? body.suppliers : null);

  route('POST', path('/suppliers/massive'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!ownSupplier(session, body.newSupplier)) return coreFailure(ctx, 400, 'newSupplier must name a supplier of the business', 'SUPPLIER_NOT_FOUND');
    const changes = Array.isArray(body.products) ? body.products : [];
    const products = changes.map((entry) => own(session, entry?.productId));
    if (products.some((product) => !product) || changes.some((entry) => !supplierEntries(entry))) return coreFailure(ctx, 400, 'products must list products of the business with their suppliers', 'INVALID_INPUT');
    changes.forEach((entry, index) => {
      const product = products[index];
      tables().catalog_products_suppliers = tables().catalog_products_suppliers.filter((link) => link.productId !== product.id);
      for (const supplier of entry.suppliers) tables().catalog_products_suppliers.push(supplierLink(tables(), product.id, supplier.supplierId, supplier.name, Number(supplier.priority)));
    });
    sendJson(ctx.response, 201, { updated: products.length }, ctx.cors);
  });

  route('POST', path('/:id/suppliers'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const entries = supplierEntries(await readJson(ctx.request));
    if (!entries || entries.some((entry) => !ownSupplier(session, entry?.supplierId))) return coreFailure(ctx, 400, 'suppliers must list suppliers of the business', 'INVALID_INPUT');
    const held = new Set(product.products_suppliers.map((link) => link.supplierId));
    for (const entry of entries) {
      if (!held.has(entry.supplierId)) tables().catalog_products_suppliers.push(supplierLink(tables(), product.id, entry.supplierId, entry.name ?? '', Number(entry.priority)));
    }
    sendJson(ctx.response, 201, productAnswer(product).suppliers, ctx.cors);
  });

  route('PUT', path('/:id/suppliers'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const entries = supplierEntries(await readJson(ctx.request));
    if (!entries) return coreFailure(ctx, 400, 'suppliers is required', 'INVALID_INPUT');
    for (const link of product.products_suppliers) {
      const entry = entries.find((item) => item.supplierId === link.supplierId);
      if (entry) link.priority = Number(entry.priority);
    }
    sendJson(ctx.response, 200, productAnswer(product).suppliers, ctx.cors);
  });

  route('DELETE', path('/:id/suppliers/:supplierId'), (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const { supplierId } = ctx.params;
    if (!product.products_suppliers.some((link) => link.supplierId === supplierId)) return coreFailure(ctx, 404, 'The product has no such supplier', 'SUPPLIER_NOT_FOUND');
    const reassign = ctx.url.searchParams.get('reassign') === 'true';
    tables().catalog_products_suppliers = tables().catalog_products_suppliers.filter((link) => !(link.productId === product.id && link.supplierId === supplierId));
    product.products_suppliers.forEach((link, index) => (link.priority = index + 1));
    // Re-assigning hands the stock to the supplier now first; else the stock goes with it.
    const heir = reassign ? product.products_suppliers[0]?.supplierId : undefined;
    for (const inventory of tables().inventory_inventories.filter((row) => row.productId === product.id)) {
      const entries = tables().inventory_inventory_suppliers ?? [];
      for (const entry of entries.filter((item) => item.inventoryId === inventory.id && item.supplierId === supplierId)) {
        const target = heir && entries.find((other) => other.inventoryId === inventory.id && other.supplierId === heir);
        if (heir && !target) {
          Object.assign(entry, { supplierId: heir, id: `${inventory.id}-${heir}` });
          continue;
        }
        if (target) moveStock(tables(), target, { available: entry.availableStock });
        tables().inventory_inventory_suppliers = tables().inventory_inventory_suppliers.filter((other) => other !== entry);
      }
      totalStock(tables(), inventory);
    }
    if (!reassign) {
      for (const price of tables().pricing_prices ?? []) if (price.productId === product.id && price.supplierId === supplierId) price.isActive = false;
    }
    sendJson(ctx.response, 200, productAnswer(product).suppliers, ctx.cors);
  });

  // --- Barcodes ----------------------------------------------------------------------
  route('POST', path('/:id/variants/:variantId/barcodes'), async (ctx, session) => {
    const { product } = productOf(ctx, session);
    if (!product) return;
    const variant = ownVariant(session, ctx.params.variantId);
    if (!variant || variant.productId !== product.id) return coreFailure(ctx, 404, 'Variant not found', 'VARIANT_NOT_FOUND');
    const { barcodes } = await readJson(ctx.request);
    if (!Array.isArray(barcodes) || barcodes.length === 0 || barcodes.some((code) => !isText(code))) return coreFailure(ctx, 400, 'barcodes must be a list of codes', 'INVALID_INPUT');
    const held = new Set(variant.products_variants_barcodes.map((row) => row.barcode));
    if (barcodes.some((code) => held.has(code.trim())) || new Set(barcodes).size !== barcodes.length) return coreFailure(ctx, 409, 'The barcode already exists', 'BARCODE_ALREADY_EXISTS');
    const rows = barcodes.map((code) => barcodeRow(tables(), { businessId: session.businessId, barcode: code.trim(), originId: product.id, variantId: variant.id }));
    tables().catalog_products_variants_barcodes.push(...rows);
    sendJson(ctx.response, 201, rows.map(({ id, barcode, type, variantId }) => ({ id, barcode, type, variantId })), ctx.cors);
  });

  route('POST', path('/variants/:id/barcodes/:barcodeId'), (ctx, session) => {
    const variant = ownVariant(session, ctx.params.id);
    const { barcodeId } = ctx.params;
    const row = variant && tables().catalog_products_variants_barcodes.find((entry) => entry.id === barcodeId && entry.variantId === variant.id);
    if (!row) return coreFailure(ctx, 404, 'Barcode not found', 'BARCODE_NOT_FOUND');
    tables().catalog_products_variants_barcodes = tables().catalog_products_variants_barcodes.filter((entry) => entry !== row);
    sendJson(ctx.response, 200, { id: row.id, deleted: true }, ctx.cors);
  });


  addCatalogVariantRoutes(route, { tables, own, path, productOf, addAttribute, addOption, readJson, sendJson, pushNotification, workflowDelayMs });

  // --- The image store's public files ---------------------------------------------------
  openRoute('GET', '/images/*name', (ctx) => {
    const { name } = ctx.params;
    const file = storedFile(name) ?? (demoPictures.has(name) ? { type: 'image/png', bytes: demoPictures.get(name) } : null);
    if (!file) return notFound(ctx);
    // Only pictures are served as what they are; anything else comes back as plain bytes.
    const type = /^image\/(png|jpeg|gif|webp)$/.test(file.type ?? '') ? file.type : 'application/octet-stream';
    ctx.response.writeHead(200, { ...ctx.cors, 'Content-Type': type, 'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-store' });
    ctx.response.end(file.bytes);
  });

}

