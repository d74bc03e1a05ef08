// Cancelling a cheque that paid something already allocated: how much of the
// allocation the payment's other methods no longer cover, where the user must
// take it from, and the body of the cancel call. Every amount is in cents.

import { formatAmount, parseApiAmount, toCents } from '@/lib/format/money';

export type ChequeRef = { id?: string | null; checkId?: string | null; checkNumber?: string | null; amount?: unknown };
export type PaymentLine = { amount?: unknown; checkInfo?: ChequeRef[] | null };
export type CollectionRound = { id: string; collection_allocations?: { amount?: unknown; origin?: string | null; originId?: string | null }[] | null };
export type PaymentRound = { id: string; allocatedAmount?: unknown; supplierId?: string | null };
export type PersonName = { name?: string | null; lastName?: string | null };

export type CancelCheque = {
  id: string;
  checkNumber: string;
  amount: unknown;
  origin: string;
  depositId?: string | null;
  rel_deposit?: { id: string; paymentMethods?: PaymentLine[] | null; collections?: CollectionRound[] | null; rel_buyer?: PersonName | null } | null;
  orderId?: string | null;
  rel_order?: { id: string; rel_buyer?: PersonName | null } | null;
  disbursementId?: string | null;
  rel_disbursement?: { id: string; paymentMethods?: PaymentLine[] | null; disbursement_payables?: PaymentRound[] | null; rel_supplier?: { name?: string | null } | null } | null;
  expenseId?: string | null;
  rel_expense?: { id: string; type?: string | null } | null;
};

/** What the payment's own figures say about one side (the collection or the supplier payment). */
export type SideFigures = { assignedCents: number; otherCents: number; hasRounds: boolean; onlyMethod: boolean };

export type SideNeed =
  | { kind: 'no-rounds' }
  | { kind: 'complete'; assignedCents: number }
  | { kind: 'covered' }
  | { kind: 'selection'; deficitCents: number; otherCents: number; assignedCents: number };

export type ConfirmNotice = 'collection-no-rounds' | 'payment-no-rounds' | 'collection-complete' | 'payment-complete' | 'covered' | 'expense' | 'order';

/** Which of the four cancel mutations sends it, named by what it refreshes besides the cheques. */
export type CancelTarget = 'collections' | 'disbursements' | 'expenses' | 'orders';

export type CancelPlan =
  | { step: 'analysing' }
  | { step: 'origin-choice'; action: 'gasto' | 'disbursement'; source: 'depósito' | 'orden'; processing: ConfirmPlan | SelectionPlan }
  | ConfirmPlan
  | SelectionPlan;

export type ConfirmPlan = { step: 'confirm'; target: CancelTarget; notices: ConfirmNotice[]; collection?: SideNeed; payment?: SideNeed; processesSource?: boolean };
export type SelectionPlan = {
  step: 'selection';
  target: CancelTarget;
  /** The collection's side, when orders must be chosen. */
  collection?: Extract<SideNeed, { kind: 'selection' }>;
  /** The supplier payment's side, when allocation rounds must be chosen. */
  payment?: Extract<SideNeed, { kind: 'selection' }>;
  processesSource?: boolean;
};

const cents = (value: unknown) => toCents(parseApiAmount(value));
const filled = (value: string | null | undefined): value is string => typeof value === 'string' && value !== '';

/** Whether a cheque of a payment line is this cheque: by its number, its cheque id or its id. */
export function isSameCheque(entry: ChequeRef, cheque: Pick<CancelCheque, 'id' | 'checkNumber'>): boolean {
  const mine = [cheque.checkNumber, cheque.id].filter(filled);
  return [entry.checkNumber, entry.checkId, entry.id].filter(filled).some((value) => mine.includes(value));
}

/** Σ of the lines, less this cheque's amount on each line that holds it. */
export function otherMethodsCents(lines: readonly PaymentLine[] | null | undefined, cheque: CancelCheque): number {
  return (lines ?? []).reduce((sum, line) => {
    const holds = (line.checkInfo ?? []).some((entry) => isSameCheque(entry, cheque));
    return sum + cents(line.amount) - (holds ? cents(cheque.amount) : 0);
  }, 0);
}

