// "Orden de Venta": a sale voucher without fiscal value, with the client, the
// shop, the seller, the delivery address, every sold line and the totals.
import { formatMoney, parseApiAmount, parseMoney, sumMoney } from '@/lib/format/money';
import { formatDayMonthTime, readInstant } from '@/lib/format/dates';
import { escapeHtml } from '@/lib/escape-html';
import { esc, plainText } from '../html';
import {
  DIVIDER,
  HEAVY_RULE,
  addressText,
  buyerLines,
  headerRow,
  itemsTable,
  labelled,
  productCell,
  renderDocument,
  tableRow,
} from './document-frame';
import { itemOfferDescription } from './offer-description';
import { convertMeasure, kilosOf, parsePackageSize } from './measures';
import type { Buyer, LooseOrderItem, Money, OrderItem, Reservation, SalesOrder, Warehouse } from './types';

export interface SalesOrderProduct extends OrderItem {
  product?: OrderItem['rel_product'];
}

export interface SalesOrderReservation {
  reservationId?: string | null;
  rel_reservation?: {
    reservations_service?: { name?: string | null } | null;
    startReservation?: string | null;
    price?: Money;
  } | null;
}

export interface SalesOrderInput {
  businessName: string | null | undefined;
  orderData: SalesOrder;
  productos: SalesOrderProduct[];
  productosSueltos: LooseOrderItem[];
  reservas: SalesOrderReservation[];
  local: Warehouse | null | undefined;
  buyer: Buyer | null | undefined;
  /** The signed-in user who makes the document. */
  user: { name?: string | null; lastName?: string | null } | null | undefined;
  /** Total weight of the lines sold by weight, in kilograms. */
  kilos: number;
}

/** The kilograms a product line carries through its package size ("500g"). */
function productLineKilos(line: OrderItem): number {
  const attribute = (line.rel_product?.product_attributes ?? []).find((entry) => entry?.mdId);
  const combination = line.combinationString ?? '';
  const matches = (attribute?.product_attribute_options ?? []).some((option) => option?.value === combination);
  if (!matches || !combination.includes('g')) return 0;
  const size = parsePackageSize(combination, ['kg', 'g']);
  if (size.valor === null) return 0;
  const kilos = kilosOf(convertMeasure(size.valor, size.unidad)) * Number(line.quantity ?? 0);
  return Number.isFinite(kilos) ? kilos : 0;
}

function looseLineKilos(line: LooseOrderItem): number {
  return kilosOf(convertMeasure(Number(line.quantity ?? 0), line.unitType));
}

/** Total weight of an order in kilograms, rounded to the gram against float noise. */
export function orderKilos(order: SalesOrder): number {
  const total =
    (order.order_items ?? []).reduce((sum, line) => sum + productLineKilos(line), 0) +
    (order.loose_order_items ?? []).reduce((sum, line) => sum + looseLineKilos(line), 0);
  return Math.round(total * 1000) / 1000;
}

/**
 * The document's input from an order, the business name, the seller and the
 * order's reservations by id (a line whose reservation is not there has none).
 */
export function buildSalesOrderInput(
  order: SalesOrder,
  businessName: string | null | undefined,
  user: SalesOrderInput['user'],
  reservationsMap: ReadonlyMap<string, Reservation> | Record<string, Reservation> = {},
): SalesOrderInput {
  const lookup = (id: string | null | undefined): Reservation | undefined => {
    if (!id) return undefined;
    return reservationsMap instanceof Map ? reservationsMap.get(id) : (reservationsMap as Record<string, Reservation>)[id];
  };
  return {
    businessName,
    orderData: order,
    productos: (order.order_items ?? []).map((line) => ({ ...line, product: line.rel_product })),
    productosSueltos: order.loose_order_items ?? [],
    reservas: (order.reservation_order_items ?? []).map((line) => {
      const reservation = lookup(line?.reservationId);
      return {
        ...line,
        rel_reservation: reservation
          ? {
              reservations_service: reservation.reservations_service ?? { name: reservation.serviceName },
              startReservation: reservation.startReservation,
              // The reservations list answers "8000.00"; the document's money reader would take 800000.
              price: parseApiAmount(reservation.price),
            }
          : null,
      };
    }),
    local: order.rel_warehouse,
    buyer: order.rel_buyer,
    user,
    kilos: orderKilos(order),
  };
}

const money = (value: unknown) => escapeHtml(formatMoney(parseMoney(value)));

function orderDate(value: unknown): string {
  const date = readInstant(value);
  return date ? escapeHtml(formatDayMonthTime(date)) : '';
}

function productRows(line: SalesOrderProduct): string[] {
  const product = line.product ?? line.rel_product;
  const rows = [
    tableRow('product-card', [
      esc(line.quantity),
      productCell(product?.title, line.combinationString),
      money(line.priceWithPlan),
      money(line.finalPrice),
    ]),
  ];
  for (const offer of line.appliedOffers ?? []) {
    const description = offer ? itemOfferDescription(line, offer)?.description : undefined;
    rows.push(tableRow('product-card', ['1', esc(offer?.name || 'Oferta'), '', esc(description)]));
  }
  return rows;
}

