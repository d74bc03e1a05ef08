// The loose-product dialog's figures and the bodies it sends, worked from
// what the user typed; every amount goes as "1.234,50" text.

import { customBelowBase, customPricing, fractionAmounts, marginPricing, packageSize, readFractionValue, type PriceBase } from '@/domain/inventory/loose-pricing';
import { formatAmount, parseMoney, toCents } from '@/lib/format/money';

export type LooseDraft = {
  unitValueText: string;
  unitType: string;
  base: PriceBase | null;
  marginText: string;
  custom: boolean;
  customText: string;
  minimumText: string;
};

export type LooseContext = { combination: string; unitNames: readonly string[]; basePrice: unknown; finalCost: unknown };

const readNumber = (text: string) => {
  const trimmed = text.trim().replace(',', '.');
  if (!/^\d+(\.\d+)?$/.test(trimmed)) return undefined;
  return Number(trimmed);
};

/** Every figure the dialog shows, and whether it may be sent. */
export function looseFigures(draft: LooseDraft, context: LooseContext) {
  const size = packageSize(context.combination, context.unitNames);
  const unitValue = readFractionValue(draft.unitValueText);
  const amounts = fractionAmounts({ package: size, unitValue: unitValue ?? 0, unitType: draft.unitType, basePrice: context.basePrice, finalCost: context.finalCost });
  const base = draft.base === 'price' ? amounts.price : draft.base === 'cost' ? amounts.cost : 0;
  const margin = readNumber(draft.marginText);
  const customPrice = draft.customText.trim() ? parseMoney(draft.customText) : undefined;
  const pricing = draft.custom ? (customPrice !== undefined ? customPricing(base, customPrice) : undefined) : margin !== undefined ? marginPricing(base, margin) : undefined;
  const minimum = readNumber(draft.minimumText);
  const belowBase = draft.custom && customPrice !== undefined && customBelowBase(base, customPrice);
  const ready = Boolean(size && unitValue !== undefined && draft.unitType && draft.base && pricing && minimum !== undefined && !belowBase && (!draft.custom || customPrice !== undefined));
  return { size, unitValue, amounts, base, pricing, minimum, belowBase, ready };
}

export type LooseFigures = ReturnType<typeof looseFigures>;

/** The priced fields every body carries. */
function pricedFields(draft: LooseDraft, figures: LooseFigures, basePrice: unknown) {
  const pricing = figures.pricing!;
  return {
    basePrice: formatAmount(basePrice),
    unitType: draft.unitType,
    unitValue: figures.unitValue!,
    baseUnitPrice: formatAmount(pricing.baseUnitPrice),
    marginRate: pricing.marginRate,
    marginValue: formatAmount(pricing.marginValue),
    unitPrice: formatAmount(pricing.unitPrice),
    minStockValue: figures.minimum!,
    priceType: draft.base!,
    hasCustomPrice: pricing.hasCustomPrice,
  };
}

export type LooseSource = {
  businessId: string; warehouseId: string; inventoryId: string; supplierId: string; variantId: string; productId: string; priceId: string;
  combinationString: string; categoryRootId?: string | null; categoryParentId?: string | null; categoryId?: string | null; brandId?: string | null;
};

export function createLooseBody(source: LooseSource, draft: LooseDraft, figures: LooseFigures, basePrice: unknown) {
  const { unitType, unitValue, minStockValue, ...rest } = pricedFields(draft, figures, basePrice);
  return {
    businessId: source.businessId,
    combinationString: source.combinationString,
    categoryRootId: source.categoryRootId ?? null,
    categoryParentId: source.categoryParentId ?? null,
    categoryId: source.categoryId ?? null,
    brandId: source.brandId ?? null,
    productId: source.productId,
    warehouseId: source.warehouseId,
    inventoryId: source.inventoryId,
    supplierId: source.supplierId,
    variantId: source.variantId,
    priceId: source.priceId,
    basePrice: rest.basePrice,
    unitType,
    unitValue,
    baseUnitPrice: rest.baseUnitPrice,
    marginRate: rest.marginRate,
    marginValue: rest.marginValue,
    unitPrice: rest.unitPrice,
    stockUnitValue: figures.size!.value,
    stockType: figures.size!.unit,
    minStockValue,
    priceType: rest.priceType,
    hasCustomPrice: rest.hasCustomPrice,
  };
}

export function editLooseBody(draft: LooseDraft, figures: LooseFigures, basePrice: unknown) {
  const fields = pricedFields(draft, figures, basePrice);
  return {
    unitType: fields.unitType,
    unitValue: fields.unitValue,
    unitPrice: fields.unitPrice,
    minStockValue: fields.minStockValue,
    basePrice: fields.basePrice,
    baseUnitPrice: fields.baseUnitPrice,
    marginRate: fields.marginRate,
    marginValue: fields.marginValue,
    hasCustomPrice: fields.hasCustomPrice,
    priceType: fields.priceType,
  };
}

/** "Abrir unidad"'s extra amount: decimals after a comma; a point is refused. */
export function readExtraQuantity(text: string): { value: number } | { error: string } {
  if (text.includes('.')) return { error: 'Para separar los decimales, use una coma (,)' };
  if (!text.trim()) return { value: 0 };
  if (!/^\d+(,\d+)?$/.test(text.trim())) return { error: 'Ingrese una cantidad mayor o igual a 0' };
  return { value: Number(text.trim().replace(',', '.')) };
}

export const noMargin = (figures: LooseFigures) => figures.pricing !== undefined && toCents(figures.pricing.unitPrice) < toCents(figures.base);
