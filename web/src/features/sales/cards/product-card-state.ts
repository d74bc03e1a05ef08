// What the counted product card shows and adds, from the shop's supplier
// entries and the seller's choices. Without plans the card sells at the
// listed retail price whoever the client (the counter, the returns); the
// wizard and the order edits pass the client's plans.

import type { OrderItem } from '@/domain/sales/order-lines';
import type { VariantForSale } from '@/domain/sales/retail-line';
import { cardLine, type CardPlans, type CardPriceChoice } from '@/domain/sales/sale-card-pricing';
import { limitQuantity, stockWarning, zeroPriceBlocksAdd } from '@/domain/sales/stock-limits';
import { availableOf, chooseSupplier, type InventorySupplier } from '@/domain/sales/supplier-choice';

export type ProductCardChoice = CardPriceChoice;

/** Nothing is preselected while the shop holds no active supplier entry for the variant. */
export function initialSupplier(entries: readonly InventorySupplier[], allowOverselling: boolean): string | null {
  return chooseSupplier(entries, allowOverselling)?.supplierId ?? null;
}

export type ProductCardFigures = {
  available: number;
  /** The line the card would add now. */
  line: OrderItem;
  basePrice: number;
  finalPrice: number;
  warning: ReturnType<typeof stockWarning>;
  addDisabled: boolean;
};

export function productCardFigures(
  variant: VariantForSale,
  entries: readonly InventorySupplier[],
  choice: ProductCardChoice,
  { allowOverselling, held, plans }: { allowOverselling: boolean; held: number; plans?: CardPlans },
): ProductCardFigures {
  const entry = entries.find((candidate) => candidate.isActive && candidate.supplierId === choice.supplierId);
  const available = Math.max(0, availableOf(entry) - held);
  const line = cardLine('', variant, choice, plans);
  const limits = { available, allowOverselling };
  const warning = stockWarning(choice.quantity, limits);
  return {
    available,
    line,
    basePrice: line.basePrice,
    finalPrice: line.finalPrice,
    warning,
    // A plan over a final cost of 0 would sell at 0 whatever the base price.
    addDisabled: Boolean(warning?.blocksAdd) || zeroPriceBlocksAdd(line.basePrice, choice.isGift) || zeroPriceBlocksAdd(line.priceWithPlan, choice.isGift),
  };
}

export const cardQuantity = (typed: number, limits: { available: number; allowOverselling: boolean }) => limitQuantity(typed, limits);

export function productCardLine(newId: string, variant: VariantForSale, choice: ProductCardChoice, plans?: CardPlans): OrderItem {
  return cardLine(newId, variant, choice, plans);
}
