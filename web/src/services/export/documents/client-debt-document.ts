// "Deuda del Cliente": who the client is, the total debt (open initial debts
// plus unpaid orders) and the newest debt orders.
import { formatMoney, sumMoney } from '@/lib/format/money';
import { formatDayTime, readInstant } from '@/lib/format/dates';
import { escapeHtml } from '@/lib/escape-html';
import { esc } from '../html';
import { DIVIDER, buyerLines, headerRow, renderDocument, tableRow } from './document-frame';
import type { Buyer, Money, SalesOrder } from './types';

export interface ClientDebtInput {
  buyer: Buyer | null | undefined;
  businessName: string | null | undefined;
  /** At most 10 debt orders, newest first. */
  ultimasOrdenes: SalesOrder[];
  deudaDelCliente: number;
}

/** How many debt orders the document lists. */
export const LISTED_DEBT_ORDERS = 10;

/**
 * The document's input from what the action read: every debt order and open
 * initial debt counts in the total, only the ten newest orders are listed.
 */
export function buildClientDebtInput(
  buyer: Buyer | null | undefined,
  businessName: string | null | undefined,
  debtOrders: readonly SalesOrder[],
  initialDebts: readonly { remainingAmount?: Money }[],
): ClientDebtInput {
  return {
    buyer,
    businessName,
    ultimasOrdenes: debtOrders.slice(0, LISTED_DEBT_ORDERS),
    deudaDelCliente: sumMoney([
      ...debtOrders.map((order) => order.currentRemainingAmount),
      ...initialDebts.map((debt) => debt.remainingAmount),
    ]),
  };
}

function phoneOf(buyer: Buyer | null | undefined): string | null {
  const phones = (buyer?.buyers_phones ?? []).filter((entry) => entry?.phone);
  const chosen = phones.find((entry) => entry.default) ?? phones[0];
  return chosen?.phone ?? null;
}

function spacedLabel(label: string, valueHtml: string): string {
  // These lines read "Telefono : 222": the label, a blank, then ": ".
  return `<div><span class="label">${escapeHtml(label)} :</span> ${valueHtml}</div>`;
}

function clientBox(buyer: Buyer | null | undefined): string {
  const phone = phoneOf(buyer);
  const lines = [
    buyerLines(buyer),
    phone ? spacedLabel('Telefono', esc(phone)) : '',
    buyer?.email ? spacedLabel('Email', esc(buyer.email)) : '',
  ];
  return `<div class="header header-cliente"><div class="lines">${lines.join('')}</div></div>`;
}

function ordersTable(orders: SalesOrder[]): string {
  if (orders.length === 0) {
    return '<div class="products-title-secondary caption">No hay órdenes con deuda</div>';
  }
  const rows = orders.map((order) => {
    const createdAt = readInstant(order.createdAt);
    return tableRow('product-card', [
      esc(order.id),
      createdAt ? escapeHtml(formatDayTime(createdAt)) : '',
      escapeHtml(formatMoney(order.currentRemainingAmount)),
    ]);
  });
  return `<div class="products-title-secondary caption">Últimas ${orders.length} órdenes con deuda:</div>
<div class="table-container">
${tableRow('titles-header', ['Orden', 'Fecha', 'Deuda'])}
${rows.join('\n')}
</div>`;
}

export function ClientDebtDocument(input: ClientDebtInput, builtAt: Date = new Date()): string {
  const orders = (input.ultimasOrdenes ?? []).slice(0, LISTED_DEBT_ORDERS);
  const body = `${headerRow({ businessName: input.businessName, heading: 'Deuda de cliente', builtAt })}
${DIVIDER}
<div class="column">
${clientBox(input.buyer)}
<div class="observaciones">${spacedLabel('Deuda (inicial + ordenes)', escapeHtml(formatMoney(input.deudaDelCliente)))}</div>
</div>
${DIVIDER}
<div>
${ordersTable(orders)}
</div>`;
  return renderDocument({
    title: 'Deuda del Cliente',
    tableTracks: '1fr 1fr 1fr',
    extraCss: '.caption { margin-bottom: 10px; }',
    body,
  });
}
