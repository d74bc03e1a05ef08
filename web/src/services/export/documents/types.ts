// The records the documents read, with only the fields they read. Everything
// is optional: a document is built from whatever the back office answered and
// writes a missing value as empty text.

export type Money = number | string | null | undefined;

export interface Address {
  street?: string | null;
  streetNumber?: string | number | null;
  city?: string | null;
  state?: string | null;
  country?: string | null;
}

export interface Warehouse {
  id?: string;
  name?: string | null;
  address?: Address | null;
}

export interface BuyerPhone {
  phone?: string | null;
  default?: boolean | null;
}

export interface Buyer {
  id?: string;
  name?: string | null;
  lastName?: string | null;
  email?: string | null;
  identificationType?: string | null;
  identificationNumber?: string | number | null;
  buyers_phones?: BuyerPhone[] | null;
}

export interface AppliedOffer {
  name?: string | null;
  discountType?: string | null;
  configuration?: Record<string, unknown> | null;
}

export interface ProductAttribute {
  mdId?: string | null;
  product_attribute_options?: { value?: string | null }[] | null;
}

export interface OrderProduct {
  title?: string | null;
  product_attributes?: ProductAttribute[] | null;
}

export interface OrderItem {
  quantity?: number | null;
  combinationString?: string | null;
  priceWithPlan?: Money;
  priceWithDiscount?: Money;
  finalPrice?: Money;
  appliedOffers?: AppliedOffer[] | null;
  rel_product?: OrderProduct | null;
}

export interface LooseOrderItem {
  quantity?: number | null;
  unitType?: string | null;
  combinationString?: string | null;
  price?: Money;
  finalPrice?: Money;
  rel_loose?: { rel_product?: { title?: string | null } | null } | null;
}

export interface SalesOrder {
  id?: string;
  createdAt?: string | null;
  status?: string | null;
  paymentStatus?: string | null;
  currentRemainingAmount?: Money;
  buyerId?: string | null;
  rel_buyer?: Buyer | null;
  rel_warehouse?: Warehouse | null;
  order_items?: OrderItem[] | null;
  loose_order_items?: LooseOrderItem[] | null;
  reservation_order_items?: { reservationId?: string | null }[] | null;
  orders_shipping_addresses?: Address[] | null;
  observations?: { message?: string | null }[] | null;
  totalItemsAmount?: Money;
  discount?: Money;
  listAppliedValue?: Money;
  listType?: string | null;
  appliedOffersAmount?: Money;
  appliedCouponsAmount?: Money;
  shippingPrice?: Money;
  amountWithoutTaxes?: Money;
  taxes?: { type?: string | null; percentage?: number | null }[] | null;
  paymentMethods?:
    | { checkoutFeeName?: string | null; checkoutFee?: Money; taxesOverCheckoutFee?: Money }[]
    | null;
  total?: Money;
}

export interface StockOrderItem {
  receivedQuantity?: number | null;
  combinationString?: string | null;
  rel_product?: { title?: string | null } | null;
}

export interface StockOrder {
  id?: string;
  status?: string | null;
  rel_warehouse?: Warehouse | null;
  stock_orders_items?: StockOrderItem[] | null;
}

export interface TransferUser {
  id?: string;
  name?: string | null;
}

export interface InventoryTransferProduct {
  quantity?: number | null;
  rel_product?: { title?: string | null } | null;
  rel_inventory?: { combinationString?: string | null } | null;
}

export interface InventoryTransfer {
  id?: string;
  status?: string | null;
  requestedBy?: TransferUser | null;
  approvedBy?: TransferUser | null;
  rel_warehouse_from?: Warehouse | null;
  rel_warehouse_to?: Warehouse | null;
  inventory_transfer_products?: InventoryTransferProduct[] | null;
}

/** A reservation as the order's reservation list gives it. */
export interface Reservation {
  id?: string;
  serviceName?: string | null;
  reservations_service?: { id?: string; name?: string | null } | null;
  startReservation?: string | null;
  price?: Money;
}