/**
 * Whether this cheque is all that paid: a single line whose cheque list is
 * just this cheque, or lines that all carry a cheque list where every line
 * with an amount holds this cheque and none holds another.
 */
export function isOnlyMethod(lines: readonly PaymentLine[] | null | undefined, cheque: CancelCheque): boolean {
  const list = lines ?? [];
  if (list.length === 0) return false;
  if (list.length === 1 && Array.isArray(list[0].checkInfo)) {
    const cheques = list[0].checkInfo;
    return cheques.length === 1 && isSameCheque(cheques[0], cheque);
  }
  return list.every((line) => {
    if (!Array.isArray(line.checkInfo)) return false;
    if (line.checkInfo.some((entry) => !isSameCheque(entry, cheque))) return false;
    return cents(line.amount) <= 0 || line.checkInfo.some((entry) => isSameCheque(entry, cheque));
  });
}

export function collectionFigures(cheque: CancelCheque): SideFigures | null {
  const deposit = cheque.rel_deposit;
  if (!deposit) return null;
  const rounds = deposit.collections ?? [];
  const assignedCents = rounds.reduce((sum, round) => sum + (round.collection_allocations ?? []).reduce((inner, allocation) => inner + cents(allocation.amount), 0), 0);
  return { assignedCents, otherCents: otherMethodsCents(deposit.paymentMethods, cheque), hasRounds: rounds.length > 0, onlyMethod: isOnlyMethod(deposit.paymentMethods, cheque) };
}

export function paymentFigures(cheque: CancelCheque): SideFigures | null {
  const disbursement = cheque.rel_disbursement;
  if (!disbursement) return null;
  const rounds = disbursement.disbursement_payables ?? [];
  const assignedCents = rounds.reduce((sum, round) => sum + cents(round.allocatedAmount), 0);
  return { assignedCents, otherCents: otherMethodsCents(disbursement.paymentMethods, cheque), hasRounds: rounds.length > 0, onlyMethod: isOnlyMethod(disbursement.paymentMethods, cheque) };
}

/** What cancelling needs of one side: nothing to undo, all of it, or a choice of what to de-allocate. */
export function sideNeed(figures: SideFigures): SideNeed {
  if (!figures.hasRounds) return { kind: 'no-rounds' };
  if (figures.onlyMethod) return { kind: 'complete', assignedCents: figures.assignedCents };
  if (figures.otherCents < figures.assignedCents) {
    return { kind: 'selection', deficitCents: figures.assignedCents - figures.otherCents, otherCents: figures.otherCents, assignedCents: figures.assignedCents };
  }
  return { kind: 'covered' };
}

const noticeOf = (need: SideNeed | undefined, side: 'collection' | 'payment'): ConfirmNotice[] => {
  if (!need) return [];
  if (need.kind === 'no-rounds') return [`${side}-no-rounds`];
  if (need.kind === 'complete') return [`${side}-complete`];
  if (need.kind === 'covered') return ['covered'];
  return [];
};

const hasCollection = (cheque: CancelCheque) => Boolean(cheque.depositId || cheque.rel_deposit);
const hasOrder = (cheque: CancelCheque) => Boolean(cheque.orderId || cheque.rel_order);
const hasPayment = (cheque: CancelCheque) => Boolean(cheque.disbursementId || cheque.rel_disbursement);
const hasExpense = (cheque: CancelCheque) => Boolean(cheque.expenseId || cheque.rel_expense);

/** Whether the cheque is a received one given on to an expense or a supplier payment. */
export function isReusedReceivedCheque(cheque: CancelCheque): boolean {
  return cheque.origin === 'third-party' && (hasCollection(cheque) || hasOrder(cheque)) && (hasExpense(cheque) || hasPayment(cheque));
}

