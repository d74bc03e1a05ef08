// Suppliers and brands: the GraphQL tables supplier_suppliers, supplier_brands,
// masterdata_brands, big_suppliers_big_suppliers and
// big_suppliers_buyer_pending_price_updates, and the core service's supplier,
// big-supplier connection and brand calls.
//
// A business's link with a large supplier is one object held both by the
// large supplier's row and by the business's own supplier row for it, so both
// reads see a connection request at once.

import { randomUUID } from 'node:crypto';
import { coreFailure } from './handler-kit.mjs';

const address = (street, streetNumber, postalCode, city, state) => ({ street, streetNumber, postalCode, city, state, country: 'Argentina' });

function contact(id, supplierId, name, role, phone, email, notes, isPrimary, at) {
  return { id, supplierId, name, role, phone, email, notes, isPrimary, createdAt: at, updatedAt: at };
}

function discount(id, businessId, supplierId, name, rate, at) {
  return { id, businessId, supplierId, name, rate, createdAt: at, updatedAt: at };
}

function supplierRow(id, businessId, name, at, fields = {}) {
  return {
    id,
    businessId,
    name,
    email: null,
    phone: null,
    taxId: null,
    address: null,
    isActive: true,
    deleted: false,
    deletedAt: null,
    createdAt: at,
    updatedAt: at,
    referenceContact: {},
    supplier_discounts: [],
    supplier_contacts: [],
    rel_purchases: [],
    rel_purchases_initial_debts: [],
    bigSupplierId: null,
    isBigSupplier: false,
    rel_big_supplier_businesses: [],
    ...fields,
  };
}

const directory = [
  ['bs-arcor', 'Arcor Mayorista', 'Arcor S.A.I.C.', '30-50279317-5', 'mayoristas@arcor.com.ar'],
  ['bs-molinos', 'Molinos Directo', 'Molinos Río de la Plata S.A.', '30-50090478-4', 'directo@molinos.com.ar'],
  ['bs-bagley', 'Bagley Distribución', 'Bagley Argentina S.A.', '30-61818201-8', 'ventas@bagley.com.ar'],
  ['bs-serenisima', 'La Serenísima B2B', 'Mastellone Hnos. S.A.', '30-50130581-7', 'b2b@laserenisima.com.ar'],
  ['bs-ledesma', 'Ledesma', 'Ledesma S.A.A.I.', '30-50125030-3', 'comercial@ledesma.com.ar'],
  ['bs-quilmes', 'Quilmes Distribución', 'Cervecería y Maltería Quilmes', '30-52533296-1', 'clientes@quilmes.com.ar'],
];

/**
 * Demo suppliers of "Almacén Don Pepe": two own suppliers (one owed money,
 * with contacts, discounts and reference data), one deleted, and one local row
 * per large-supplier link in each state (approved, pending, rejected,
 * suspended); two more large suppliers wait to be connected.
 */
