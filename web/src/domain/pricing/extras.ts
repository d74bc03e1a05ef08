// Extra discounts: what each one is worth, and keeping their base amounts in
// step with the stages they name.

import { formatAmountPlain, parseMoney } from '@/lib/format/money';
import { stageNamed, type StageRow } from './cost-chain';
import { parsePercent } from '@/lib/format/percent';
import type { ExtraDiscountEntry } from './price';

/** baseCost × (p + p × s / 100) / 100, s the sum of the extra's own taxes. */
export function extraDiscountValue(extra: ExtraDiscountEntry, round: (value: number) => number = (value) => value): number {
  const percentage = parsePercent(extra.percentage);
  const ownTaxes = (extra.taxes ?? []).reduce((sum, tax) => sum + parsePercent(tax.percentage), 0);
  return round((parseMoney(extra.baseCost) * (percentage + (percentage * ownTaxes) / 100)) / 100);
}

/**
 * Each extra's base as the stage its `baseGroup` names now, written as
 * "1234,50". A number that names no stage falls back to `missing`: the
 * price's own base cost when computing, the stored amount in the editor.
 */
export function rebaseExtras(
  extras: readonly ExtraDiscountEntry[],
  stages: readonly StageRow[],
  missing: 'base cost' | 'keep',
): ExtraDiscountEntry[] {
  const baseCost = stages[0]?.subtotal ?? 0;
  return extras.map((extra) => {
    const stage = stageNamed(stages, extra.baseGroup);
    if (!stage && missing === 'keep') return extra;
    return { ...extra, baseCost: formatAmountPlain(stage?.subtotal ?? baseCost) };
  });
}

/**
 * The editor's re-basing: the extras with their bases current, or undefined
 * when none moved by more than 0.001 (so an unchanged scheme is not written back).
 */
export function editorRebase(extras: readonly ExtraDiscountEntry[], stages: readonly StageRow[]): ExtraDiscountEntry[] | undefined {
  const rebased = rebaseExtras(extras, stages, 'keep');
  const moved = rebased.some((extra, index) => Math.abs(parseMoney(extra.baseCost) - parseMoney(extras[index].baseCost)) > 0.001);
  return moved ? rebased : undefined;
}
