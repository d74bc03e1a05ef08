// The two records of a receipt, built at the moment of printing from what the
// order detail or the quick-sale tab holds: `TicketData` for a thermal
// printer and `TicketHtmlData` for the browser.
import { money, parseMoney, sumMoney } from '@/lib/format/money';
import type { Amount, TicketData, TicketHtmlData } from '../types';
import { ticketDateText } from './ticket-date';

type Title = { title?: string | null } | null | undefined;
type Coupon = { code?: string | null; name?: string | null };
type Payment = { checkoutFeeName?: string | null };
type LooseLine = { quantity: number; unitType?: string | null; finalPrice: Amount; rel_product?: Title };

export type OrderForTicket = {
  id?: string | null;
  order_items: Array<{ quantity: number; basePrice: Amount; finalPrice: Amount; rel_product?: Title }>;
  loose_order_items?: LooseLine[] | null;
  discount?: Amount;
  appliedCoupons?: Coupon[] | null;
  appliedCouponsAmount?: Amount;
  appliedOffersAmount?: Amount;
  total: Amount;
  paymentMethods?: Payment[] | null;
  rel_buyer?: { name?: string | null; lastName?: string | null } | null;
};

export type QuickSaleForTicket = {
  orderItems: Array<{
    quantity: number;
    basePrice: Amount;
    finalPrice: Amount;
    product?: { title?: string | null; product?: Title } | null;
  }>;
  looseOrderItems: LooseLine[];
  appliedCoupons?: Coupon[] | null;
  appliedCouponsAmount?: Amount;
  appliedOffersAmount?: Amount;
  totalItemsAmount: Amount;
  total: Amount;
  paymentMethods?: Payment[] | null;
};

export type TicketContext = {
  businessName?: string | null;
  warehouse?: { address?: { street?: string | null; streetNumber?: string | null; city?: string | null } | null } | null;
  user?: { name?: string | null; lastName?: string | null } | null;
  now?: Date;
};

export type TicketRecords = { ticketData: TicketData; htmlData: TicketHtmlData };

/** What the listed prices of the lines add up to, before any discount. */
function listedTotal(lines: ReadonlyArray<{ quantity: number; basePrice: Amount }>): number {
  return sumMoney(lines.map((line) => parseMoney(line.basePrice) * line.quantity));
}

function fullName(person: { name?: string | null; lastName?: string | null } | null | undefined): string {
  return `${person?.name ?? ''} ${person?.lastName ?? ''}`.trim();
}

function addressText(context: TicketContext): string | undefined {
  const address = context.warehouse?.address;
  if (!address) return undefined;
  return `${address.street ?? ''} ${address.streetNumber ?? ''}, ${address.city ?? ''}`.trim();
}

/** An amount that is left out of the thermal record when it is 0. */
function presentAmount(amount: Amount): number | undefined {
  const value = parseMoney(amount);
  return value === 0 ? undefined : value;
}

function withoutAbsent<T extends object>(record: T): T {
  return Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined)) as T;
}

function commonHeader(context: TicketContext) {
  return {
    businessName: context.businessName || 'Negocio',
    localAddress: addressText(context),
    sellerName: fullName(context.user),
  };
}

function looseTicketLines(lines: LooseLine[]) {
  return lines.map((line) => ({
    name: line.rel_product?.title || 'Producto suelto',
    quantity: line.quantity,
    unitType: line.unitType ?? '',
    price: parseMoney(line.finalPrice),
  }));
}

function looseHtmlLines(lines: LooseLine[]): TicketHtmlData['productosSueltos'] {
  return lines.map((line) => ({
    quantity: line.quantity,
    unitType: line.unitType,
    rel_product: { title: line.rel_product?.title || 'Producto suelto' },
    finalPrice: line.finalPrice,
  }));
}

type SaleTotals = Pick<
  OrderForTicket,
  'appliedCoupons' | 'appliedCouponsAmount' | 'appliedOffersAmount' | 'total' | 'paymentMethods'
>;

