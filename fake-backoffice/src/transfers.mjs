// Goods transfers between the business's shops: the requests
// (`inventory_inventory_transfers`) with their lines
// (`inventory_inventory_transfer_products`) and the core service's six calls.
// Approving reserves the chosen units of each supplier's entry in the sending
// shop, refusing more than it has available; marking it in transit takes them
// out; completing adds them to the asking shop under the same suppliers.
// Every call pushes its "inventory.transfer." event to the requester and to
// whoever made it.

import { randomUUID } from 'node:crypto';
import { coreFailureIn, resultEnvelope } from './handler-kit.mjs';
import { moveStock, receiveStock } from './inventory-rules.mjs';
import { cancelledDemoTransfer } from './inventory-seed.mjs';
import { linkMany, linkOne } from './relations.mjs';

const B1 = 'biz-almacen';
const finalStatuses = ['completed', 'cancelled', 'rejected'];
export const noReasonText = 'No hay razón especificada';

function linkTransfer(tables, row) {
  linkOne(row, 'rel_warehouse_from', tables, 'inventory_warehouses', 'warehouseRequestId');
  linkOne(row, 'rel_warehouse_to', tables, 'inventory_warehouses', 'warehouseDispatchId');
  linkMany(row, 'inventory_transfer_products', tables, 'inventory_inventory_transfer_products', 'inventoryTransferId');
  return row;
}

function linkLine(tables, line) {
  linkOne(line, 'rel_inventory', tables, 'inventory_inventories', 'inventoryId');
  linkOne(line, 'rel_product', tables, 'catalog_products', 'productId');
  return line;
}

const actor = (id, name) => ({ id, name, avatar: null });
const owner = actor('usr-owner', 'Laura Giménez');
const employee = actor('usr-employee', 'Pablo Ríos');

/** A transfer per status, dated from `now` back, so the list has groups of several days. */
export function seedTransfers(tables, at, now = new Date()) {
  const daysAgo = (days, hours = 0) => new Date(now.getTime() - days * 86_400_000 - hours * 3_600_000).toISOString();
  const rows = [];
  const lines = [];
  const transfer = (id, status, from, to, createdAt, products, fields = {}) => {
    rows.push(linkTransfer(tables, {
      id, businessId: B1, status, warehouseRequestId: from, warehouseDispatchId: to, requestedBy: owner, createdAt, updatedAt: createdAt,
      approvedAt: null, approvedBy: null, completedAt: null, completedBy: null, rejectedAt: null, rejectedBy: null, reason: null, cancelledAt: null, cancelledBy: null,
      approvedSuppliers: [], ...fields,
    }));
    products.forEach(([inventoryId, quantity], index) => {
      const inventory = tables.inventory_inventories.find((row) => row.id === inventoryId);
      lines.push(linkLine(tables, { id: `${id}-p${index + 1}`, inventoryTransferId: id, inventoryId, productId: inventory.productId, quantity }));
    });
  };
  const chosen = (entryId, quantity) => {
    const entry = tables.inventory_inventory_suppliers.find((row) => row.id === entryId);
    return { id: entry.id, supplierId: entry.supplierId, name: entry.name, inventoryId: entry.inventoryId, businessId: B1, quantity, priority: entry.priority };
  };
  transfer('5e1b7c20-2f4a-4c1e-9a51-3d0c7a9e1b01', 'requested', 'wh-palermo', 'wh-centro', daysAgo(0, 1), [['inv-7', 12], ['inv-9', 6]]);
  transfer('8a93d4f1-6c2e-4b7d-8e40-51f2b6c3d702', 'approved', 'wh-palermo', 'wh-deposito', daysAgo(1), [['inv-6', 4]], {
    approvedAt: daysAgo(1, -2), approvedBy: owner, approvedSuppliers: [chosen('inv-6-sup-mayorista', 4)],
  });
  transfer('c40e2b9a-1d7f-4e63-a2b8-7f90e4d1c603', 'inTransit', 'wh-centro', 'wh-deposito', daysAgo(2), [['inv-6', 2]], {
    requestedBy: employee, approvedAt: daysAgo(2, -1), approvedBy: owner, approvedSuppliers: [chosen('inv-6-sup-mayorista', 2)],
  });
  transfer('e7f1a3c5-9b2d-4f80-b1e6-2a4c8d0f5e04', 'rejected', 'wh-palermo', 'wh-centro', daysAgo(3), [['inv-13', 20]], {
    rejectedAt: daysAgo(3, -3), rejectedBy: owner, reason: 'Los fideos quedan para la promoción del fin de semana.',
  });
  transfer('2b6d8f0e-4a1c-4d39-9c7e-6e8a0b2d4f05', 'completed', 'wh-centro', 'wh-palermo', daysAgo(5), [['inv-3', 3]], {
    approvedAt: daysAgo(5, -1), approvedBy: owner, completedAt: daysAgo(4), completedBy: employee, approvedSuppliers: [chosen('inv-3-sup-mayorista', 3)],
  });
  // The stock history of Local Centro's milk names this one (sent, then cancelled).
  transfer(cancelledDemoTransfer, 'cancelled', 'wh-palermo', 'wh-centro', at(10), [['inv-2', 5]], {
    approvedAt: at(10, 14), approvedBy: owner, cancelledAt: at(12), cancelledBy: owner, approvedSuppliers: [chosen('inv-2-sup-distrinorte', 5)],
  });
  // The approved one holds its units reserved in the depot.
  reserve(tables, rows[1].approvedSuppliers, 1);
  tables.inventory_inventory_transfers = rows;
  tables.inventory_inventory_transfer_products = lines;
}

