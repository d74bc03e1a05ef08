// A tab's receipt as the printing pieces take it: the lines with the names
// the counter showed, the amounts of the order, and who sold where.

import type { OrderData } from '@/domain/sales/order-state';

export type LineDisplay = { title: string; variantLabel?: string; image?: string | null; unitType?: string };

export type Receipt = {
  sale: {
    orderItems: { quantity: number; basePrice: number; finalPrice: number; product: { title: string } }[];
    looseOrderItems: { quantity: number; unitType: string; finalPrice: number; rel_product: { title: string } }[];
    appliedCoupons: { code?: string | null; name?: string | null }[];
    appliedCouponsAmount: number | string;
    appliedOffersAmount: number | string;
    totalItemsAmount: number | string;
    total: number | string;
    paymentMethods: { checkoutFeeName: string }[];
  };
  context: {
    businessName?: string | null;
    warehouse?: { address?: { street?: string | null; streetNumber?: string | null; city?: string | null } | null } | null;
    user?: { name?: string | null; lastName?: string | null } | null;
  };
};

type ReceiptSource = Pick<OrderData, 'orderItems' | 'looseOrderItems' | 'appliedCoupons' | 'appliedCouponsAmount' | 'appliedOffersAmount' | 'totalItemsAmount' | 'total' | 'paymentMethods'>;

const lineName = (display: LineDisplay | undefined, fallback: string) =>
  display ? (display.variantLabel ? `${display.title} - ${display.variantLabel}` : display.title) : fallback;

export function tabReceipt(order: ReceiptSource, displays: Readonly<Record<string, LineDisplay>>, context: Receipt['context']): Receipt {
  return {
    sale: {
      orderItems: order.orderItems.map((line) => ({ quantity: line.quantity, basePrice: line.basePrice, finalPrice: line.finalPrice, product: { title: lineName(displays[line.newId], 'Producto') } })),
      looseOrderItems: order.looseOrderItems.map((line) => ({ quantity: line.quantity, unitType: line.unitType, finalPrice: line.finalPrice, rel_product: { title: lineName(displays[line.newId], 'Producto suelto') } })),
      appliedCoupons: order.appliedCoupons.map((coupon) => ({ code: coupon.code, name: coupon.name })),
      appliedCouponsAmount: order.appliedCouponsAmount,
      appliedOffersAmount: order.appliedOffersAmount,
      totalItemsAmount: order.totalItemsAmount,
      total: order.total,
      paymentMethods: order.paymentMethods.map((line) => ({ checkoutFeeName: line.checkoutFeeName })),
    },
    context,
  };
}
