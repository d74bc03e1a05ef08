// Offers (automatic promotions) and coupons (entered by code): the records the
// back office keeps in "coupon_offers" and "coupon_coupons".

export const lineKinds = ['productNxM', 'productProgressiveQuantity', 'productUnityPercent'] as const;
export const cartKinds = ['cartPercent', 'cartAmount', 'cartProgressiveAmount'] as const;

export type LineKind = (typeof lineKinds)[number];
export type CartKind = (typeof cartKinds)[number];
export type PromotionKind = LineKind | CartKind;

/** A stored configuration value: a number, or a text typed on the promotion screens. */
export type ConfigValue = number | string | null | undefined;

export type PromotionRule = { greaterThan: ConfigValue; percentDiscount: ConfigValue };

export type PromotionConfiguration = {
  unitToBuy?: ConfigValue;
  unitToPay?: ConfigValue;
  rules?: PromotionRule[] | null;
  percentDiscount?: ConfigValue;
  amountDiscount?: ConfigValue;
  /** A money cap on the discount; 0 or empty caps nothing. */
  refundLimit?: ConfigValue;
  minimumPurchase?: ConfigValue;
};

export type PromotionVariant = { variantId: string; [field: string]: unknown };

export type Promotion = {
  id: string;
  businessId?: string;
  name: string;
  discountType: PromotionKind | string;
  configuration: PromotionConfiguration | null;
  isActive: boolean;
  deleted: boolean;
  /** ISO date; empty never expires. */
  deadline?: string | null;
  /** Maximum number of uses; 0 or empty is no limit. */
  limitQuantity?: number | null;
  /** The number of uses already made. */
  remainingQuantity?: number | null;
  isAllVariants: boolean;
  offers_variants?: PromotionVariant[] | null;
  coupons_variants?: PromotionVariant[] | null;
};

export type Offer = Promotion;

export type Coupon = Promotion & {
  code: string;
  isAllBuyer: boolean;
  /** Ids of the clients the coupon may be used by. */
  applyingBuyersIds?: string[] | null;
  usedBuyersIds?: string[] | null;
};

/** A line promotion as a line carries it: progressive kinds keep only the rule applied. */
export type AppliedLinePromotion = Promotion & Partial<Pick<Coupon, 'code'>>;

/** A cart promotion with what it takes from the order. */
export type CartPromotionEntry = Promotion & {
  discountAmount: number;
  applicableRule?: PromotionRule;
};

export function isLineKind(kind: string): kind is LineKind {
  return (lineKinds as readonly string[]).includes(kind);
}

export function isCartKind(kind: string): kind is CartKind {
  return (cartKinds as readonly string[]).includes(kind);
}

/** The variant ids a promotion lists (offers and coupons name the list differently). */
export function listedVariantIds(promotion: Promotion): string[] {
  return [...(promotion.offers_variants ?? []), ...(promotion.coupons_variants ?? [])].map((entry) => entry.variantId);
}

/**
 * Whether the promotion covers a line's variant: it lists it, or covers every
 * variant. Made once per promotion and run, since a promotion can list
 * thousands of variants and a run asks for every line.
 */
export function variantCover(promotion: Promotion): (variantId: string) => boolean {
  if (promotion.isAllVariants) return () => true;
  const listed = new Set(listedVariantIds(promotion));
  return (variantId) => listed.has(variantId);
}

/** Uses left, or undefined for a promotion without a use limit. */
export function usesLeft(promotion: Promotion): number | undefined {
  const limit = Number(promotion.limitQuantity ?? 0);
  if (!Number.isFinite(limit) || limit <= 0) return undefined;
  return limit - (Number(promotion.remainingQuantity) || 0);
}
