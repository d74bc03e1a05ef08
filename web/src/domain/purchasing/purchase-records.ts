// The purchasing records as the back office reads them: purchases, purchase
// requests and the orders placed with big suppliers. Amounts come as numbers
// or "1234.50" texts: read them with `parseApiAmount`.

export type PurchaseStatus = 'pending' | 'received' | 'completed' | 'cancelled';
export type DeliveryStatus = 'pending' | 'received';

export type PurchaseItemRecord = {
  id: string;
  purchaseId?: string;
  inventoryId: string;
  priceId?: string | null;
  productId: string;
  combinationString?: string | null;
  baseCost?: unknown;
  costWithDiscountsWithoutTaxes?: unknown;
  purchaseQuantity: number;
  receivedQuantity: number;
  pendingQuantity: number;
  subtotal?: unknown;
  appliedDiscounts?: { name: string; rate: number; value?: unknown }[] | null;
  appliedDiscountValue?: unknown;
  finalCost?: unknown;
  marginRate?: unknown;
  rel_product?: { id: string; title: string; image?: string | null } | null;
};

export type PurchaseDueDate = { dueDate: string; supplierDiscountId?: string | null; baseAmount?: unknown; discountName?: string | null; discountRate?: number | null; discountValue?: unknown; totalAmount?: unknown };
export type PurchaseExtraDiscount = { baseAmount?: unknown; discountName?: string | null; discountRate?: number | null; discountValue?: unknown };
export type PurchasePayable = { id: string; status?: string | null; amount?: unknown; transactionInfo?: { disbursementId?: string | null } | null };
export type PurchaseObservation = { message: string; createdAt: string; createdByName: string; createdBy: string };

export type Purchase = {
  id: string;
  businessId?: string;
  supplierId: string;
  warehouseId: string;
  externalPurchaseId?: string | null;
  stockOrderId?: string | null;
  status: PurchaseStatus | string;
  deliveryStatus: DeliveryStatus | string;
  paymentStatus?: string | null;
  subtotal?: unknown;
  subtotalWithDiscounts?: unknown;
  taxes?: { type: string; percentage: number; value?: unknown }[] | null;
  totalAmountWithTaxes?: unknown;
  dueDates?: PurchaseDueDate[] | null;
  extraDiscounts?: PurchaseExtraDiscount[] | null;
  extraAmountMargin?: unknown;
  initialPayment?: unknown;
  currentRemainingAmount?: unknown;
  effectivePayables?: unknown;
  observations?: PurchaseObservation[] | null;
  createdAt: string;
  createdBy?: string | null;
  updatedAt?: string | null;
  purchases_items?: PurchaseItemRecord[] | null;
  purchases_payables?: PurchasePayable[] | null;
  rel_supplier?: { id: string; name: string; isBigSupplier?: boolean | null } | null;
  rel_warehouse?: { id: string; name: string } | null;
};

export const purchaseStatusLabels: Record<PurchaseStatus, string> = { pending: 'Pendiente', received: 'Recibida', completed: 'Paga', cancelled: 'Cancelada' };
/** The same statuses as the filters name them. */
export const purchaseStatusFilterLabels: Record<PurchaseStatus, string> = { pending: 'Pendiente', received: 'Recibido', completed: 'Completado', cancelled: 'Cancelado' };

export type StockOrderStatus = 'pending' | 'sent' | 'confirmed' | 'completed';
export const stockOrderStatusLabels: Record<StockOrderStatus, string> = { pending: 'Pendiente', sent: 'Enviada', confirmed: 'Confirmada', completed: 'Completada' };

export type StockOrderItemRecord = {
  id: string;
  stockOrderId?: string;
  inventoryId: string;
  priceId?: string | null;
  productId: string;
  supplierId?: string;
  warehouseId?: string;
  combinationString?: string | null;
  baseCost?: unknown;
  costWithDiscountsWithoutTaxes?: unknown;
  stockOrderQuantity: number;
  receivedQuantity?: number;
  pendingQuantity?: number;
  subtotal?: unknown;
  appliedDiscounts?: { name: string; rate: number; value?: unknown }[] | null;
  appliedDiscountValue?: unknown;
  finalCost?: unknown;
  rel_product?: { id: string; title: string; image?: string | null } | null;
};

