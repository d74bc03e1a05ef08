// The scheme sheet of a mass change: the example scheme copied whole into
// every selected price (a price of 0 gets no extras), or a template's scheme
// with its extras re-based on each price (the store works the figures).

import type { Price, SchemeLists } from '@/domain/pricing/price';
import { parseMoney } from '@/lib/format/money';

export const exampleBaseCost = 1000;

export function withScheme(original: Price, scheme: SchemeLists): Price {
  const noExtras = parseMoney(original.baseCost) === 0;
  return {
    ...original,
    appliedDiscounts: scheme.appliedDiscounts,
    appliedTaxes: scheme.appliedTaxes,
    appliedExtraDiscounts: noExtras ? [] : scheme.appliedExtraDiscounts,
  };
}