const isWhole = (value, least) => Number.isInteger(value) && value >= least;

/** Moves the chosen units between available and reserved (`sign` 1 reserves, -1 releases). */
function reserve(tables, chosen, sign) {
  for (const choice of chosen) {
    const entry = tables.inventory_inventory_suppliers.find((row) => row.id === choice.id);
    if (entry) moveStock(tables, entry, { available: -sign * choice.quantity, reserved: sign * choice.quantity });
  }
}

/** Takes reserved units out of the sending shop (`sign` 1) or puts them back as available (-1), with their history rows. */
function takeOut(tables, row, sign) {
  for (const choice of row.approvedSuppliers) {
    const entry = tables.inventory_inventory_suppliers.find((candidate) => candidate.id === choice.id);
    if (!entry) continue;
    const why = { origin: sign > 0 ? 'TRANSFER' : 'CANCELLED_TRANSFER', originId: row.id };
    moveStock(tables, entry, sign > 0 ? { reserved: -choice.quantity } : { available: choice.quantity }, why);
  }
}

/** The asking shop's inventory of the sent variant, opened when the shop has none. */
function receivingInventory(tables, sent, warehouseId) {
  const found = tables.inventory_inventories.find((row) => row.warehouseId === warehouseId && row.productId === sent.productId && row.combinationString === sent.combinationString && !row.deleted);
  if (found) return found;
  const copy = { ...sent, id: `inv-${randomUUID()}`, warehouseId, stock: 0, availableStock: 0, reservedStock: 0, oversoldStock: 0, reservedStockBy: [], oversoldStockBy: [], lastBulkId: null };
  for (const key of ['inventory_suppliers', 'inventory_transactions', 'rel_product', 'rel_variant', 'warehouse']) delete copy[key];
  linkMany(copy, 'inventory_suppliers', tables, 'inventory_inventory_suppliers', 'inventoryId');
  linkMany(copy, 'inventory_transactions', tables, 'inventory_inventory_transactions', 'inventoryId');
  linkOne(copy, 'rel_product', tables, 'catalog_products', 'productId');
  linkOne(copy, 'warehouse', tables, 'inventory_warehouses', 'warehouseId');
  tables.inventory_inventories.push(copy);
  return copy;
}

/** The actor of a call as the page sends it: {id, name, avatar}. */
function readActor(value, session) {
  const entry = value && typeof value === 'object' ? value : {};
  return { id: typeof entry.id === 'string' && entry.id ? entry.id : session.accountId, name: typeof entry.name === 'string' ? entry.name : '', avatar: typeof entry.avatar === 'string' ? entry.avatar : null };
}

