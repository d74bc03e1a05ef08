// Small builders of scheme entries for the tests: a percentage and a number.

import type { CostScheme, DiscountEntry, ExtraDiscountEntry, ExtraTax, TaxEntry } from './price';

let counter = 0;
const nextId = (kind: string) => `${kind}-${++counter}`;

export const before = (percentage: number | string, group: number, name = 'Descuento'): DiscountEntry =>
  ({ id: nextId('d'), type: 'discount', name, percentage: percentage as number, withTaxes: false, group, isExtra: false, extraId: null });

export const after = (percentage: number | string, group: number, name = 'Descuento'): DiscountEntry => ({ ...before(percentage, group, name), withTaxes: true });

export const tax = (percentage: number, group: number, name = 'IVA'): TaxEntry =>
  ({ id: nextId('t'), type: 'tax', name, percentage, withTaxes: false, group, isExtra: false, extraId: null });

export const extra = (percentage: number, group: number, baseGroup: number, baseCost: number | string = '0,00', taxes: ExtraTax[] = []): ExtraDiscountEntry => ({
  id: nextId('x'),
  type: 'discount',
  name: 'Extra',
  percentage,
  withTaxes: false,
  group,
  isExtra: true,
  baseCost,
  baseGroup,
  taxes,
});

/** A scheme from its entries, sorted into the three lists by kind. */
export function schemeOf(baseCost: number | string, ...entries: (DiscountEntry | TaxEntry | ExtraDiscountEntry)[]): CostScheme {
  return {
    baseCost,
    appliedDiscounts: entries.filter((entry): entry is DiscountEntry => entry.type === 'discount' && !('baseGroup' in entry)),
    appliedTaxes: entries.filter((entry): entry is TaxEntry => entry.type === 'tax'),
    appliedExtraDiscounts: entries.filter((entry): entry is ExtraDiscountEntry => 'baseGroup' in entry),
  };
}

/** The numbers of a scheme, for comparing renumberings. */
export function numbersOf(scheme: CostScheme) {
  return {
    before: scheme.appliedDiscounts.filter((entry) => !entry.withTaxes).map((entry) => entry.group),
    taxes: scheme.appliedTaxes.map((entry) => entry.group),
    after: scheme.appliedDiscounts.filter((entry) => entry.withTaxes).map((entry) => entry.group),
    extras: scheme.appliedExtraDiscounts.map((entry) => [entry.group, entry.baseGroup]),
  };
}