export type StockOrder = {
  id: string;
  businessId?: string;
  supplierId?: string | null;
  warehouseId?: string | null;
  status: StockOrderStatus | string;
  total?: unknown;
  deliveryDate?: string | null;
  purchaseId?: string | null;
  confirmedAt?: string | null;
  createdAt: string;
  updatedAt?: string | null;
  rel_supplier?: { id: string; name: string; isBigSupplier?: boolean | null } | null;
  rel_warehouse?: { id: string; name: string; address?: { street?: string | null; streetNumber?: string | number | null; city?: string | null; state?: string | null; country?: string | null } | null } | null;
  stock_orders_items?: StockOrderItemRecord[] | null;
};

export type B2BOrderStatus = 'pending_approval' | 'approved' | 'rejected' | 'shipped' | 'delivered' | 'completed' | 'cancelled';
export type BadgeTone = 'warning' | 'info' | 'destructive' | 'success' | 'secondary';

/** In the order the filters list them. */
export const b2bOrderStatuses: { value: B2BOrderStatus; label: string; tone: BadgeTone }[] = [
  { value: 'pending_approval', label: 'Pendiente Aprobación', tone: 'warning' },
  { value: 'approved', label: 'Aprobado', tone: 'info' },
  { value: 'shipped', label: 'Enviado', tone: 'info' },
  { value: 'delivered', label: 'Entregado', tone: 'success' },
  { value: 'completed', label: 'Completado', tone: 'success' },
  { value: 'rejected', label: 'Rechazado', tone: 'destructive' },
  { value: 'cancelled', label: 'Cancelado', tone: 'secondary' },
];

/** An unknown status shows its own text. */
export function b2bStatusBadge(status: string): { label: string; tone: BadgeTone } {
  return b2bOrderStatuses.find((entry) => entry.value === status) ?? { label: status, tone: 'secondary' };
}

export type B2BOrder = {
  id: string;
  bigSupplierId: string;
  buyerBusinessId?: string;
  stockOrderId?: string | null;
  status: B2BOrderStatus | string;
  total?: unknown;
  notes?: string | null;
  createdAt: string;
  approvedAt?: string | null;
  rejectedAt?: string | null;
  rejectedReason?: string | null;
  shippedAt?: string | null;
  deliveredAt?: string | null;
  completedAt?: string | null;
  cancelledAt?: string | null;
  cancelledReason?: string | null;
  big_supplier_b2b_order_items?: { id: string; combinationString?: string | null; localVariantId?: string | null; supplierVariantId?: string | null; quantity: number; unitPrice?: unknown; subtotal?: unknown }[] | null;
  big_supplier?: { id: string; name: string; legalName?: string | null; logo?: string | null } | null;
};

/** A buyer may cancel while the big supplier has not shipped; only a shipped order is confirmed as delivered. */
export const b2bActions = (status: string) => ({ cancel: status === 'pending_approval' || status === 'approved', confirmDelivery: status === 'shipped' });

/** A request whose supplier, shop or a product went missing after it was made: it goes under "Inconsistencias". */
export function stockOrderInconsistencies(order: StockOrder): string[] {
  const found: string[] = [];
  if (!order.rel_supplier && order.supplierId) found.push('Proveedor no encontrado');
  if (!order.rel_warehouse) found.push('Local/depósito no encontrado');
  if ((order.stock_orders_items ?? []).some((item) => !item.rel_product)) found.push('Uno o más productos no encontrados');
  return found;
}

/** A big supplier's request lives under "Pedidos B2B" once it has left "pending". */
export function inStockOrdersTab(order: StockOrder): boolean {
  return !(order.rel_supplier?.isBigSupplier && order.status !== 'pending');
}
