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
