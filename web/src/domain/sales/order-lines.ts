// The three kinds of line a sales order holds, as the order store keeps them.
// Amounts are numbers held to cents; the order payload formats them.

import type { AppliedLinePromotion } from '../promotions/promotion';

/** The stock reservation the back office holds for a line while it is in the cart. */
export type LineReservation = {
  reservationId?: string | null;
  expiresAt?: string | null;
  renewalCount?: number;
  outOfStock?: boolean;
};

export type PlanType = 'increment' | 'discount';

/** A line sold by the unit. */
export type OrderItem = LineReservation & {
  /** Client-side line id (a random UUID). */
  newId: string;
  warehouseId: string | null;
  productId: string;
  variantId: string;
  combinationString: string;
  inventoryId: string | null;
  supplierId: string | null;
  quantity: number;
  isGift: boolean;
  /** The base price was typed by the seller (or, for wholesale, taken from the retail price). */
  hasCustomPrice: boolean;
  /** The line's final price was typed by the seller. */
  hasCustomFinalPrice: boolean;
  baseCost: number;
  /** Unit price before plans. */
  basePrice: number;
  planId: string | null;
  planRate: number | null;
  planType: PlanType | null;
  /** basePrice × rate / 100, a magnitude: `planType` gives its sign. */
  planNetValue: number | null;
  priceWithPlan: number;
  discountRate: number | null;
  discountValue: number | null;
  /** Unit price after plan and individual discount. */
  priceWithDiscount: number;
  /** The line's amount: all units, after line promotions. */
  finalPrice: number;
  /** Units charged after a buy-N-pay-M promotion; null when none applies. */
  effectiveQuantity: number | null;
  appliedOffers: AppliedLinePromotion[];
  appliedCoupons: AppliedLinePromotion[];
  /** Set by every change the line promotions must see; cleared by every recalculation. */
  modified: boolean;
};

export type LooseUnit = 'kg' | 'g' | 'lts' | 'ml' | 'cm' | 'm';

/** A line sold by weight, volume or length. */
export type LooseOrderItem = LineReservation & {
  newId: string;
  warehouseId: string | null;
  looseProductId: string;
  productId: string;
  supplierId: string | null;
  variantId: string;
  combinationString: string;
  /** The unit `quantity` is counted in. */
  unitType: string;
  /** The unit the loose product's stock is kept in. */
  stockType: string;
  isGift: boolean;
  quantity: number;
  /** Cost per `baseUnitValue`. */
  baseUnitPrice: number;
  /** The reference quantity of `baseUnitPrice` and `unitPrice`. */
  baseUnitValue: number;
  /** Sale price per `baseUnitValue`. */
  unitPrice: number;
  /** Cost of the quantity. */
  basePrice: number;
  /** Sale price of the quantity. */
  price: number;
  /** Quantity or price rounded by hand. */
  isOverrided: boolean;
  discountRate: number | null;
  discountValue: number | null;
  finalPrice: number;
  marginRate: number;
  marginValue: number;
};

/** A booked service charged with the order. */
export type ReservationOrderItem = {
  id: string;
  warehouseId?: string | null;
  service?: unknown;
  reservableItem?: unknown;
  buyer?: unknown;
  isGift: false;
  price: number;
  /** Deposit already paid. */
  initialPayment: number;
  remainingAmount: number;
  discountRate: null;
  discountValue: 0;
  /** The remaining amount. */
  finalPrice: number;
};
