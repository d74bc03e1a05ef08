// A stored sales order (`orders_orders`) as the back office gives it: the
// order screens read it whole, and an edit sends it back as it is.
// Amounts come as texts or numbers ("1250.00"); read them with `parseApiAmount`.

import type { AppliedLinePromotion, Coupon, Offer } from '@/domain/promotions/promotion';
import type { LooseOrderItem, OrderItem, ReservationOrderItem } from '@/domain/sales/order-lines';
import type { BuyerTaxInfo, ChequeInfo, OrderTax, PaymentMethodEntry, ShippingAddress } from '@/domain/sales/order-state';
import type { ShopRecord } from '../catalog/warehouses';
import type { BuyerAddress } from '../people/buyer';

export type ApiAmount = number | string;

export type SalesOrderStatus = 'requested' | 'pending' | 'confirmed' | 'rejected' | 'completed' | 'cancelled' | 'error';
export type SalesOrderPaymentStatus = 'paid' | 'pending' | 'partially-paid';
export type SalesOrderShippingStatus = 'pending' | 'shipped' | 'delivered' | 'returned' | 'cancelled';
/** "pos", "ecommerce", "b2b_big_supplier"; other channels may appear and are shown as they come. */
export type SalesOrderChannel = 'pos' | 'ecommerce' | 'b2b_big_supplier' | (string & {});

/** A stored payment line: the wizard's entry, with the cheque it was paid with. */
export type SalesOrderPayment = PaymentMethodEntry & { checkInfo?: ChequeInfo | ChequeInfo[] | null };

export type SalesOrderObservation = { message: string; createdBy?: string; createdByName?: string; createdAt?: string };

export type CreditNote = { type: 'full' | 'partial' | (string & {}); amount: ApiAmount; createdAt: string; cae: string };
export type InvoiceHistoryEntry = { invoicePath: string | null; invoicedAt: string | null; creditNote?: CreditNote | null };

/** A line as a return or exchange carries it: the line's fields with amounts as texts. */
export type TransactionProduct = {
  warehouseId?: string | null;
  productId: string;
  variantId?: string;
  combinationString?: string;
  looseProductId?: string;
  unitType?: string | null;
  quantity: ApiAmount;
  /** Counted lines: the unit amount; loose lines and added lines: the line amount. */
  finalPrice: ApiAmount;
  [field: string]: unknown;
};

/** A line taken back: the goods go back on the shelf (loose: "Buen estado") when `recirculate`. */
export type RemovedTransactionLine = { product: TransactionProduct; recirculate: boolean };

/** One return or exchange applied to the order, numbered by `version`. */
export type SalesOrderTransaction = {
  version: number;
  createdAt: string;
  removedOrderItems: RemovedTransactionLine[];
  removedLooseOrderItems: RemovedTransactionLine[];
  addedOrderItems: TransactionProduct[];
  addedLooseOrderItems: TransactionProduct[];
  exchangePaymentMethods: SalesOrderPayment[];
  [field: string]: unknown;
};

export type OrderProductRelation = {
  id: string;
  title: string;
  images?: unknown;
  brand?: { id: string; name: string } | null;
  products_suppliers?: unknown[];
  variants?: unknown[];
  attributes?: unknown[];
  [field: string]: unknown;
};

export type NamedRelation = { id: string; name: string; [field: string]: unknown } | null;

/** A counted line as stored: the wizard's line plus its stored id and relations. */
export type SalesOrderItem = Omit<OrderItem, 'newId' | 'modified'> & {
  id: string;
  orderId?: string;
  newId?: string;
  appliedOffers: AppliedLinePromotion[];
  appliedCoupons: AppliedLinePromotion[];
  rel_product?: OrderProductRelation | null;
  rel_supplier?: NamedRelation;
  rel_plan?: { id: string; name?: string; rate: ApiAmount; type: string } | null;
  rel_wholesaler_plan?: { id: string; name?: string; rate?: ApiAmount; type?: string; [field: string]: unknown } | null;
};