function reservationRow(line: SalesOrderReservation): string {
  const reservation = line.rel_reservation;
  const serviceName = plainText(reservation?.reservations_service?.name);
  const start = reservation?.startReservation ? orderDate(reservation.startReservation) : '';
  const price = money(reservation?.price ?? 0);
  return tableRow('product-card', [
    '1',
    `<div>${serviceName ? escapeHtml(serviceName) : '—'}</div><div class="variant">Fecha: ${start || '—'}</div>`,
    price,
    price,
  ]);
}

function looseRow(line: LooseOrderItem): string {
  return tableRow('product-card', [
    `${esc(line.quantity)}${esc(line.unitType)}`,
    productCell(line.rel_loose?.rel_product?.title, line.combinationString),
    money(line.price),
    money(line.finalPrice),
  ]);
}

function totalsLine(label: string, valueHtml: string, extraClass = ''): string {
  return `<div class="subtotal-item${extraClass}"><span class="label">${escapeHtml(label)}</span><span>${valueHtml}</span></div>`;
}

function totals(order: SalesOrder): string {
  const lines = [totalsLine('Subtotal:', money(order.totalItemsAmount), ' subtotal')];
  const discounts = sumMoney([order.discount, order.listAppliedValue]);
  if (discounts !== 0) lines.push(totalsLine('Descuentos:', `- ${money(discounts)}`));
  if (parseMoney(order.appliedOffersAmount) !== 0) {
    lines.push(totalsLine('Ofertas:', `- ${money(order.appliedOffersAmount)}`));
  }
  if (parseMoney(order.appliedCouponsAmount) !== 0) {
    lines.push(totalsLine('Cupones:', `- ${money(order.appliedCouponsAmount)}`));
  }
  if (parseMoney(order.shippingPrice) > 0) lines.push(totalsLine('Costo de envío:', money(order.shippingPrice)));
  const base = parseMoney(order.amountWithoutTaxes);
  for (const tax of order.taxes ?? []) {
    const percentage = Number(tax?.percentage ?? 0);
    lines.push(
      totalsLine(
        `${plainText(tax?.type)} (${plainText(tax?.percentage)}%):`,
        escapeHtml(formatMoney((base * (Number.isFinite(percentage) ? percentage : 0)) / 100)),
      ),
    );
  }
  for (const method of order.paymentMethods ?? []) {
    lines.push(
      totalsLine(
        `Recargo ${plainText(method?.checkoutFeeName)}):`,
        escapeHtml(formatMoney(sumMoney([method?.checkoutFee, method?.taxesOverCheckoutFee]))),
      ),
    );
  }
  return `<div class="subtotal-container">${lines.join('\n')}</div>`;
}

function deliveryBox(order: SalesOrder): string {
  const address = order.orders_shipping_addresses?.[0];
  if (!address) return '';
  const observation = order.observations?.[0];
  return `<div class="observaciones">${labelled('Dirección de entrega', addressText(address))}${
    observation ? labelled('Observaciones', esc(observation.message)) : ''
  }</div>`;
}

export function SalesOrderDocument(input: SalesOrderInput, builtAt: Date = new Date()): string {
  const order = input.orderData ?? {};
  const seller = `${esc(input.user?.name)} ${esc(input.user?.lastName)}`.trim();
  const kilos = Number(input.kilos);
  const rows = [
    ...(input.productos ?? []).flatMap((line) => (line ? productRows(line) : [])),
    ...(input.reservas ?? []).map((line) => reservationRow(line ?? {})),
    ...(input.productosSueltos ?? []).map((line) => looseRow(line ?? {})),
  ];
  const body = `<div class="sin-validez">Comprobante sin validez fiscal</div>
${headerRow({ businessName: input.businessName, heading: 'Comprobante de venta', id: order.id, builtAt })}
${DIVIDER}
<div class="column">
<div class="header header-cliente">
<div class="lines">${buyerLines(input.buyer)}</div>
<div class="lines">${labelled('Local', esc(input.local?.name))}${labelled('Fecha de orden', orderDate(order.createdAt))}${labelled('Vendedor', seller)}</div>
</div>
${deliveryBox(order)}
</div>
${Number.isFinite(kilos) && kilos > 0 ? labelled('Total kilos', `${esc(kilos)}kg`) : ''}
${DIVIDER}
${itemsTable({ caption: 'Items:', headers: ['Cantidad', 'Producto', 'Valor Unit.', 'Valor Total'], rows, closingRule: true })}
${totals(order)}
${HEAVY_RULE}
${totalsLine('Total:', money(order.total), ' total')}`;
  return renderDocument({ title: 'Orden de Venta', tableTracks: '100px 1fr 100px 100px', body });
}
