// What differs between allocating a supplier payment and a collection: the
// texts, the targets' kinds and the body of the round. Everything else is one
// screen.

import { formatAmount, sumMoney } from '@/lib/format/money';
import type { Allocation, AllocationOrigin } from '@/domain/treasury/allocation';
import { destinations } from '@/lib/destinations';
import { failureLine } from '@/lib/errors/failure-sentence';

export type AllocationKind = 'supplier' | 'client';

/** A payment handed over by the list's "Asignar"; amounts as numbers read from the back office. */
export type PaymentToAllocate = {
  id: string;
  /** The payment's amount when handed over. */
  originalAmount: number;
  /** What the payment had still unallocated when handed over. */
  remainingAmount: number;
  counterpartId: string;
  counterpartName: string;
};

/** One open debt a round can pay. */
export type AllocationTarget = { id: string; origin: AllocationOrigin; createdAt: string; original: number; remaining: number };

type TargetTexts = {
  listTitle: string;
  search: string;
  empty: string;
  notFound: (text: string) => string;
  idLabel: string;
  dateLabel: string;
  remainingLabel: string;
  originalLabel: string;
  remainingAgainLabel: string;
  availableLabel: string;
  allocatedLabel: string;
  inputLabel: string;
};

const purchaseTexts: TargetTexts = {
  listTitle: 'Compras al proveedor:', search: 'Buscar compra...', empty: 'No hay compras pendientes con el proveedor...', notFound: (text) => `No se encontraron compras con el ID: ${text}`,
  idLabel: 'ID de la compra:', dateLabel: 'Fecha de la compra:', remainingLabel: 'Deuda restante de la compra:', originalLabel: 'Monto original de la compra:',
  remainingAgainLabel: 'Deuda restante de la compra:', availableLabel: 'Monto disponible para asignar a esta compra:', allocatedLabel: 'Monto asignado a esta compra:', inputLabel: 'Asignar un monto a esta compra',
};
const orderTexts: TargetTexts = {
  listTitle: 'Órdenes del cliente:', search: 'Buscar orden...', empty: 'No hay órdenes con deuda del cliente...', notFound: (text) => `No se encontraron órdenes con el ID: ${text}`,
  idLabel: 'ID de la orden:', dateLabel: 'Fecha de la orden:', remainingLabel: 'Deuda restante de la orden:', originalLabel: 'Monto original de la orden:',
  remainingAgainLabel: 'Deuda restante de la orden:', availableLabel: 'Monto disponible para asignar a esta orden:', allocatedLabel: 'Monto asignado a esta orden:', inputLabel: 'Asignar un monto a esta orden',
};
const debtTexts = (listTitle: string, empty: string): TargetTexts => ({
  listTitle, search: 'Buscar deuda...', empty, notFound: (text) => `No se encontraron deudas iniciales con el ID: ${text}`,
  idLabel: 'ID de la deuda inicial:', dateLabel: 'Fecha de la deuda inicial:', remainingLabel: 'Deuda restante de la deuda inicial:', originalLabel: 'Monto original de la deuda inicial:',
  remainingAgainLabel: 'Monto restante de la deuda inicial:', availableLabel: 'Monto disponible para asignar a esta deuda inicial:', allocatedLabel: 'Monto asignado a esta deuda inicial:', inputLabel: 'Asignar un monto a esta deuda inicial',
});

export const allocationTexts = {
  supplier: {
    title: 'Asignar pago a proveedores',
    counterpart: 'Proveedor:',
    totalDebt: 'Deuda total con el proveedor:',
    allocated: 'Monto asignado del pago:',
    hint: null as string | null,
    targets: { first: purchaseTexts, debts: debtTexts('Deudas iniciales con el proveedor:', 'No hay deudas iniciales pendientes con el proveedor...') },
    success: 'Se asignó el pago correctamente.',
    back: 'Volver a pagos',
    listPath: destinations.comprasPagos.href(),
    failure: (message: string) => failureLine(`Hubo un error al asignar el pago`, message),
  },
  client: {
    title: 'Asignar cobro',
    counterpart: 'Cliente:',
    totalDebt: 'Deuda total del cliente:',
    allocated: 'Monto asignado del cobro:',
    hint: 'Puedes asignar el monto total o una parte de él. Si asignas un monto menor al total, el resto quedará disponible para asignar a otras órdenes o deudas iniciales del cliente.' as string | null,
    targets: { first: orderTexts, debts: debtTexts('Deudas iniciales del cliente:', 'No hay deudas iniciales pendientes del cliente...') },
    success: 'Se asignó el cobro correctamente.',
    back: 'Volver a cobranzas',
    listPath: destinations.cobros.href(),
    failure: (message: string) => failureLine(`Hubo un error al asignar el cobro`, message),
  },
} as const;

export const textsOfOrigin = (kind: AllocationKind, origin: AllocationOrigin) => (origin === 'debt' ? allocationTexts[kind].targets.debts : allocationTexts[kind].targets.first);

/** The targets whose id holds the search text, case aside. */
export function matchingTargets<T extends { id: string }>(targets: readonly T[], text: string): T[] {
  const wanted = text.trim().toLowerCase();
  return wanted ? targets.filter((target) => target.id.toLowerCase().includes(wanted)) : [...targets];
}

const sentAllocations = (allocations: readonly Allocation[]) => allocations.map((entry) => ({ amount: formatAmount(entry.amount), origin: entry.origin, originId: entry.originId }));

export type SupplierRoundBody = { supplierId: string; disbursementId: string; allocations: { amount: string; origin: AllocationOrigin; originId: string }[] };
export type ClientRoundBody = { createdAt: string; createdBy: string; allocations: SupplierRoundBody['allocations']; depositId: string; buyerId: string; amount: string };

/** "Terminar asignación": the round as the back office takes it, amounts as "1.234,50". */
export function roundBody(kind: AllocationKind, payment: PaymentToAllocate, allocations: readonly Allocation[], author: { id: string }, now: Date): SupplierRoundBody | ClientRoundBody {
  if (kind === 'supplier') return { supplierId: payment.counterpartId, disbursementId: payment.id, allocations: sentAllocations(allocations) };
  return {
    createdAt: now.toISOString(), createdBy: author.id, allocations: sentAllocations(allocations), depositId: payment.id, buyerId: payment.counterpartId,
    amount: formatAmount(sumMoney(allocations.map((entry) => entry.amount))),
  };
}
