// The three blocks of a price card on "/precios", from the figures the back
// office stored. A stage the scheme lacks shows the stage before it, so a
// price with a bonus and IVA never shows 0,00 as its cost after taxes.

import { parseApiAmount } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
import type { Price } from '@/domain/pricing/price';

export type PriceBlocks = {
  baseCost: number;
  /** "Costo con descuentos (antes de aplicar impuestos)". */
  beforeTaxes: number;
  /** "Costo con impuestos aplicados". */
  withTaxes: number;
  /** "Costo con descuentos (luego de aplicar impuestos)". */
  afterTaxes: number;
  extraDiscounts: number;
  finalCost: number;
  profitMargin: number;
  basePrice: number;
  wholesalerProfitMargin: number;
  wholesalerFinalPrice: number;
};

export function priceBlocks(price: Price): PriceBlocks {
  const discounts = price.appliedDiscounts ?? [];
  const hasTaxes = (price.appliedTaxes ?? []).length > 0;
  const baseCost = parseApiAmount(price.baseCost);
  const beforeTaxes = discounts.some((entry) => !entry.withTaxes) ? parseApiAmount(price.costWithDiscountsWithoutTaxes) : baseCost;
  const withTaxes = hasTaxes ? parseApiAmount(price.costWithTaxes) : beforeTaxes;
  // Discounts after taxes exist only on a tax stage.
  const afterTaxes = hasTaxes && discounts.some((entry) => entry.withTaxes) ? parseApiAmount(price.costWithDiscountsWithTaxes) : withTaxes;
  return {
    baseCost,
    beforeTaxes,
    withTaxes,
    afterTaxes,
    extraDiscounts: parseApiAmount(price.extraDiscountsValue),
    finalCost: parseApiAmount(price.finalCost),
    profitMargin: parsePercent(price.profitMargin),
    basePrice: parseApiAmount(price.basePrice),
    wholesalerProfitMargin: parsePercent(price.wholesalerProfitMargin),
    wholesalerFinalPrice: parseApiAmount(price.wholesalerFinalPrice),
  };
}