/** When the user chooses to process a re-used cheque's origin too. */
function processingPlan(cheque: CancelCheque): ConfirmPlan | SelectionPlan {
  const target: CancelTarget = hasExpense(cheque) ? 'expenses' : 'disbursements';
  const figures = collectionFigures(cheque);
  if (figures && figures.hasRounds && figures.otherCents < figures.assignedCents) {
    const need = sideNeed({ ...figures, onlyMethod: false });
    if (need.kind === 'selection') return { step: 'selection', target, collection: need, processesSource: true };
  }
  return { step: 'confirm', target, notices: figures && !figures.hasRounds ? ['collection-no-rounds'] : figures ? ['covered'] : ['order'], processesSource: true };
}

/** The dialog's course for a cheque, decided in the order the rules are given. */
export function cancelPlan(cheque: CancelCheque): CancelPlan {
  const collection = hasCollection(cheque);
  const payment = hasPayment(cheque);
  if (!collection && !payment && !hasExpense(cheque) && !hasOrder(cheque)) return { step: 'analysing' };
  if (isReusedReceivedCheque(cheque)) {
    return { step: 'origin-choice', action: hasExpense(cheque) ? 'gasto' : 'disbursement', source: collection ? 'depósito' : 'orden', processing: processingPlan(cheque) };
  }
  if (hasExpense(cheque)) return { step: 'confirm', target: 'expenses', notices: ['expense'] };
  const collectionFigure = collectionFigures(cheque);
  const paymentFigure = paymentFigures(cheque);
  if (collection || payment) {
    const collectionNeed = collectionFigure ? sideNeed(collectionFigure) : collection ? ({ kind: 'no-rounds' } as const) : undefined;
    const paymentNeed = paymentFigure ? sideNeed(paymentFigure) : payment ? ({ kind: 'no-rounds' } as const) : undefined;
    const target: CancelTarget = collection ? 'collections' : 'disbursements';
    const collectionChoice = collectionNeed?.kind === 'selection' ? collectionNeed : undefined;
    const paymentChoice = paymentNeed?.kind === 'selection' ? paymentNeed : undefined;
    if (collectionChoice || paymentChoice) return { step: 'selection', target, collection: collectionChoice, payment: paymentChoice };
    const notices = [...noticeOf(collectionNeed, 'collection'), ...noticeOf(paymentNeed, 'payment')];
    return { step: 'confirm', target, notices: [...new Set(notices)], collection: collectionNeed, payment: paymentNeed };
  }
  return { step: 'confirm', target: 'orders', notices: ['order'] };
}

export type Candidate = { id: string; assignedCents: number; supplierId?: string | null };

/** The collection's order allocations, one per order with all that was assigned to it. */
export function orderCandidates(cheque: CancelCheque): Candidate[] {
  const byOrder = new Map<string, number>();
  for (const round of cheque.rel_deposit?.collections ?? []) {
    for (const allocation of round.collection_allocations ?? []) {
      // Allocation origins come as "order" or "ORDER".
      if (allocation.origin?.toLowerCase() !== 'order' || !allocation.originId) continue;
      byOrder.set(allocation.originId, (byOrder.get(allocation.originId) ?? 0) + cents(allocation.amount));
    }
  }
  return [...byOrder].map(([id, assignedCents]) => ({ id, assignedCents }));
}

/** The supplier payment's allocation rounds. */
export function roundCandidates(cheque: CancelCheque): Candidate[] {
  return (cheque.rel_disbursement?.disbursement_payables ?? []).map((round) => ({ id: round.id, assignedCents: cents(round.allocatedAmount), supplierId: round.supplierId }));
}

/** The amounts chosen per candidate id, in cents; a candidate without a choice is absent. */
export type Chosen = Readonly<Record<string, number>>;

export const chosenTotal = (chosen: Chosen) => Object.values(chosen).reduce((sum, value) => sum + value, 0);

/** What is still to be chosen; never below 0. */
export const remainingCents = (deficitCents: number, chosen: Chosen) => Math.max(0, deficitCents - chosenTotal(chosen));

/** The most a candidate may take: its assigned amount, and no more than what is left plus its own choice. */
export function candidateCap(candidate: Candidate, deficitCents: number, chosen: Chosen): number {
  return Math.max(0, Math.min(candidate.assignedCents, remainingCents(deficitCents, chosen) + (chosen[candidate.id] ?? 0)));
}