export function addTransferRoutes(route, { data, readJson, sendJson, pushNotification }) {
  const tables = () => data().tables;
  const core = (path) => `/zelv-core/api/v1/inventory/transfer${path}`;
  const fail = coreFailureIn(resultEnvelope);
  const ownShop = (session, id) => tables().inventory_warehouses.find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  const ownTransfer = (session, id) => tables().inventory_inventory_transfers.find((row) => row.id === id && row.businessId === session.businessId);
  const linesOf = (row) => tables().inventory_inventory_transfer_products.filter((line) => line.inventoryTransferId === row.id);
  const summary = (row) => ({ id: row.id, transferId: row.id, status: row.status, warehouseRequestId: row.warehouseRequestId, warehouseDispatchId: row.warehouseDispatchId });

  // The back office settles a step a moment after answering; the socket says so.
  function announce(session, row, step) {
    const users = new Set([session.accountId, row.requestedBy?.id].filter(Boolean));
    setTimeout(() => {
      for (const userId of users) {
        pushNotification({ userId, businessId: row.businessId, warehouseId: row.warehouseDispatchId, type: `inventory.transfer.${step}`, title: 'Transferencia de mercadería', payload: summary(row) });
      }
    }, 200);
  }

  /** A transition of one transfer: found, in one of `from`, then `apply`d and announced. */
  function transition(path, from, step, apply) {
    route('PUT', core(`/:id/${path}`), async (ctx, session) => {
      const row = ownTransfer(session, ctx.params.id);
      if (!row) return fail(ctx, 404, 'Transfer not found', 'TRANSFER_NOT_FOUND');
      if (!from(row.status)) return fail(ctx, 409, `A transfer in status "${row.status}" cannot be ${step.replace('_', ' ')}`, 'TRANSFER_INVALID_STATUS');
      const body = (await readJson(ctx.request)) ?? {};
      const refusal = apply(row, body, session);
      if (refusal) return fail(ctx, refusal[0], refusal[1], refusal[2]);
      row.updatedAt = new Date().toISOString();
      announce(session, row, step);
      sendJson(ctx.response, 200, { isFailure: false, data: summary(row) }, ctx.cors);
    });
  }

  route('POST', core(''), async (ctx, session) => {
    const body = (await readJson(ctx.request)) ?? {};
    const asking = ownShop(session, body.warehouseRequestId);
    const sending = ownShop(session, body.warehouseDispatchId);
    if (!asking || !sending) return fail(ctx, 404, 'Warehouse not found', 'WAREHOUSE_NOT_FOUND');
    if (asking.id === sending.id) return fail(ctx, 400, 'The asking and the sending shop must differ', 'INVALID_INPUT');
    if (!Array.isArray(body.products) || body.products.length === 0) return fail(ctx, 400, 'At least one product is required', 'INVALID_INPUT');
    const id = randomUUID();
    const lines = [];
    for (const [index, product] of body.products.entries()) {
      const inventory = tables().inventory_inventories.find((row) => row.id === product?.inventoryId && row.warehouseId === sending.id);
      if (!inventory || inventory.productId !== product.productId) return fail(ctx, 400, `Product ${index + 1}: inventory not found in the sending shop`, 'INVALID_INPUT');
      // No upper bound: the sending shop's stock is weighed when it approves.
      if (!isWhole(product.quantity, 1)) return fail(ctx, 400, `Product ${index + 1}: the quantity must be a whole number of at least 1`, 'INVALID_INPUT');
      lines.push(linkLine(tables(), { id: `${id}-p${index + 1}`, inventoryTransferId: id, inventoryId: inventory.id, productId: inventory.productId, quantity: product.quantity }));
    }
    const now = new Date().toISOString();
    const row = linkTransfer(tables(), {
      id, businessId: session.businessId, status: 'requested', warehouseRequestId: asking.id, warehouseDispatchId: sending.id, requestedBy: readActor(body.requestedBy, session),
      createdAt: now, updatedAt: now, approvedAt: null, approvedBy: null, completedAt: null, completedBy: null, rejectedAt: null, rejectedBy: null, reason: null,
      cancelledAt: null, cancelledBy: null, approvedSuppliers: [],
    });
    tables().inventory_inventory_transfers.push(row);
    tables().inventory_inventory_transfer_products.push(...lines);
    announce(session, row, 'created');
    sendJson(ctx.response, 201, { isFailure: false, data: summary(row) }, ctx.cors);
  });

  transition('approve', (status) => status === 'requested', 'approved', (row, body, session) => {
    const chosen = Array.isArray(body.suppliers) ? body.suppliers : [];
    if (chosen.length === 0) return [400, 'Choose the suppliers the units come from', 'INVALID_INPUT'];
    const lines = linesOf(row);
    const taken = [];
    for (const [index, choice] of chosen.entries()) {
      const entry = tables().inventory_inventory_suppliers.find((item) => item.id === choice?.id);
      if (!entry || !lines.some((line) => line.inventoryId === entry.inventoryId)) return [400, `Supplier ${index + 1}: not a stock entry of the requested products`, 'INVALID_INPUT'];
      if (!isWhole(choice.quantity, 1)) return [400, `Supplier ${index + 1}: the quantity must be a whole number of at least 1`, 'INVALID_INPUT'];
      if (choice.quantity > entry.availableStock) return [409, `${entry.name ?? 'The supplier'} has only ${entry.availableStock} units available`, 'INSUFFICIENT_STOCK'];
      taken.push({ id: entry.id, supplierId: entry.supplierId, name: entry.name, inventoryId: entry.inventoryId, businessId: entry.businessId, quantity: choice.quantity, priority: entry.priority });
    }
    for (const line of lines) {
      const chosenUnits = taken.filter((choice) => choice.inventoryId === line.inventoryId).reduce((sum, choice) => sum + choice.quantity, 0);
      if (chosenUnits !== line.quantity) return [400, `The suppliers chosen add up to ${chosenUnits} of the ${line.quantity} units requested`, 'INVALID_INPUT'];
    }
    reserve(tables(), taken, 1);
    Object.assign(row, { status: 'approved', approvedAt: new Date().toISOString(), approvedBy: readActor(body, session), approvedSuppliers: taken });
    return undefined;
  });

  transition('in-transit', (status) => status === 'approved', 'in_transit', (row) => {
    takeOut(tables(), row, 1);
    row.status = 'inTransit';
    return undefined;
  });

  transition('complete', (status) => status === 'inTransit', 'completed', (row, body, session) => {
    for (const choice of row.approvedSuppliers) {
      const sent = tables().inventory_inventories.find((item) => item.id === choice.inventoryId);
      if (!sent) continue;
      const target = receivingInventory(tables(), sent, row.warehouseRequestId);
      receiveStock(tables(), target.id, choice.supplierId, choice.quantity, { origin: 'TRANSFER', originId: row.id });
    }
    Object.assign(row, { status: 'completed', completedAt: new Date().toISOString(), completedBy: readActor(body, session) });
    return undefined;
  });

  transition('reject', (status) => status === 'requested' || status === 'approved', 'rejected', (row, body, session) => {
    if (row.status === 'approved') reserve(tables(), row.approvedSuppliers, -1);
    const reason = typeof body.reason === 'string' && body.reason.trim() ? body.reason.trim() : noReasonText;
    Object.assign(row, { status: 'rejected', rejectedAt: new Date().toISOString(), rejectedBy: readActor(body.rejecter, session), reason });
    return undefined;
  });

  transition('cancel', (status) => !finalStatuses.includes(status), 'cancelled', (row, body, session) => {
    if (row.requestedBy?.id !== session.accountId) return [403, 'Only the user who requested the transfer can cancel it', 'FORBIDDEN'];
    if (row.status === 'approved') reserve(tables(), row.approvedSuppliers, -1);
    if (row.status === 'inTransit') {
      takeOut(tables(), row, -1);
    }
    Object.assign(row, { status: 'cancelled', cancelledAt: new Date().toISOString(), cancelledBy: readActor(body, session) });
    return undefined;
  });
}