export type SalesOrderLooseItem = Omit<LooseOrderItem, 'newId'> & {
  id: string;
  orderId?: string;
  newId?: string;
  rel_loose?: {
    id: string;
    inventory?: unknown;
    supplier?: NamedRelation;
    product?: OrderProductRelation | null;
    [field: string]: unknown;
  } | null;
};

export type SalesOrderReservationItem = Partial<ReservationOrderItem> & {
  id: string;
  reservationId: string;
  price: ApiAmount;
  initialPayment: ApiAmount;
  finalPrice: ApiAmount;
  [field: string]: unknown;
};

export type OrderCollection = {
  amount: ApiAmount;
  collectionId: string;
  status: string;
  transactionInfo?: { depositId?: string | null } | null;
};

export type SalesOrderRefund = { id: string; totalAmount: ApiAmount; paymentRefundMethod: unknown; reason: string | null; createdAt: string };

export type SalesOrderBuyer = {
  id: string;
  name: string;
  lastName: string | null;
  email?: string | null;
  isDefault?: boolean;
  identificationType?: string | null;
  identificationNumber?: string | null;
  taxCondition?: string | null;
  buyer_addresses?: BuyerAddress[];
};

export type SalesOrder = {
  id: string;
  businessId: string;
  buyerId: string;
  buyerType: 'retail' | 'wholesaler' | (string & {});
  warehouseId: string;
  channel: SalesOrderChannel;
  status: SalesOrderStatus;
  paymentStatus: SalesOrderPaymentStatus;
  shippingStatus: SalesOrderShippingStatus;
  shippingMethod: string | null;
  shippingMethodId: string | null;
  shippingPrice: ApiAmount | null;
  listId: string | null;
  listRate: ApiAmount | null;
  listType: 'increment' | 'discount' | null;
  listAppliedValue: ApiAmount | null;
  discount: ApiAmount | null;
  discountPercentage: ApiAmount | null;
  totalItemsAmount: ApiAmount;
  amountWithListDiscount: ApiAmount;
  amountWithDiscount: ApiAmount;
  amountWithoutTaxes: ApiAmount;
  taxes: OrderTax[];
  taxesOverAmount: ApiAmount;
  subtotal: ApiAmount;
  totalFees: ApiAmount;
  totalTaxOverFees: ApiAmount;
  totalPaymentMethodFees: ApiAmount;
  total: ApiAmount;
  initialPayment: ApiAmount;
  currentRemainingAmount: ApiAmount;
  changeDue: ApiAmount | null;
  paymentMethods: SalesOrderPayment[];
  refundPaymentMethods: SalesOrderPayment[] | null;
  appliedCoupons: Coupon[];
  appliedOffers: Offer[];
  appliedCouponsAmount: ApiAmount | null;
  appliedOffersAmount: ApiAmount | null;
  buyerTaxInfo: BuyerTaxInfo | null;
  observations: SalesOrderObservation[] | null;
  invoicePath: string | null;
  invoicedAt: string | null;
  invoiceHistory: InvoiceHistoryEntry[] | null;
  transactions: SalesOrderTransaction[] | null;
  externalOrderId: string | null;
  externalPaymentId: string | null;
  merchanOrderId: string | null;
  effectiveCollection: ApiAmount | null;
  reason: string | null;
  createdAt: string;
  createdBy: string | null;
  updatedAt: string;
  paidAt: string | null;
  deliveredAt: string | null;
  completedAt: string | null;

  order_items: SalesOrderItem[];
  loose_order_items: SalesOrderLooseItem[];
  reservation_order_items: SalesOrderReservationItem[];
  order_collections: OrderCollection[];
  orders_shipping_addresses: (ShippingAddress & { id?: string })[];
  rel_buyer: SalesOrderBuyer | null;
  rel_list: { id: string; name: string; rate?: ApiAmount; type?: string } | null;
  rel_user: { id: string; name: string; lastName: string | null; email: string | null } | null;
  rel_refunds: SalesOrderRefund[];
  rel_warehouse: { id: string; name: string; address?: ShopRecord['address'] } | null;
};