/** A typed amount (cents, or null for an empty field) clamped to the cap; 0 or empty drops the choice. */
export function chooseAmount(chosen: Chosen, candidate: Candidate, deficitCents: number, typedCents: number | null): Chosen {
  const amount = typedCents === null ? 0 : Math.min(Math.max(0, typedCents), candidateCap(candidate, deficitCents, chosen));
  const { [candidate.id]: _dropped, ...rest } = chosen;
  return amount > 0 ? { ...rest, [candidate.id]: amount } : rest;
}

/** One cent: what the back office's rounding may leave of a deficit. */
const tolerance = 1;

/** Whether a side has been chosen enough: at least its deficit less a cent. */
export const sideComplete = (deficitCents: number, chosen: Chosen) => chosenTotal(chosen) >= deficitCents - tolerance;

/** The summary's progress bar, 0 to 100; a deficit of 0 is complete. */
export function progressPercent(deficitCents: number, chosen: Chosen): number {
  if (deficitCents <= 0) return 100;
  return Math.min((chosenTotal(chosen) / deficitCents) * 100, 100);
}

/** "Atención" while more than a cent is missing, "Perfecto" once something is chosen and at most a cent is. */
export function selectionMessage(deficitCents: number, chosen: Chosen): 'missing' | 'ready' | null {
  if (remainingCents(deficitCents, chosen) > tolerance) return 'missing';
  return chosenTotal(chosen) > 0 ? 'ready' : null;
}

/** Whether "Cancelar cheque" may be pressed. */
export function mayCancel(plan: ConfirmPlan | SelectionPlan, chequeCents: number, orders: Chosen, rounds: Chosen): boolean {
  if (plan.step === 'confirm') return true;
  if (plan.collection && plan.payment) return sideComplete(plan.collection.deficitCents, orders) && sideComplete(plan.payment.deficitCents, rounds);
  if (plan.collection) return sideComplete(plan.collection.deficitCents, orders);
  if (plan.payment) return sideComplete(plan.payment.deficitCents, rounds);
  // A selection without a computed deficit asks for the whole cheque.
  return sideComplete(chequeCents, {});
}

export type CancelBody = {
  orders: { orderId: string; amount: string }[] | null;
  purchases: { purchaseId: string; amount: string }[] | null;
  shouldCancelSource?: boolean;
  reasonCancellation?: string;
};

const amountsOf = <K extends string>(key: K, chosen: Chosen) =>
  Object.entries(chosen)
    .filter(([, value]) => value > 0)
    .map(([id, value]) => ({ [key]: id, amount: formatAmount(value / 100) }) as Record<K, string> & { amount: string });

/**
 * The cancel call's body. A re-used received cheque says whether its origin
 * is processed too; only the sides that needed a choice send their amounts.
 */
export function cancelBody(cheque: CancelCheque, plan: ConfirmPlan | SelectionPlan | null, orders: Chosen, rounds: Chosen, reason: string): CancelBody {
  const body: CancelBody = { orders: null, purchases: null };
  const withOrders = plan?.step === 'selection' && plan.collection && Object.keys(orders).length > 0;
  const withRounds = plan?.step === 'selection' && plan.payment && Object.keys(rounds).length > 0;
  if (isReusedReceivedCheque(cheque)) {
    body.shouldCancelSource = plan?.processesSource === true;
    if (body.shouldCancelSource && withOrders) body.orders = amountsOf('orderId', orders);
  } else if (hasCollection(cheque) || hasPayment(cheque)) {
    if (withOrders) body.orders = amountsOf('orderId', orders);
    if (withRounds) body.purchases = amountsOf('purchaseId', rounds);
  }
  const trimmed = reason.trim();
  if (trimmed) body.reasonCancellation = trimmed;
  return body;
}

/** The mutation a plan is sent through; a re-used cheque cancelled alone goes as its expense or supplier payment. */
export function cancelTarget(cheque: CancelCheque, plan: CancelPlan): CancelTarget | null {
  if (plan.step === 'analysing') return null;
  if (plan.step === 'origin-choice') return hasExpense(cheque) ? 'expenses' : 'disbursements';
  return plan.target;
}
