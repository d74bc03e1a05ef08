// What a sales order being built holds, and the state a reset restores.

import type { CartPromotionEntry, Coupon, Offer } from '../promotions/promotion';
import type { LooseOrderItem, OrderItem, PlanType, ReservationOrderItem } from './order-lines';
import type { CheckoutFee } from './pricing-records';

export type OrderTax = { id: string; type: string; percentage: number | string };

export type ChequeInfo = {
  checkNumber: string;
  checkType: 'paper-check' | 'e-check';
  amount: number;
  bankMdId: string;
  bank: string;
  /** ISO date-time. */
  dueDate: string;
  /** null: a new cheque. */
  checkId: string | null;
};

/** One payment method used on the order, with its surcharge and the taxes on it. */
export type PaymentMethodEntry = Partial<CheckoutFee> & {
  checkoutFeeName: string;
  checkoutFeeId: string;
  checkoutFeePercentage: number;
  checkoutFeeMdId: string | null;
  /** What is paid with the method before surcharge. */
  amount: number | string;
  checkoutFee: number | string;
  /** The order's taxes when the line was made. */
  taxes: OrderTax[];
  taxesOverCheckoutFee: number | string;
  totalAmount: number | string;
};

export type ShippingAddress = {
  countryCode: string;
  uf: string;
  country: string;
  state: string;
  city: string;
  postalCode: string;
  street: string;
  streetNumber: string;
};

export type OrderPaymentStatus = 'paid' | 'pending' | 'partially-paid';

export type BuyerTaxInfo = {
  identificationType: string;
  identificationNumber: string;
  taxCondition: string;
  invoiceType: string | number;
  [field: string]: unknown;
};

export type OrderTotals = {
  totalItemsAmount: number;
  amountWithListDiscount: number;
  discount: number;
  amountWithDiscount: number;
  amountWithoutTaxes: number;
  taxesOverAmount: number;
  subtotal: number;
  totalFees: number;
  totalTaxOverFees: number;
  totalPaymentMethodFees: number;
  total: number;
  appliedOffersAmount: number;
  appliedCouponsAmount: number;
};

export type CartPromotionLists = {
  cartOfferPercentDiscounts: CartPromotionEntry[];
  cartOfferAmountDiscounts: CartPromotionEntry[];
  cartCouponPercentDiscounts: CartPromotionEntry[];
  cartCouponAmountDiscounts: CartPromotionEntry[];
};

export type OrderLines = {
  orderItems: OrderItem[];
  looseOrderItems: LooseOrderItem[];
  reservationOrderItems: ReservationOrderItem[];
};

/** The price list applied to the whole order ("default" = none). */
export type OrderList = {
  listId: string;
  listRate: number | null;
  listType: PlanType | null;
  listAppliedValue: number | string;
};

export type OrderData = OrderLines &
  CartPromotionLists &
  OrderList & {
    isLoading: boolean;
    success: boolean;
    error: { show: boolean; message: string };
    step: number;
    client: Record<string, unknown>;
    buyerInfo: Record<string, unknown> | undefined;
    buyerId: string | undefined;
    buyerType: 'retail' | 'wholesaler' | undefined;
    buyerIsDefault: boolean;
    warehouseId: string | null;
    channel: 'pos';
    appliedOffers: Offer[];
    appliedCoupons: Coupon[];
    /** General discount in percent (0..100), or empty. */
    discountPercentage: number | string | null;
    shippingMethodId: string;
    shippingMethod: string;
    shippingStatus: string;
    shippingPrice: number | string | null;
    shippingAddress: ShippingAddress | null;
    taxes: OrderTax[];
    paymentMethods: PaymentMethodEntry[];
    checkInfo: ChequeInfo[];
    initialPayment: number | string;
    currentRemainingAmount: number | string;
    paymentStatus: OrderPaymentStatus | '';
    hasCustomTotal: boolean;
    customTotal: number | string;
    observation: { message: string; createdByName: string; createdBy: string; createdAt: string };
    generateInvoice: boolean;
    buyerTaxInfo: BuyerTaxInfo;
  } & { [K in keyof OrderTotals]: OrderTotals[K] | '' };

export const emptyShippingAddress: ShippingAddress = {
  countryCode: '',
  uf: '',
  country: '',
  state: '',
  city: '',
  postalCode: '',
  street: '',
  streetNumber: '',
};

const emptyTotals: { [K in keyof OrderTotals]: '' } = {
  totalItemsAmount: '',
  amountWithListDiscount: '',
  discount: '',
  amountWithDiscount: '',
  amountWithoutTaxes: '',
  taxesOverAmount: '',
  subtotal: '',
  totalFees: '',
  totalTaxOverFees: '',
  totalPaymentMethodFees: '',
  total: '',
  appliedOffersAmount: '',
  appliedCouponsAmount: '',
};

/** The state "Limpiar orden" returns to; `now` stamps the empty observation. */
export function initialOrderState(now: Date = new Date()): OrderData {
  return {
    isLoading: false,
    success: false,
    error: { show: false, message: '' },
    step: 0,
    client: {},
    buyerInfo: undefined,
    buyerId: undefined,
    buyerType: undefined,
    buyerIsDefault: false,
    warehouseId: null,
    channel: 'pos',
    orderItems: [],
    looseOrderItems: [],
    reservationOrderItems: [],
    appliedOffers: [],
    appliedCoupons: [],
    cartOfferPercentDiscounts: [],
    cartOfferAmountDiscounts: [],
    cartCouponPercentDiscounts: [],
    cartCouponAmountDiscounts: [],
    listId: '',
    listRate: null,
    listType: null,
    listAppliedValue: '',
    discountPercentage: null,
    shippingMethodId: '',
    shippingMethod: '',
    shippingStatus: '',
    shippingPrice: '',
    shippingAddress: { ...emptyShippingAddress },
    taxes: [],
    paymentMethods: [],
    checkInfo: [],
    initialPayment: '',
    currentRemainingAmount: '',
    paymentStatus: '',
    hasCustomTotal: false,
    customTotal: '',
    observation: { message: '', createdByName: '', createdBy: '', createdAt: now.toISOString() },
    generateInvoice: false,
    buyerTaxInfo: { identificationType: '', identificationNumber: '', taxCondition: '', invoiceType: '' },
    ...emptyTotals,
  };
}
