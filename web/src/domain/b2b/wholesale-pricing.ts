// B2B prices of a big supplier's variants: the editor's entries, the price
// each one results in, and what "Guardar precios" sends.

import { parseMoney, toCents } from '@/lib/format/money';
import { readPercent } from '@/lib/format/percent';
import { marginOf, withPercent } from './exact-cents';

export type PricedVariant = {
  id: string;
  baseCost?: number | null;
  wholesalePrice?: number | null;
  suggestedRetailPrice?: number | null;
  isActive?: boolean | null;
};

export type WholesaleMode = 'margin' | 'fixed';

export type PricingEntry = {
  variantId: string;
  wholesaleMode: WholesaleMode;
  wholesaleMargin: string;
  wholesaleFixed: string;
  suggestedRetailPrice: string;
};

const amount = (value: number | null | undefined) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** An amount as the money fields show it: "1320", "1320,5". */
export function amountText(value: number): string {
  return String(value).replace('.', ',');
}

/** The margin the stored prices give, as the margin field starts. */
export function currentMargin(variant: PricedVariant): number {
  return marginOf(amount(variant.baseCost), amount(variant.wholesalePrice));
}

export function pricingEntry(variant: PricedVariant): PricingEntry {
  const margin = currentMargin(variant);
  const wholesale = amount(variant.wholesalePrice);
  const suggested = amount(variant.suggestedRetailPrice);
  return {
    variantId: variant.id,
    wholesaleMode: 'margin',
    wholesaleMargin: margin > 0 ? amountText(margin) : '',
    wholesaleFixed: wholesale > 0 ? amountText(wholesale) : '',
    suggestedRetailPrice: suggested > 0 ? amountText(suggested) : '',
  };
}

/** The wholesale price an entry gives: base plus margin, or the typed price. */
export function resultingWholesale(baseCost: number, entry: Pick<PricingEntry, 'wholesaleMode' | 'wholesaleMargin' | 'wholesaleFixed'>): number {
  if (entry.wholesaleMode === 'fixed') return parseMoney(entry.wholesaleFixed);
  return withPercent(baseCost, readPercent(entry.wholesaleMargin) ?? 0);
}

/** Whether the typed price moves the stored one by more than a cent (compared in whole cents). */
export function wholesaleChanged(stored: number | null | undefined, result: number): boolean {
  return Math.abs(toCents(amount(stored)) - toCents(result)) > 1;
}

export type PricingVariantBody = { variantId: string; baseCost: number; wholesalePrice: number; suggestedRetailPrice?: number };

/**
 * The body of the pricing save, or the reason it cannot be sent: a price
 * below 0 (a margin under −100 %, a negative typed price) is never stored.
 */
export function pricingBody(
  variants: readonly PricedVariant[],
  entries: Readonly<Record<string, PricingEntry>>,
): { variants: PricingVariantBody[] } | { error: string } {
  const body: PricingVariantBody[] = [];
  for (const variant of variants.filter((candidate) => candidate.isActive !== false)) {
    const baseCost = amount(variant.baseCost);
    const entry = entries[variant.id];
    const wholesalePrice = entry ? resultingWholesale(baseCost, entry) : amount(variant.wholesalePrice);
    const suggested = entry ? parseMoney(entry.suggestedRetailPrice) : amount(variant.suggestedRetailPrice);
    if (wholesalePrice < 0 || suggested < 0) return { error: 'Los precios no pueden ser negativos' };
    body.push({ variantId: variant.id, baseCost, wholesalePrice, ...(suggested > 0 ? { suggestedRetailPrice: suggested } : {}) });
  }
  return { variants: body };
}
