// Adding one variant to a wholesale plan: one entry per supplier price, each
// with the supplier's own rate, a rate worked out from a custom price, or the
// plan's rate. The six refusals are checked here, in the order the screen
// names them.

import { parseMoney, toCents } from '@/lib/format/money';
import { readPercent } from '@/lib/format/percent';
import type { WholesaleVariantEntry } from '@/services/pricing/pricing-calls';

export type SupplierChoice = {
  supplierId: string;
  /** The price record's final cost; null when the price has none. */
  finalCost: number | null;
  /** What the seller typed for this supplier, if anything. */
  custom?: { kind: 'rate'; text: string } | { kind: 'price'; text: string };
};

export type WholesaleVariantInput = {
  variantId: string;
  heldVariantIds: readonly string[];
  /** The plan's rate as typed. */
  planRate: string;
  /** "Usar porcentaje personalizado" is on. */
  useCustomRate: boolean;
  /** The active prices of active suppliers. */
  suppliers: readonly SupplierChoice[];
};

export const wholesaleRefusals = {
  duplicate: 'El producto ya ha sido agregado a la lista de productos.',
  belowCost: 'El precio personalizado de los proveedores debe ser mayor o igual al costo final.',
  noPlanRate: 'Ingresa un porcentaje al plan antes.',
  noPrices: 'La variante no tiene precios.',
  missingRate: 'Ingresa un porcentaje para todos los proveedores.',
  negativeRate: 'El porcentaje no puede ser negativo.',
} as const;

export type WholesaleRefusal = (typeof wholesaleRefusals)[keyof typeof wholesaleRefusals];

/** The rate a custom price P gives on a final cost: (P − cost) / cost × 100, to two decimals. */
export function rateFromPrice(price: number, finalCost: number): number {
  return Math.round(((price - finalCost) / finalCost) * 10000) / 100;
}

export function wholesaleVariantEntries(input: WholesaleVariantInput): { entries: WholesaleVariantEntry[] } | { refusal: WholesaleRefusal } {
  if (input.heldVariantIds.includes(input.variantId)) return { refusal: wholesaleRefusals.duplicate };
  const belowCost = input.suppliers.some((supplier) => supplier.custom?.kind === 'price' && supplier.finalCost !== null && toCents(parseMoney(supplier.custom.text)) < toCents(supplier.finalCost));
  if (belowCost) return { refusal: wholesaleRefusals.belowCost };
  const planRate = readPercent(input.planRate);
  if ((planRate === undefined || planRate <= 0) && !input.useCustomRate) return { refusal: wholesaleRefusals.noPlanRate };
  if (input.suppliers.length === 0 || input.suppliers.some((supplier) => supplier.finalCost === null || supplier.finalCost <= 0)) return { refusal: wholesaleRefusals.noPrices };

  const rates = input.suppliers.map((supplier) => {
    if (supplier.custom?.kind === 'price') return rateFromPrice(parseMoney(supplier.custom.text), supplier.finalCost!);
    if (supplier.custom?.kind === 'rate') return readPercent(supplier.custom.text);
    return input.useCustomRate ? undefined : planRate;
  });
  if (rates.some((rate) => rate === undefined)) return { refusal: wholesaleRefusals.missingRate };
  if (rates.some((rate) => rate! < 0)) return { refusal: wholesaleRefusals.negativeRate };
  return { entries: input.suppliers.map((supplier, index) => ({ variantId: input.variantId, supplierId: supplier.supplierId, rate: rates[index]! })) };
}

/** A variant's price as the products tab reads it. */
export type VariantPriceRow = {
  id: string;
  supplierId: string;
  isActive: boolean;
  finalCost: number | string | null;
  rel_supplier?: { id: string; name: string; isActive?: boolean | null; deleted?: boolean | null } | null;
};

/** Only active prices of active suppliers take part in a plan. */
export function activeSupplierPrices(prices: readonly VariantPriceRow[] | null | undefined): VariantPriceRow[] {
  return (prices ?? []).filter((row) => row.isActive && row.rel_supplier?.isActive !== false && row.rel_supplier?.deleted !== true);
}

/** What the seller set on one variant before pressing "Agregar". */
export type VariantRateChoice = {
  useCustomRate: boolean;
  /** "Porcentaje de ganancia personalizado", for every supplier. */
  customRate: string;
  /** A supplier's own rate or price, where the seller typed one. */
  perSupplier: Record<string, { kind: 'rate' | 'price'; text: string } | undefined>;
};

export const noRateChoice: VariantRateChoice = { useCustomRate: false, customRate: '', perSupplier: {} };

const readFinalCost = (value: VariantPriceRow['finalCost']): number | null => {
  if (value === null || value === undefined || value === '') return null;
  const number = typeof value === 'number' ? value : Number(value);
  return Number.isFinite(number) ? number : null;
};

/** The validator's input: a supplier's own entry first, else the variant's custom rate. */
export function supplierChoices(prices: readonly VariantPriceRow[], choice: VariantRateChoice): SupplierChoice[] {
  return prices.map((row) => {
    const own = choice.perSupplier[row.supplierId];
    const typedOwn = own && own.text.trim() ? own : undefined;
    const custom = typedOwn ?? (choice.useCustomRate && choice.customRate.trim() ? { kind: 'rate' as const, text: choice.customRate } : undefined);
    return { supplierId: row.supplierId, finalCost: readFinalCost(row.finalCost), ...(custom ? { custom } : {}) };
  });
}
