// What the counted product card shows and adds, from the shop's supplier
// entries and the seller's choices. Retail pricing only, without a plan:
// the counter and the returns sell at the listed price whoever the client.

import type { OrderItem } from '@/domain/sales/order-lines';
import { buildRetailLine, retailBasePrice, type VariantForSale } from '@/domain/sales/retail-line';
import { limitQuantity, stockWarning, zeroPriceBlocksAdd } from '@/domain/sales/stock-limits';
import { availableOf, chooseSupplier, type InventorySupplier } from '@/domain/sales/supplier-choice';

export type ProductCardChoice = { supplierId: string | null; quantity: number; isGift: boolean };

/** Nothing is preselected while the shop holds no active supplier entry for the variant. */
export function initialSupplier(entries: readonly InventorySupplier[], allowOverselling: boolean): string | null {
  return chooseSupplier(entries, allowOverselling)?.supplierId ?? null;
}

export type ProductCardFigures = {
  available: number;
  basePrice: number;
  finalPrice: number;
  warning: ReturnType<typeof stockWarning>;
  addDisabled: boolean;
};

export function productCardFigures(
  variant: VariantForSale,
  entries: readonly InventorySupplier[],
  choice: ProductCardChoice,
  { allowOverselling, held, priceOf }: { allowOverselling: boolean; held: number; priceOf?: (supplierId: string | null) => number },
): ProductCardFigures {
  const entry = entries.find((candidate) => candidate.isActive && candidate.supplierId === choice.supplierId);
  const available = Math.max(0, availableOf(entry) - held);
  const basePrice = priceOf ? priceOf(choice.supplierId) : retailBasePrice({ variant, supplierId: choice.supplierId });
  const limits = { available, allowOverselling };
  const warning = stockWarning(choice.quantity, limits);
  return {
    available,
    basePrice,
    finalPrice: choice.isGift ? 0 : basePrice * choice.quantity,
    warning,
    addDisabled: Boolean(warning?.blocksAdd) || zeroPriceBlocksAdd(basePrice, choice.isGift),
  };
}

export const cardQuantity = (typed: number, limits: { available: number; allowOverselling: boolean }) => limitQuantity(typed, limits);

export function productCardLine(newId: string, variant: VariantForSale, choice: ProductCardChoice): OrderItem {
  return buildRetailLine({ newId, variant, supplierId: choice.supplierId, plan: null, quantity: choice.quantity, isGift: choice.isGift });
}