export function seedSuppliers(B1, B2, at) {
  const bigSuppliers = directory.map(([id, name, legalName, taxId, email], index) => ({
    id,
    name,
    legalName,
    taxId,
    email,
    phone: `011 4${index}00-1000`,
    logo: null,
    isActive: true,
    createdAt: at(1),
    rel_big_supplier_businesses: [],
  }));
  const link = (bigSupplierId, localSupplierId, status, fields = {}) => ({
    id: `bsb-${bigSupplierId}`,
    bigSupplierId,
    buyerBusinessId: B1,
    localSupplierId,
    status,
    priceUpdateMode: 'review',
    autoAcceptOrders: false,
    paymentTermsDays: null,
    notes: null,
    requestedAt: at(3),
    approvedAt: null,
    approvedBy: null,
    createdAt: at(3),
    updatedAt: at(3),
    ...fields,
  });
  const links = [
    link('bs-arcor', 'sup-bs-arcor', 'approved', { approvedAt: at(5), approvedBy: 'usr-arcor', paymentTermsDays: 30, priceUpdateMode: 'auto', notes: 'Entrega los martes' }),
    link('bs-molinos', 'sup-bs-molinos', 'pending', { requestedAt: at(10), notes: 'Queremos su lista de precios' }),
    link('bs-bagley', 'sup-bs-bagley', 'rejected'),
    link('bs-serenisima', 'sup-bs-serenisima', 'suspended', { approvedAt: at(4), paymentTermsDays: 15 }),
  ];
  for (const entry of links) bigSuppliers.find((row) => row.id === entry.bigSupplierId).rel_big_supplier_businesses.push(entry);
  const localBig = links.map((entry, index) => {
    const big = bigSuppliers.find((row) => row.id === entry.bigSupplierId);
    return supplierRow(entry.localSupplierId, B1, big.name, at(6 + index), {
      email: big.email,
      phone: big.phone,
      taxId: big.taxId,
      isBigSupplier: true,
      bigSupplierId: big.id,
      rel_big_supplier_businesses: [entry],
    });
  });
  const suppliers = [
    supplierRow('sup-distrinorte', B1, 'Distribuidora Norte', at(1), {
      email: 'ventas@distrinorte.com.ar',
      phone: '011 4555-1234',
      taxId: '30-70000001-1',
      address: address('Av. San Martín', '2450', '1416', 'CABA', 'Buenos Aires'),
      referenceContact: { Horario: 'Lunes a viernes de 8 a 16', Reparto: 'Martes y jueves' },
      supplier_discounts: [
        discount('dis-pronto-pago', B1, 'sup-distrinorte', 'Pronto pago', 5, at(1)),
        discount('dis-volumen', B1, 'sup-distrinorte', 'Compra por volumen', 2.5, at(1)),
      ],
      supplier_contacts: [
        contact('con-carla', 'sup-distrinorte', 'Carla Méndez', 'Vendedora zona norte', '11 5555-0101', 'carla@distrinorte.com.ar', 'Atiende de lunes a viernes de 9 a 17', true, at(1)),
        contact('con-diego', 'sup-distrinorte', 'Diego Ruiz', 'Encargado de depósito', '11 5555-0102', null, null, false, at(1)),
      ],
      // What it is owed is read at query time: its purchases (1.500,50 and 200,25 left, purchases.mjs)
      // and its initial debt of 99,25 (initial-debts.mjs).
    }),
    supplierRow('sup-mayorista', B1, 'Mayorista Sur', at(2), {
      email: 'pedidos@mayoristasur.com.ar',
      phone: '011 4777-9876',
      taxId: '30-70000002-2',
      address: address('Av. Mitre', '850', '1870', 'Avellaneda', 'Buenos Aires'),
      supplier_contacts: [contact('con-sofia', 'sup-mayorista', 'Sofía Acosta', 'Ejecutiva de cuentas', '11 5555-0200', 'sofia@mayoristasur.com.ar', null, false, at(2))],
    }),
    supplierRow('sup-oeste', B1, 'Lácteos del Oeste', at(3), {
      email: 'contacto@lacteosoeste.com.ar',
      taxId: '30-70000004-4',
      deleted: true,
      deletedAt: at(9),
      isActive: false,
    }),
    ...localBig,
    supplierRow('sup-herramientas', B2, 'Herramientas SA', at(3), { email: 'info@herramientas.com.ar', taxId: '30-70000003-3' }),
  ];
  const update = (id, bigSupplierId, status, affectedVariantsCount, totalPriceIncrease, day, name) => {
    const big = bigSuppliers.find((row) => row.id === bigSupplierId);
    return {
      id,
      bigSupplierId,
      bigSupplierPriceUpdateId: `bspu-${id}`,
      buyerBusinessId: B1,
      status,
      affectedVariantsCount,
      totalPriceIncrease,
      notifiedAt: at(day),
      approvedAt: status === 'approved' || status === 'applied' ? at(day + 1) : null,
      approvedBy: null,
      rejectedAt: null,
      rejectedBy: null,
      rejectionReason: null,
      expiresAt: null,
      createdAt: at(day),
      updatedAt: at(day),
      big_supplier: { id: big.id, name: big.name, legalName: big.legalName, logo: big.logo },
      big_supplier_price_update: { id: `bspu-${id}`, name, description: null, status: 'published', publishedAt: at(day), scheduledAt: null, createdAt: at(day) },
    };
  };
  const pendingPriceUpdates = [
    update('ppu-1', 'bs-arcor', 'applied', 42, 8, 6, 'Lista marzo'),
    update('ppu-2', 'bs-arcor', 'pending', 18, 12.5, 12, 'Golosinas abril'),
    update('ppu-3', 'bs-arcor', 'rejected', 5, -3, 9, 'Ajuste chocolates'),
  ];
  return { suppliers, bigSuppliers, pendingPriceUpdates };
}

export function seedMasterBrands(at) {
  const rows = [
    ['md-arcor', 'Arcor', 'ind-almacen'],
    ['md-bagley', 'Bagley', 'ind-almacen'],
    ['md-cocacola', 'Coca-Cola', 'ind-almacen'],
    ['md-havanna', 'Havanna', 'ind-almacen'],
    ['md-ledesma', 'Ledesma', 'ind-almacen'],
    ['md-quilmes', 'Quilmes', 'ind-almacen'],
    ['md-stanley', 'Stanley', 'ind-ferreteria'],
    ['md-bahco', 'Bahco', 'ind-ferreteria'],
  ];
  return rows.map(([id, name, industryId]) => ({ id, name, industryId, imgUrl: null, createdAt: at(1), updatedAt: at(1) }));
}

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
