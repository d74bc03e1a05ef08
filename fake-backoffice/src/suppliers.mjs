// Suppliers and brands: the GraphQL tables supplier_suppliers, supplier_brands,
// masterdata_brands, big_suppliers_big_suppliers and
// big_suppliers_buyer_pending_price_updates, and the core service's supplier,
// big-supplier connection and brand calls.
//
// A business's link with a large supplier is one object held both by the
// large supplier's row and by the business's own supplier row for it, so both
// reads see a connection request at once.
//
// This file holds the routes; seed rows in suppliers-seed.mjs, the row
// builders in suppliers-rules.mjs.

import { randomUUID } from 'node:crypto';
import { coreFailure } from './handler-kit.mjs';
import { contact, discount, supplierRow } from './suppliers-rules.mjs';


const text = (value) => (typeof value === 'string' && value.trim() ? value.trim() : null);
const rateOf = (value) => (typeof value === 'number' && Number.isFinite(value) && value >= 0 && value <= 100 ? value : undefined);

export function addSupplierRoutes(route, { data, readJson, sendJson }) {
  const tables = () => data().tables;
  const idOf = (ctx) => ctx.params.id;
  const core = (path) => `/zelv-core/api/v1/${path}`;
  const ownSupplier = (session, id) => tables().supplier_suppliers.find((row) => row.id === id && row.businessId === session.businessId);
  const ownBrand = (session, id) => tables().supplier_brands.find((row) => row.id === id && row.businessId === session.businessId);

  /** The supplier fields of a posted payload, or the text of what is wrong with it. */
  function supplierFields(body, supplierId, businessId, stored) {
    if (!text(body.name)) return 'name is required';
    if (!text(body.email)) return 'email is required';
    // The supplier form asks for the CUIT itself; the bulk upload creates suppliers without one.
    const discounts = Array.isArray(body.discounts) ? body.discounts : [];
    if (discounts.some((entry) => !text(entry?.name) || rateOf(entry?.rate) === undefined)) return 'each discount needs a name and a rate from 0 to 100';
    const contacts = Array.isArray(body.contacts) ? body.contacts : undefined;
    if (contacts?.some((entry) => !text(entry?.name))) return 'each contact needs a name';
    if (contacts && contacts.filter((entry) => entry.isPrimary === true).length > 1) return 'at most one contact is primary';
    const now = new Date().toISOString();
    const storedContacts = new Map((stored?.supplier_contacts ?? []).map((entry) => [entry.id, entry]));
    return {
      name: text(body.name),
      email: text(body.email),
      phone: text(body.phone),
      taxId: text(body.taxId),
      isActive: body.isActive !== false,
      address: body.address && typeof body.address === 'object' ? { ...body.address } : null,
      referenceContact: body.referenceContact && typeof body.referenceContact === 'object' ? { ...body.referenceContact } : {},
      supplier_discounts: discounts.map((entry) => discount(`dis-${randomUUID()}`, businessId, supplierId, text(entry.name), entry.rate, now)),
      ...(contacts || !stored
        ? {
            supplier_contacts: (contacts ?? []).map((entry) => {
              const kept = storedContacts.get(entry.id);
              return contact(kept?.id ?? `con-${randomUUID()}`, supplierId, text(entry.name), text(entry.role), text(entry.phone), text(entry.email), text(entry.notes), entry.isPrimary === true, kept?.createdAt ?? now);
            }),
          }
        : {}),
      updatedAt: now,
    };
  }

  route('POST', core('supplier/suppliers'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    const id = `sup-${randomUUID()}`;
    const fields = supplierFields(body, id, session.businessId);
    if (typeof fields === 'string') return coreFailure(ctx, 400, fields, 'INVALID_INPUT');
    const row = supplierRow(id, session.businessId, fields.name, new Date().toISOString(), fields);
    tables().supplier_suppliers.push(row);
    sendJson(ctx.response, 201, row, ctx.cors);
  });

  route('PUT', core('supplier/suppliers/:id'), async (ctx, session) => {
    const row = ownSupplier(session, idOf(ctx));
    if (!row || row.deleted) return coreFailure(ctx, 404, 'Supplier not found', 'SUPPLIER_NOT_FOUND');
    const fields = supplierFields(await readJson(ctx.request), row.id, session.businessId, row);
    if (typeof fields === 'string') return coreFailure(ctx, 400, fields, 'INVALID_INPUT');
    Object.assign(row, fields);
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  // One call both disables and enables: it flips isActive.
  route('DELETE', core('supplier/suppliers/:id'), (ctx, session) => {
    const row = ownSupplier(session, idOf(ctx));
    if (!row || row.deleted) return coreFailure(ctx, 404, 'Supplier not found', 'SUPPLIER_NOT_FOUND');
    Object.assign(row, { isActive: !row.isActive, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  route('POST', core('supplier/suppliers/:id/reactivate'), (ctx, session) => {
    const row = ownSupplier(session, idOf(ctx));
    if (!row) return coreFailure(ctx, 404, 'Supplier not found', 'SUPPLIER_NOT_FOUND');
    if (!row.deleted) return coreFailure(ctx, 409, 'The supplier is not deleted', 'INVALID_STATE');
    Object.assign(row, { deleted: false, deletedAt: null, isActive: true, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  route('POST', core('big-supplier/:id/request-connection'), async (ctx, session) => {
    const big = tables().big_suppliers_big_suppliers.find((row) => row.id === idOf(ctx) && row.isActive);
    if (!big) return coreFailure(ctx, 404, 'Big supplier not found', 'SUPPLIER_NOT_FOUND');
    const body = await readJson(ctx.request);
    const links = big.rel_big_supplier_businesses;
    const existing = links.find((entry) => entry.buyerBusinessId === session.businessId);
    if (existing && existing.status !== 'rejected') return coreFailure(ctx, 409, 'A connection already exists', 'INVALID_STATE');
    const now = new Date().toISOString();
    let local = tables().supplier_suppliers.find((row) => row.businessId === session.businessId && row.bigSupplierId === big.id);
    if (!local) {
      local = supplierRow(`sup-${randomUUID()}`, session.businessId, big.name, now, { email: big.email, phone: big.phone, taxId: big.taxId, isBigSupplier: true, bigSupplierId: big.id });
      tables().supplier_suppliers.push(local);
    }
    const entry = {
      id: `bsb-${randomUUID()}`,
      bigSupplierId: big.id,
      buyerBusinessId: session.businessId,
      localSupplierId: local.id,
      status: 'pending',
      priceUpdateMode: body.priceUpdateMode === 'manual' ? 'manual' : 'auto',
      autoAcceptOrders: false,
      paymentTermsDays: null,
      notes: text(body.notes),
      requestedAt: now,
      approvedAt: null,
      approvedBy: null,
      createdAt: now,
      updatedAt: now,
    };
    if (existing) links.splice(links.indexOf(existing), 1);
    links.push(entry);
    local.rel_big_supplier_businesses = [entry];
    sendJson(ctx.response, 201, entry, ctx.cors);
  });

  route('PATCH', core('big-supplier/:id/price-update-mode'), async (ctx, session) => {
    const { priceUpdateMode } = await readJson(ctx.request);
    if (priceUpdateMode !== 'auto' && priceUpdateMode !== 'manual') return coreFailure(ctx, 400, 'priceUpdateMode must be "auto" or "manual"', 'INVALID_INPUT');
    const big = tables().big_suppliers_big_suppliers.find((row) => row.id === idOf(ctx));
    const entry = big?.rel_big_supplier_businesses.find((item) => item.buyerBusinessId === session.businessId && item.status === 'approved');
    if (!entry) return coreFailure(ctx, 404, 'No approved connection with this supplier', 'SUPPLIER_NOT_FOUND');
    Object.assign(entry, { priceUpdateMode, updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, entry, ctx.cors);
  });

  // --- Brands ---------------------------------------------------------------
  route('GET', core('supplier/brands'), (ctx, session) => {
    sendJson(ctx.response, 200, tables().supplier_brands.filter((row) => row.businessId === session.businessId && !row.deleted), ctx.cors);
  });

  const brandRow = (session, name, imgUrl, mdId = null) => {
    const now = new Date().toISOString();
    return { id: `br-${randomUUID()}`, mdId, businessId: session.businessId, name, imgUrl, deleted: false, deletedAt: null, createdAt: now, updatedAt: now };
  };
  const nameTaken = (session, name, exceptId) =>
    tables().supplier_brands.some((row) => row.businessId === session.businessId && !row.deleted && row.id !== exceptId && row.name.toLowerCase() === name.toLowerCase());

  route('POST', core('supplier/brands'), async (ctx, session) => {
    const body = await readJson(ctx.request);
    const name = text(body.name);
    if (!name) return coreFailure(ctx, 400, 'El nombre es obligatorio', 'REQUIRED_FIELD');
    if (nameTaken(session, name)) return coreFailure(ctx, 409, 'Duplicate brand', 'DUPLICATE_ITEM');
    const brand = brandRow(session, name, text(body.imgUrl));
    tables().supplier_brands.push(brand);
    sendJson(ctx.response, 201, brand, ctx.cors);
  });

  route('POST', core('supplier/brands/md'), async (ctx, session) => {
    const { brandsId } = await readJson(ctx.request);
    if (!Array.isArray(brandsId) || brandsId.length === 0) return coreFailure(ctx, 400, 'brandsId must list master-data brand ids', 'INVALID_INPUT');
    const masters = brandsId.map((id) => tables().masterdata_brands.find((row) => row.id === id));
    if (masters.some((row) => !row)) return coreFailure(ctx, 404, 'Brand not found', 'BRAND_NOT_FOUND');
    const added = [];
    for (const master of masters) {
      const held = tables().supplier_brands.find((row) => row.businessId === session.businessId && row.mdId === master.id && !row.deleted);
      if (held) continue;
      const brand = brandRow(session, master.name, master.imgUrl, master.id);
      tables().supplier_brands.push(brand);
      added.push(brand);
    }
    sendJson(ctx.response, 201, added, ctx.cors);
  });

  route('PUT', core('supplier/brands/:id'), async (ctx, session) => {
    const brand = ownBrand(session, idOf(ctx));
    if (!brand) return coreFailure(ctx, 404, 'Brand not found', 'BRAND_NOT_FOUND');
    const body = await readJson(ctx.request);
    const name = text(body.name);
    if (!name) return coreFailure(ctx, 400, 'El nombre es obligatorio', 'REQUIRED_FIELD');
    if (nameTaken(session, name, brand.id)) return coreFailure(ctx, 409, 'Duplicate brand', 'DUPLICATE_ITEM');
    Object.assign(brand, { name, imgUrl: text(body.imgUrl), updatedAt: new Date().toISOString() });
    sendJson(ctx.response, 200, brand, ctx.cors);
  });

  // Deletes a brand, or brings a deleted one back.
  route('DELETE', core('supplier/brands/:id'), (ctx, session) => {
    const brand = ownBrand(session, idOf(ctx));
    if (!brand) return coreFailure(ctx, 404, 'Brand not found', 'BRAND_NOT_FOUND');
    const now = new Date().toISOString();
    Object.assign(brand, brand.deleted ? { deleted: false, deletedAt: null, updatedAt: now } : { deleted: true, deletedAt: now, updatedAt: now });
    sendJson(ctx.response, 200, brand, ctx.cors);
  });
}