/** The amounts and payments of the HTML receipt, as the sale keeps them. */
function htmlTotals(sale: SaleTotals) {
  return {
    appliedCoupons: sale.appliedCoupons ?? [],
    appliedCouponsAmount: sale.appliedCouponsAmount ?? 0,
    appliedOffersAmount: sale.appliedOffersAmount ?? 0,
    total: sale.total,
    paymentMethods: (sale.paymentMethods ?? []).map((payment) => ({ checkoutFeeName: payment.checkoutFeeName })),
  };
}

export function orderTicketRecords(order: OrderForTicket, context: TicketContext): TicketRecords {
  const header = commonHeader(context);
  const buyer = fullName(order.rel_buyer);
  const loose = order.loose_order_items ?? [];
  const payments = order.paymentMethods ?? [];
  const subtotal = listedTotal(order.order_items);

  const ticketData = withoutAbsent<TicketData>({
    ...header,
    buyerName: buyer || undefined,
    products: order.order_items.map((item) => ({
      name: item.rel_product?.title || 'Producto',
      quantity: item.quantity,
      price: parseMoney(item.finalPrice),
    })),
    looseProducts: looseTicketLines(loose),
    subtotal,
    discounts: presentAmount(order.discount),
    appliedCouponsAmount: presentAmount(order.appliedCouponsAmount),
    appliedOffersAmount: presentAmount(order.appliedOffersAmount),
    total: parseMoney(order.total),
    paymentMethods: payments.map((payment) => ({ name: payment.checkoutFeeName ?? '' })),
    date: ticketDateText(context.now),
    orderId: order.id || undefined,
  });

  const htmlData: TicketHtmlData = {
    businessName: header.businessName,
    localAddress: header.localAddress ?? '',
    sellerName: header.sellerName,
    buyerName: buyer || undefined,
    productos: order.order_items.map((item) => ({
      quantity: item.quantity,
      product: { title: item.rel_product?.title || 'Producto' },
      finalPrice: item.finalPrice,
    })),
    productosSueltos: looseHtmlLines(loose),
    subtotal,
    discounts: parseMoney(order.discount),
    ...htmlTotals(order),
  };
  return { ticketData, htmlData };
}

export function quickSaleTicketRecords(tab: QuickSaleForTicket, context: TicketContext): TicketRecords {
  const header = commonHeader(context);
  const payments = tab.paymentMethods ?? [];
  const title = (line: QuickSaleForTicket['orderItems'][number]) =>
    line.product?.product?.title || line.product?.title || 'Producto';
  const listed = listedTotal(tab.orderItems);
  const charged = sumMoney(tab.orderItems.map((line) => line.finalPrice));
  const discount = listed > charged ? money(listed).subtract(charged).value : 0;

  const ticketData = withoutAbsent<TicketData>({
    ...header,
    products: tab.orderItems.map((line) => ({
      name: title(line),
      quantity: line.quantity,
      price: parseMoney(line.finalPrice),
    })),
    looseProducts: looseTicketLines(tab.looseOrderItems),
    subtotal: parseMoney(tab.totalItemsAmount),
    discounts: discount || undefined,
    appliedCouponsAmount: presentAmount(tab.appliedCouponsAmount),
    appliedOffersAmount: presentAmount(tab.appliedOffersAmount),
    total: parseMoney(tab.total),
    paymentMethods: payments.map((payment) => ({ name: payment.checkoutFeeName ?? '' })),
    date: ticketDateText(context.now),
  });

  const htmlData: TicketHtmlData = {
    businessName: header.businessName,
    localAddress: header.localAddress ?? '',
    sellerName: header.sellerName,
    productos: tab.orderItems.map((line) => ({
      quantity: line.quantity,
      product: { title: title(line) },
      finalPrice: line.finalPrice,
    })),
    productosSueltos: looseHtmlLines(tab.looseOrderItems),
    subtotal: tab.totalItemsAmount,
    discounts: discount,
    ...htmlTotals(tab),
  };
  return { ticketData, htmlData };
}
