// The chain of cost stages of a scheme: discounts before taxes group by group,
// the tax stage, discounts after taxes group by group. Extras are not stages.

import { parseMoney } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
import type { CostScheme, DiscountEntry, TaxEntry } from './price';

/** Exact figures (no rounding until shown), or every product and subtotal rounded to cents as formed. */
export type ChainRounding = { rounded?: boolean };

export type ChainRow<E> = { entry: E; amount: number };

export type StageGroup<E = DiscountEntry> = { group: number; base: number; subtotal: number; rows: ChainRow<E>[] };

export type CostChain = {
  /** The base cost, read as money (so to cents). */
  baseCost: number;
  beforeTaxes: StageGroup[];
  taxes?: StageGroup<TaxEntry>;
  afterTaxes: StageGroup[];
};

export type StageRow = { name: string; withTaxes: boolean; isTaxes: boolean; group: number; subtotal: number };

/** As formed: exact, or to cents. */
export function roundingOf({ rounded = false }: ChainRounding): (value: number) => number {
  return rounded ? parseMoney : (value) => value;
}

/** Entries by group number, ascending, each group in list order. Gaps stay gaps. */
function byGroup<E extends { group: number }>(entries: readonly E[]): [number, E[]][] {
  const groups = new Map<number, E[]>();
  for (const entry of entries) groups.set(entry.group, [...(groups.get(entry.group) ?? []), entry]);
  return [...groups.entries()].sort(([a], [b]) => a - b);
}

function discountGroup(group: number, base: number, entries: DiscountEntry[], round: (value: number) => number): StageGroup {
  let subtotal = base;
  const rows = entries.map((entry) => {
    const amount = round((base * parsePercent(entry.percentage)) / 100);
    subtotal = round(subtotal - amount);
    return { entry, amount };
  });
  return { group, base, subtotal, rows };
}

/** Each group is taken on the subtotal of the group before it, in ascending number. */
function cascade(first: number, groups: [number, DiscountEntry[]][], round: (value: number) => number): StageGroup[] {
  const stages: StageGroup[] = [];
  for (const [group, entries] of groups) stages.push(discountGroup(group, stages.at(-1)?.subtotal ?? first, entries, round));
  return stages;
}

export function costChain(scheme: CostScheme, options: ChainRounding = {}): CostChain {
  const round = roundingOf(options);
  const baseCost = parseMoney(scheme.baseCost);
  const discounts = scheme.appliedDiscounts ?? [];
  const beforeTaxes = cascade(baseCost, byGroup(discounts.filter((entry) => !entry.withTaxes)), round);
  const taxEntries = scheme.appliedTaxes ?? [];
  let taxes: StageGroup<TaxEntry> | undefined;
  if (taxEntries.length > 0) {
    const base = beforeTaxes.at(-1)?.subtotal ?? baseCost;
    let subtotal = base;
    const rows = taxEntries.map((entry) => {
      const amount = round((base * parsePercent(entry.percentage)) / 100);
      subtotal = round(subtotal + amount);
      return { entry, amount };
    });
    taxes = { group: taxEntries[0].group, base, subtotal, rows };
  }
  const afterGroups = byGroup(discounts.filter((entry) => entry.withTaxes));
  // Without taxes there is no stage for them to follow: they count as nothing.
  const afterTaxes = taxes
    ? cascade(taxes.subtotal, afterGroups, round)
    : afterGroups.map(([group, entries]) => ({ group, base: 0, subtotal: 0, rows: entries.map((entry) => ({ entry, amount: 0 })) }));
  return { baseCost, beforeTaxes, taxes, afterTaxes };
}

/** The selectable stages, in order: base cost, groups before taxes, the tax stage, groups after taxes. */
export function stageRows(chain: CostChain): StageRow[] {
  return [
    { name: 'Costo base', withTaxes: false, isTaxes: false, group: 0, subtotal: chain.baseCost },
    ...chain.beforeTaxes.map((stage) => ({ name: `Subtotal ${stage.group}`, withTaxes: false, isTaxes: false, group: stage.group, subtotal: stage.subtotal })),
    ...(chain.taxes ? [{ name: 'Subtotal con impuestos', withTaxes: false, isTaxes: true, group: chain.taxes.group, subtotal: chain.taxes.subtotal }] : []),
    ...chain.afterTaxes.map((stage) => ({ name: `Subtotal ${stage.group}`, withTaxes: true, isTaxes: false, group: stage.group, subtotal: stage.subtotal })),
  ];
}

export function allSubtotals(scheme: CostScheme, options: ChainRounding = {}): StageRow[] {
  return stageRows(costChain(scheme, options));
}

/** The stage row a number names (the first one, should two share it). */
export function stageNamed(rows: readonly StageRow[], group: number): StageRow | undefined {
  return rows.find((row) => row.group === group);
}
