// From a scheme and its margins to the final cost and the selling prices.

import type { MoneyInput } from '@/lib/format/money';
import { costChain, roundingOf, stageRows, type CostChain } from './cost-chain';
import { extraDiscountValue, rebaseExtras } from './extras';
import { parsePercent } from '@/lib/format/percent';
import type { ExtraDiscountEntry, PricedScheme } from './price';

/**
 * Where the figures are used decides how they are formed:
 * - "canonical": the edit store and the optimistic update after a price edit;
 * - "summary": one supplier price in the edit sheet — extras on their stored
 *   base (the editor keeps it current), only entries marked `isExtra`;
 * - "rounded": applying a template, the mass-change editor and the price
 *   templates — every product and subtotal rounded to cents as formed, extras
 *   as in "summary";
 * - "selection": a template applied to one price of a selection — the
 *   canonical form on that price's own base cost, its extras re-based on it.
 */
export type CostVariant = { variant: 'canonical' } | { variant: 'summary' } | { variant: 'rounded' } | { variant: 'selection'; baseCost: MoneyInput };

export type PriceCosts = {
  baseCost: number;
  basePrice: number;
  costWithDiscountsWithTaxes: number;
  costWithDiscountsWithoutTaxes: number;
  costWithTaxes: number;
  extraDiscountsValue: number;
  finalCost: number;
  netProfit: number;
  profitMargin: number;
  appliedExtraDiscounts: ExtraDiscountEntry[];
  wholesalerProfitMargin: number;
  wholesalerNetProfit: number;
  wholesalerFinalPrice: number;
};

/** The highest-numbered stage after the base cost (the first wins a tie), when some group after taxes exists. */
function costWithDiscountsWithTaxes(chain: CostChain): number {
  if (chain.afterTaxes.length === 0) return 0;
  const [, ...stages] = stageRows(chain);
  return stages.reduce((highest, row) => (row.group > highest.group ? row : highest)).subtotal;
}

/**
 * The cost before extras: the last stage that exists, looking at the groups
 * after taxes (only with taxes), the tax stage, the groups before taxes, and
 * else the base cost. A stage whose subtotal is 0 still counts: a 100 %
 * discount leaves nothing to pay.
 */
function costBeforeExtras(chain: CostChain): number {
  const stage = (chain.taxes ? chain.afterTaxes.at(-1) : undefined) ?? chain.taxes ?? chain.beforeTaxes.at(-1);
  return stage ? stage.subtotal : chain.baseCost;
}

export function computePriceCosts(price: PricedScheme, options: CostVariant = { variant: 'canonical' }): PriceCosts {
  const rounded = options.variant === 'rounded';
  const round = roundingOf({ rounded });
  const scheme = options.variant === 'selection' ? { ...price, baseCost: options.baseCost } : price;
  const chain = costChain(scheme, { rounded });
  const stored = scheme.appliedExtraDiscounts ?? [];
  const onStoredBase = options.variant === 'summary' || options.variant === 'rounded';
  const appliedExtraDiscounts = onStoredBase ? [...stored] : rebaseExtras(stored, stageRows(chain), 'base cost');
  const counted = onStoredBase ? appliedExtraDiscounts.filter((extra) => extra.isExtra === true) : appliedExtraDiscounts;
  const extraDiscountsValue = counted.reduce((sum, extra) => round(sum + extraDiscountValue(extra, round)), 0);
  const finalCost = round(costBeforeExtras(chain) - extraDiscountsValue);
  const profitMargin = parsePercent(price.profitMargin);
  const wholesalerProfitMargin = parsePercent(price.wholesalerProfitMargin);
  const basePrice = round(finalCost + round((finalCost * profitMargin) / 100));
  const wholesalerNetProfit = round((finalCost * wholesalerProfitMargin) / 100);
  return {
    baseCost: chain.baseCost,
    basePrice,
    costWithDiscountsWithTaxes: costWithDiscountsWithTaxes(chain),
    costWithDiscountsWithoutTaxes: chain.beforeTaxes.at(-1)?.subtotal ?? 0,
    costWithTaxes: chain.taxes?.subtotal ?? 0,
    extraDiscountsValue,
    finalCost,
    netProfit: round(basePrice - finalCost),
    profitMargin,
    appliedExtraDiscounts,
    wholesalerProfitMargin,
    wholesalerNetProfit,
    wholesalerFinalPrice: round(finalCost + wholesalerNetProfit),
  };
}
