// A price template's cost chain as its card shows it: every product and
// subtotal rounded to cents as formed, extras on their stored base amount.

import { costChain, stageNamed, stageRows, type StageGroup } from '@/domain/pricing/cost-chain';
import { computePriceCosts } from '@/domain/pricing/compute-price-costs';
import { extraDiscountValue } from '@/domain/pricing/extras';
import type { ExtraDiscountEntry, PricedScheme, TaxEntry } from '@/domain/pricing/price';
import { formatAmount, parseMoney, toCents } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
import { foldedForSearch } from '@/lib/format/text';

export type ExtraGroupFigures = {
  group: number;
  base: number;
  /** "Aplicado sobre: {stage name}". */
  stageName: string;
  rows: { entry: ExtraDiscountEntry; amount: number }[];
  /** What the group takes off, its own taxes included. */
  subtotal: number;
};

export type TemplateFigures = {
  baseCost: number;
  beforeTaxes: StageGroup[];
  taxes?: StageGroup<TaxEntry>;
  afterTaxes: StageGroup[];
  extras: ExtraGroupFigures[];
  finalCost: number;
  retailPrice: number;
  wholesalePrice: number;
};

const round = parseMoney;

export function templateFigures(template: PricedScheme): TemplateFigures {
  const chain = costChain(template, { rounded: true });
  const stages = stageRows(chain);
  const extrasByGroup = new Map<number, ExtraDiscountEntry[]>();
  for (const extra of (template.appliedExtraDiscounts ?? []).filter((entry) => entry.isExtra === true)) {
    extrasByGroup.set(extra.group, [...(extrasByGroup.get(extra.group) ?? []), extra]);
  }
  const extras = [...extrasByGroup.entries()]
    .sort(([a], [b]) => a - b)
    .map(([group, entries]) => {
      const base = parseMoney(entries[0].baseCost);
      const baseGroup = entries[0].baseGroup;
      return {
        group,
        base,
        stageName: stageNamed(stages, baseGroup)?.name ?? `Subtotal ${baseGroup}`,
        rows: entries.map((entry) => ({ entry, amount: round((parseMoney(entry.baseCost) * parsePercent(entry.percentage)) / 100) })),
        subtotal: entries.reduce((sum, entry) => round(sum + extraDiscountValue(entry, round)), 0),
      };
    });
  const { finalCost, basePrice, wholesalerFinalPrice } = computePriceCosts(template, { variant: 'rounded' });
  return { baseCost: chain.baseCost, beforeTaxes: chain.beforeTaxes, taxes: chain.taxes, afterTaxes: chain.afterTaxes, extras, finalCost, retailPrice: basePrice, wholesalePrice: wholesalerFinalPrice };
}

/** The page's templates whose name holds the text, without case or accents. */
export function templatesNamed<T extends { name: string }>(templates: readonly T[], text: string): T[] {
  const wanted = foldedForSearch(text.trim());
  return wanted ? templates.filter((template) => foldedForSearch(template.name).includes(wanted)) : [...templates];
}

/** The amount as the creation sends it: "0" for nothing, else "1.234,50". */
export function templateAmountText(value: unknown): string {
  return toCents(value) === 0 ? '0' : formatAmount(value);
}
