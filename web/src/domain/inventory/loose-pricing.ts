// A loose product sells a package by the fraction. Its package size comes from
// the variant's combination ("1,5kg"), the fraction's price from the
// supplier's price or cost, and its selling price from a margin or a fixed
// custom price. Every amount is held to cents as it is shown and sent.

import { parseMoney, sumMoney, toCents } from '@/lib/format/money';
import { convertQuantity } from '../sales/units';

/** A size in unit `from` expressed in unit `to`; undefined when the two do not convert. */
export function convertUnit(value: number, from: string, to: string): number | undefined {
  return convertQuantity(value, from.toLowerCase(), to.toLowerCase());
}

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/** The first number (decimal comma allowed) followed at once by one of the unit names. */
export function packageSize(combination: string | null | undefined, unitNames: readonly string[]): { value: number; unit: string } | undefined {
  if (!combination || unitNames.length === 0) return undefined;
  const names = [...unitNames].sort((a, b) => b.length - a.length);
  const match = new RegExp(`(\\d+(?:,\\d+)?)(${names.map(escapeRegExp).join('|')})`, 'i').exec(combination);
  if (!match) return undefined;
  const unit = names.find((name) => name.toLowerCase() === match[2].toLowerCase()) ?? match[2];
  return { value: Number(match[1].replace(',', '.')), unit };
}

/** The fraction's size typed by the user: a comma is read as the decimal point; only a value above 0 counts. */
export function readFractionValue(text: string): number | undefined {
  const trimmed = text.trim().replace(',', '.');
  if (!/^\d+(\.\d+)?$/.test(trimmed)) return undefined;
  const value = Number(trimmed);
  return value > 0 ? value : undefined;
}

export type FractionInput = {
  package?: { value: number; unit: string };
  unitValue: number;
  unitType: string;
  basePrice: unknown;
  finalCost: unknown;
};

/** S, F and W: the package in fraction units and one fraction's price and cost (0 without a conversion). */
export function fractionAmounts({ package: size, unitValue, unitType, basePrice, finalCost }: FractionInput) {
  const inFractionUnits = size ? convertUnit(size.value, size.unit, unitType) : undefined;
  // A package of size 0 has no fractions to price.
  if (!inFractionUnits || !(unitValue > 0)) return { packageInUnits: inFractionUnits ?? 0, price: 0, cost: 0 };
  return {
    packageInUnits: inFractionUnits,
    price: parseMoney((unitValue * parseMoney(basePrice)) / inFractionUnits),
    cost: parseMoney((unitValue * parseMoney(finalCost)) / inFractionUnits),
  };
}

export type PriceBase = 'price' | 'cost';

export type LoosePricing = { baseUnitPrice: number; marginRate: number; marginValue: number; unitPrice: number; hasCustomPrice: boolean };

/** The selling price on a margin over B: `baseUnitPrice` + `marginValue` = `unitPrice`, all in cents. */
export function marginPricing(base: number, margin: number): LoosePricing {
  const baseUnitPrice = parseMoney(base);
  const marginValue = parseMoney((margin * baseUnitPrice) / 100);
  return { baseUnitPrice, marginRate: margin, marginValue, unitPrice: sumMoney([baseUnitPrice, marginValue]), hasCustomPrice: false };
}

/** The margin a custom price P gives over B, in percent; 0 when B is 0. */
export function customMargin(base: number, price: number): number {
  const baseCents = toCents(base);
  if (baseCents === 0) return 0;
  return ((toCents(price) - baseCents) / baseCents) * 100;
}

export function customPricing(base: number, price: number): LoosePricing {
  const baseUnitPrice = parseMoney(base);
  const unitPrice = parseMoney(price);
  return {
    baseUnitPrice,
    marginRate: Math.round(customMargin(baseUnitPrice, unitPrice) * 100) / 100,
    marginValue: (toCents(unitPrice) - toCents(baseUnitPrice)) / 100,
    unitPrice,
    hasCustomPrice: true,
  };
}

/** A custom price below B would sell under the base: it is refused. */
export function customBelowBase(base: number, price: number): boolean {
  return toCents(price) < toCents(base);
}

export type LooseAttribute = { attribute: string; mdId?: string | null; product_attribute_options?: readonly { value: string }[] | null };
export type LooseDimension = { id: string; name: string; dimension_options?: readonly { name: string }[] | null };

/**
 * The dimensions a variant can be cut by: those of the product's master-data
 * attributes whose option appears in the variant's combination.
 */
export function looseDimensions(attributes: readonly LooseAttribute[], combination: string, dimensions: readonly LooseDimension[]): { attribute: string; dimension: LooseDimension }[] {
  const text = combination.toLowerCase();
  return attributes.flatMap((attribute) => {
    if (!attribute.mdId) return [];
    const dimension = dimensions.find((entry) => entry.id === attribute.mdId);
    const present = (attribute.product_attribute_options ?? []).some((option) => option.value && text.includes(option.value.toLowerCase()));
    return dimension && present ? [{ attribute: attribute.attribute, dimension }] : [];
  });
}
