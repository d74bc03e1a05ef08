// A cash desk's movements grouped the way the desk screens show them: money
// in and money out by what caused it, each group summed per payment method.
// Every sum is taken in whole cents.

import { parseApiAmount, toCents } from '@/lib/format/money';
import { textOf } from '@/lib/format/text';

export type DeskRecord = {
  id?: string;
  amount: unknown;
  type: string;
  origin: string;
  buyerType?: string | null;
  paymentMethod?: string | null;
};

/** One payment method's sum inside a card, in cents (negative for the groups shown with "-"). */
export type MethodRow = { method: string; cents: number };

export type MovementCard = { title?: string; rows: MethodRow[]; emptyText: string };

export type MovementGroup = {
  key: string;
  title: string;
  /** The group's sum in cents; the cancellation, refund and supplier-payment groups are negative. */
  totalCents: number;
  cards: MovementCard[];
};

export type DeskMovements = {
  income: MovementGroup[];
  openingCents: number;
  expenses: MovementGroup[];
  /** Entries of the list that are no readable movement (cut short, nested the wrong way): summed nowhere, counted here. */
  leftOut: number;
};

type Filter = (record: DeskRecord) => boolean;

type GroupSpec = {
  key: string;
  title: string;
  take: Filter;
  /** Cards inside the group; one untitled card when absent. */
  cards?: { title: string; take: Filter; emptyText: string }[];
  emptyText?: string;
  negative?: boolean;
  /** Hidden while it holds no record. */
  hideEmpty?: boolean;
};

const noMethod = 'Sin método de pago';

const isIn: Filter = (record) => record.type === 'in';
const isOut: Filter = (record) => record.type === 'out';
const originOf = (...origins: string[]): Filter => (record) => origins.includes(record.origin);
const buyer = (buyerType: string): Filter => (record) => record.buyerType === buyerType;
const all = (...filters: Filter[]): Filter => (record) => filters.every((filter) => filter(record));
const isAdjustment: Filter = (record) => record.origin.endsWith('-adjustment');

/** Sales and collections of one kind of client: everything in but expenses and adjustments. */
const clientIncome = (buyerType: string): Filter => all(buyer(buyerType), isIn, (record) => record.origin !== 'expense' && !isAdjustment(record));

const clientCards = [
  { title: 'Cobros', take: originOf('deposit'), emptyText: 'No hay cobros registrados...' },
  { title: 'Ordenes', take: originOf('order'), emptyText: 'No hay ordenes registrados...' },
];

const adjustment = (origin: string, title: string, take: Filter): GroupSpec => ({
  key: `${origin}-${take === isIn ? 'in' : 'out'}`,
  title,
  take: all(originOf(origin), take),
  emptyText: `No hay ${title.toLowerCase()} registrados...`,
  hideEmpty: true,
});

const incomeGroups: GroupSpec[] = [
  { key: 'retail', title: 'Minorista', take: clientIncome('retail'), cards: clientCards },
  { key: 'wholesale', title: 'Mayorista', take: clientIncome('wholesaler'), cards: clientCards },
  adjustment('deposit-adjustment', 'Ajuste de depósito', isIn),
  adjustment('order-adjustment', 'Ajuste de orden', isIn),
  {
    key: 'expense-cancellations',
    title: 'Cancelación de gastos',
    take: all(originOf('expense', 'expense-adjustment'), isIn),
    emptyText: 'No hay cancelaciones de gastos registradas...',
    hideEmpty: true,
  },
  {
    key: 'disbursement-cancellations',
    title: 'Cancelación de pagos a proveedores',
    take: all(originOf('disbursement', 'disbursement-adjustment'), isIn),
    emptyText: 'No hay cancelaciones de pagos a proveedores registradas...',
    hideEmpty: true,
  },
];

const collectionCancellations = (buyerType: string, title: string): GroupSpec => ({
  key: `deposit-cancellations-${buyerType}`,
  title,
  take: all(buyer(buyerType), originOf('deposit', 'deposit-adjustment'), isOut),
  cards: [{ title: 'Cobranzas', take: () => true, emptyText: 'No hay cobros registrados...' }],
  negative: true,
});

