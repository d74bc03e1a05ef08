// What a payment's allocation moves: the remaining amount of the purchase,
// order or initial debt it pays. Allocating lowers it (and raises what was
// paid), giving an allocation back raises it again; a target that reaches 0
// is complete. Amounts keep the kind they were stored with (number or text),
// and all sums are whole cents.

const cents = (value) => Math.round(Number(value ?? 0) * 100);
/** `row[field]` moved by `delta` cents, written back as a number or a "1234.50" text as it was. */
function shift(row, field, delta) {
  const moved = (cents(row[field]) + delta) / 100;
  row[field] = typeof row[field] === 'string' ? moved.toFixed(2) : moved;
}

/** The supplier initial debt `id`: its own table when there is one, else the supplier's embedded list. */
function supplierInitialDebt(tables, id, businessId) {
  const own = (tables.purchase_purchases_initial_debt ?? []).find((row) => row.id === id && row.businessId === businessId);
  if (own) return own;
  for (const supplier of tables.supplier_suppliers ?? []) {
    if (supplier.businessId !== businessId) continue;
    const entry = (supplier.rel_purchases_initial_debts ?? []).find((row) => row.id === id);
    if (entry) return entry;
  }
  return undefined;
}

/** The row an allocation of `origin` pays, with the fields it moves; undefined when there is none. */
export function allocationTarget(tables, side, origin, originId, businessId) {
  const kind = String(origin ?? '').toUpperCase();
  if (side === 'supplier' && kind === 'PURCHASE') {
    const row = (tables.purchase_purchases ?? []).find((entry) => entry.id === originId && entry.businessId === businessId && entry.status !== 'cancelled');
    return row && { row, remaining: 'currentRemainingAmount', paid: 'effectivePayables', settle: (done) => (row.paymentStatus = done ? 'paid' : cents(row.effectivePayables) > 0 ? 'partially-paid' : 'pending') };
  }
  if (side === 'supplier' && kind === 'DEBT') {
    const row = supplierInitialDebt(tables, originId, businessId);
    return row && { row, remaining: 'currentRemainingAmount', paid: 'effectivePayables', settle: (done) => (row.status = done ? 'completed' : 'pending') };
  }
  if (side === 'client' && kind === 'ORDER') {
    const row = (tables.orders_orders ?? []).find((entry) => entry.id === originId && entry.businessId === businessId && entry.status !== 'cancelled');
    return row && { row, remaining: 'currentRemainingAmount', paid: 'effectiveCollection', settle: (done) => (row.paymentStatus = done ? 'paid' : 'partially-paid') };
  }
  if (side === 'client' && kind === 'DEBT') {
    const row = (tables.collections_initial_debts ?? []).find((entry) => entry.id === originId && entry.businessId === businessId);
    return row && { row, remaining: 'remainingAmount', paid: 'effectiveCollection', settle: (done) => (row.status = done ? 'completed' : 'pending') };
  }
  return undefined;
}

/** What is left on a target, in cents. */
export const remainingCents = (target) => cents(target.row[target.remaining]);

/** Moves `amountCents` from the target's remaining amount to what was paid (negative: gives it back). */
export function applyToTarget(target, amountCents) {
  shift(target.row, target.remaining, -amountCents);
  if (target.row[target.paid] === null || target.row[target.paid] === undefined) target.row[target.paid] = 0;
  shift(target.row, target.paid, amountCents);
  target.settle(remainingCents(target) <= 0);
}

/** Gives back every allocation of a round (those not cancelled yet) and marks them cancelled. */
export function giveBackAllocations(tables, side, allocations, businessId) {
  let total = 0;
  for (const allocation of allocations) {
    if (allocation.status === 'canceled' || allocation.status === 'cancelled') continue;
    const amount = cents(allocation.amount);
    const target = allocationTarget(tables, side, allocation.origin, allocation.originId, businessId);
    if (target) applyToTarget(target, -amount);
    allocation.status = side === 'supplier' ? 'canceled' : 'cancelled';
    total += amount;
  }
  return total;
}

/**
 * The payment's side of allocations given back: what it has left rises by
 * `freed` cents, so its header ("Monto asignado") follows its rounds, and it
 * is "allocated" again, or "pending" once nothing stays allocated.
 */
export function freePayment(payment, freed, accountId, now = new Date().toISOString()) {
  if (freed <= 0) return;
  shift(payment, 'remainingAmount', freed);
  const pending = cents(payment.remainingAmount) >= cents(payment.amount);
  Object.assign(payment, { status: pending ? 'pending' : 'allocated', completedAt: null, completedBy: null, updatedAt: now, updatedBy: accountId });
}

export const amountCents = cents;
