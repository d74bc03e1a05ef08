// Adding and removing scheme entries while keeping the stage numbers in order:
// groups before taxes, then the tax stage, then groups after taxes, then extras.

import type { DiscountEntry, ExtraDiscountEntry, ExtraTax, SchemeLists, TaxEntry } from './price';

export type EntryFields = { name: string; percentage: number };

export type ExtraFields = EntryFields & { baseCost: string; baseGroup: number; taxes: ExtraTax[] };

const highest = (numbers: number[]): number | undefined => (numbers.length ? Math.max(...numbers) : undefined);

const beforeTaxes = (scheme: SchemeLists) => scheme.appliedDiscounts.filter((entry) => !entry.withTaxes);
const afterTaxes = (scheme: SchemeLists) => scheme.appliedDiscounts.filter((entry) => entry.withTaxes);

export function newEntryId(): string {
  return crypto.randomUUID();
}

/** The tax stage's number: the one the first tax was given. */
export function taxStageNumber(scheme: SchemeLists): number | undefined {
  return scheme.appliedTaxes[0]?.group;
}

/** The number a new extra group (or a first tax added from the tax section) takes. */
export function nextExtraGroup(scheme: SchemeLists): number {
  const last =
    highest(scheme.appliedExtraDiscounts.map((extra) => extra.group)) ??
    highest(afterTaxes(scheme).map((entry) => entry.group)) ??
    taxStageNumber(scheme) ??
    highest(beforeTaxes(scheme).map((entry) => entry.group));
  return last === undefined ? 2 : last + 1;
}

const discount = (fields: EntryFields, group: number, withTaxes: boolean): DiscountEntry => ({
  id: newEntryId(),
  type: 'discount',
  name: fields.name,
  percentage: fields.percentage,
  withTaxes,
  group,
  isExtra: false,
  extraId: null,
});

/** A discount before taxes in group `group`; a new group pushes every later stage up by one. */
export function addDiscountBeforeTaxes<S extends SchemeLists>(scheme: S, fields: EntryFields, group: number): S {
  const entry = discount(fields, group, false);
  if (beforeTaxes(scheme).some((other) => other.group === group)) return { ...scheme, appliedDiscounts: [...scheme.appliedDiscounts, entry] };
  const up = (number: number) => (number >= group ? number + 1 : number);
  return {
    ...scheme,
    appliedDiscounts: [...scheme.appliedDiscounts.map((other) => (other.withTaxes ? { ...other, group: other.group + 1 } : other)), entry],
    appliedTaxes: scheme.appliedTaxes.map((tax) => ({ ...tax, group: up(tax.group) })),
    appliedExtraDiscounts: scheme.appliedExtraDiscounts.map((extra) => ({ ...extra, group: up(extra.group), baseGroup: up(extra.baseGroup) })),
  };
}

export function addTax<S extends SchemeLists>(scheme: S, fields: EntryFields, group: number): S {
  const tax: TaxEntry = { id: newEntryId(), type: 'tax', name: fields.name, percentage: fields.percentage, withTaxes: false, group, isExtra: false, extraId: null };
  return { ...scheme, appliedTaxes: [...scheme.appliedTaxes, tax] };
}

export function addDiscountAfterTaxes<S extends SchemeLists>(scheme: S, fields: EntryFields, group: number): S {
  return { ...scheme, appliedDiscounts: [...scheme.appliedDiscounts, discount(fields, group, true)] };
}

export function addExtraDiscount<S extends SchemeLists>(scheme: S, fields: ExtraFields, group: number): S {
  const extra: ExtraDiscountEntry = {
    id: newEntryId(),
    type: 'discount',
    name: fields.name,
    percentage: fields.percentage,
    withTaxes: false,
    group,
    isExtra: true,
    baseCost: fields.baseCost,
    baseGroup: fields.baseGroup,
    taxes: fields.taxes,
  };
  return { ...scheme, appliedExtraDiscounts: [...scheme.appliedExtraDiscounts, extra] };
}

const downAbove = (limit: number) => (number: number) => (number > limit ? number - 1 : number);

/**
 * Removes the entry with `id`. When it was the last of its group the stages
 * above close the gap; removing the last tax takes the discounts after taxes
 * with it.
 */
export function removeSchemeEntry<S extends SchemeLists>(scheme: S, id: string): S {
  const extra = scheme.appliedExtraDiscounts.find((entry) => entry.id === id);
  if (extra) {
    const rest = scheme.appliedExtraDiscounts.filter((entry) => entry.id !== id);
    if (rest.some((entry) => entry.group === extra.group)) return { ...scheme, appliedExtraDiscounts: rest };
    const down = downAbove(extra.group);
    return { ...scheme, appliedExtraDiscounts: rest.map((entry) => ({ ...entry, group: down(entry.group) })) };
  }

  const tax = scheme.appliedTaxes.find((entry) => entry.id === id);
  if (tax) {
    const rest = scheme.appliedTaxes.filter((entry) => entry.id !== id);
    if (rest.length > 0) return { ...scheme, appliedTaxes: rest };
    const down = downAbove(tax.group);
    return {
      ...scheme,
      appliedTaxes: rest,
      appliedDiscounts: scheme.appliedDiscounts.filter((entry) => !entry.withTaxes),
      appliedExtraDiscounts: scheme.appliedExtraDiscounts.map((entry) => ({ ...entry, group: down(entry.group), baseGroup: down(entry.baseGroup) })),
    };
  }

  const removed = scheme.appliedDiscounts.find((entry) => entry.id === id);
  if (!removed) return scheme;
  const rest = scheme.appliedDiscounts.filter((entry) => entry.id !== id);
  // A group is one kind's group: a discount before taxes never shares one with a discount after them.
  if (rest.some((entry) => entry.withTaxes === removed.withTaxes && entry.group === removed.group)) return { ...scheme, appliedDiscounts: rest };
  const down = downAbove(removed.group);
  if (!removed.withTaxes) {
    return {
      ...scheme,
      appliedDiscounts: rest.map((entry) => ({ ...entry, group: down(entry.group) })),
      appliedTaxes: scheme.appliedTaxes.map((entry) => ({ ...entry, group: down(entry.group) })),
      appliedExtraDiscounts: scheme.appliedExtraDiscounts.map((entry) => ({ ...entry, baseGroup: down(entry.baseGroup) })),
    };
  }
  return {
    ...scheme,
    appliedDiscounts: rest.map((entry) => (entry.withTaxes ? { ...entry, group: down(entry.group) } : entry)),
    appliedExtraDiscounts: scheme.appliedExtraDiscounts.map((entry) => ({ ...entry, group: down(entry.group), baseGroup: down(entry.baseGroup) })),
  };
}