const expenseGroups = (withRefunds: boolean): GroupSpec[] => [
  { key: 'expenses', title: 'Gastos', take: all(originOf('expense', 'expense-adjustment'), isOut), emptyText: 'No hay gastos registrados...' },
  collectionCancellations('retail', 'Cancelación cobranzas minorista'),
  collectionCancellations('wholesaler', 'Cancelación cobranzas mayorista'),
  ...(withRefunds
    ? [{ key: 'refunds', title: 'Devoluciones', take: all(originOf('refund', 'refund-adjustment'), isOut), emptyText: 'No hay devoluciones registradas...', negative: true }]
    : []),
  // Supplier payments are taken whatever their buyer type: the back office
  // need not mark them with one.
  {
    key: 'disbursements',
    title: 'Pago a proveedores',
    take: all(originOf('disbursement', 'disbursement-adjustment'), isOut),
    emptyText: 'No hay pagos a proveedores registrados...',
    negative: true,
  },
  adjustment('deposit-adjustment', 'Ajuste de depósito', isOut),
  adjustment('order-adjustment', 'Ajuste de orden', isOut),
];

const recordCents = (record: DeskRecord) => toCents(parseApiAmount(record.amount));

/** Sums per payment method, in the order the methods first appear. */
export function sumsByMethod(records: readonly DeskRecord[], sign = 1): MethodRow[] {
  const sums = new Map<string, number>();
  for (const record of records) {
    const method = textOf(record.paymentMethod).trim() || noMethod;
    sums.set(method, (sums.get(method) ?? 0) + recordCents(record));
  }
  return [...sums].map(([method, cents]) => ({ method, cents: sign * cents || 0 }));
}

function buildGroup(spec: GroupSpec, records: readonly DeskRecord[]): MovementGroup | null {
  const taken = records.filter(spec.take);
  if (spec.hideEmpty && taken.length === 0) return null;
  const sign = spec.negative ? -1 : 1;
  const cards = (spec.cards ?? [{ title: undefined, take: () => true, emptyText: spec.emptyText ?? '' }]).map((card) => ({
    title: card.title,
    rows: sumsByMethod(taken.filter(card.take), sign),
    emptyText: card.emptyText,
  }));
  return { key: spec.key, title: spec.title, totalCents: sign * taken.reduce((sum, record) => sum + recordCents(record), 0) || 0, cards };
}

const build = (specs: GroupSpec[], records: readonly DeskRecord[]) => specs.map((spec) => buildGroup(spec, records)).filter((group): group is MovementGroup => group !== null);

/**
 * The "Ingresos" and "Egresos" lists of a desk. A closed desk is listed
 * without its refunds (`withRefunds` false).
 */
export function deskMovements(records: readonly DeskRecord[] | null | undefined, openAmount: unknown, { withRefunds = true } = {}): DeskMovements {
  const entries: readonly unknown[] = Array.isArray(records) ? records : [];
  const list = entries.filter(isReadableRecord);
  return { income: build(incomeGroups, list), openingCents: toCents(parseApiAmount(openAmount)), expenses: build(expenseGroups(withRefunds), list), leftOut: entries.length - list.length };
}

/** Whether an amount of the answer is a number, or a text that reads as one. */
export const isReadableAmount = (value: unknown) => (typeof value === 'number' && Number.isFinite(value)) || (typeof value === 'string' && value.trim() !== '' && Number.isFinite(Number(value)));

/** A movement the desk can place and sum: its origin and direction named, its amount a number. */
function isReadableRecord(entry: unknown): entry is DeskRecord {
  if (typeof entry !== 'object' || entry === null || Array.isArray(entry)) return false;
  const record = entry as Partial<DeskRecord>;
  return typeof record.origin === 'string' && (record.type === 'in' || record.type === 'out') && isReadableAmount(record.amount);
}
