// The 80 mm receipt printed through the browser when there is no thermal
// printer, or when the thermal print failed. Every text of the record is
// escaped: product names and customers come from people, not from us.
import { formatMoney, parseMoney } from '@/lib/format/money';
import type { TicketHtmlData } from '../types';
import { escapeHtml } from '@/lib/escape-html';
import { ticketDateText } from './ticket-date';

const TICKET_STYLE = `
    @page { size: 80mm auto; margin: 0; }
    * { margin: 0; padding: 0; box-sizing: border-box; }
    html { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
    body { width: 80mm; max-width: 80mm; margin: 0 auto; padding: 4mm 3mm; font-family: 'Helvetica Neue', Arial, sans-serif; font-size: 11px; line-height: 1.4; background: white; color: #000; }
    .header { text-align: center; padding-bottom: 8px; border-bottom: 2px solid #000; margin-bottom: 8px; }
    .header h1 { font-size: 18px; font-weight: 800; letter-spacing: 1px; margin-bottom: 2px; }
    .header .address { font-size: 9px; color: #444; }
    .info { padding: 6px 0; border-bottom: 1px dashed #999; margin-bottom: 8px; }
    .info-row { display: flex; justify-content: space-between; font-size: 10px; line-height: 1.6; }
    .info-row .label { color: #666; }
    .section-title { font-size: 10px; font-weight: 700; text-transform: uppercase; letter-spacing: 0.5px; color: #333; margin-bottom: 4px; }
    .products { width: 100%; border-collapse: collapse; margin-bottom: 8px; }
    .products td { padding: 3px 0; font-size: 10px; vertical-align: top; }
    .products .qty { width: 36px; color: #666; white-space: nowrap; }
    .products .name { padding-left: 4px; padding-right: 4px; }
    .products .price { text-align: right; white-space: nowrap; font-weight: 500; }
    .totals { border-top: 1px dashed #999; padding-top: 6px; margin-bottom: 4px; }
    .totals table { width: 100%; border-collapse: collapse; }
    .totals td { padding: 2px 0; font-size: 10px; }
    .totals .amount { text-align: right; white-space: nowrap; }
    .grand-total { border-top: 2px solid #000; border-bottom: 2px solid #000; padding: 6px 0; margin: 6px 0; display: flex; justify-content: space-between; align-items: center; }
    .grand-total .label { font-size: 14px; font-weight: 800; }
    .grand-total .value { font-size: 18px; font-weight: 800; }
    .payment { text-align: center; padding: 6px 0; border-bottom: 1px dashed #999; font-size: 10px; color: #444; }
    .payment strong { color: #000; }
    .footer { text-align: center; padding-top: 8px; }
    .footer .thanks { font-size: 11px; font-weight: 600; margin-bottom: 4px; }
    .footer .disclaimer { font-size: 8px; color: #888; }
    @media print { body { width: 80mm; padding: 3mm 2mm; } }`;

function quantityText(quantity: unknown): string {
  const value = Number(quantity);
  return Number.isFinite(value) ? String(value) : '0';
}

function infoRow(label: string, value: string): string {
  return `<div class="info-row"><span class="label">${label}</span><span>${escapeHtml(value)}</span></div>`;
}

function productRow(qty: string, name: string, price: unknown): string {
  return (
    `<tr><td class="qty">${escapeHtml(qty)}</td>` +
    `<td class="name">${escapeHtml(name)}</td>` +
    `<td class="price">${formatMoney(parseMoney(price))}</td></tr>`
  );
}

function deductionRow(label: string, amount: number): string {
  return `<tr><td>${escapeHtml(label)}</td><td class="amount">-${formatMoney(amount)}</td></tr>`;
}

function couponText(data: TicketHtmlData): string {
  const coupons = data.appliedCoupons ?? [];
  return coupons.map((coupon) => coupon?.code || coupon?.name || 'Cupon').join(', ');
}

/** Writes the receipt "Ticket de Venta" as one HTML document. */
export function buildTicketHtml(data: TicketHtmlData, when: Date = new Date()): string {
  const subtotal = parseMoney(data.subtotal);
  const discounts = parseMoney(data.discounts);
  const coupons = parseMoney(data.appliedCouponsAmount);
  const offers = parseMoney(data.appliedOffersAmount);
  const total = parseMoney(data.total);
  const payments = (data.paymentMethods ?? []).map((method) => method?.checkoutFeeName ?? '').join(', ');
  const address = data.localAddress ?? '';
  const buyer = data.buyerName ?? '';

  const rows = [
    ...(data.productos ?? []).map((line) =>
      productRow(`${quantityText(line.quantity)}x`, line.product?.title || 'Producto', line.finalPrice),
    ),
    ...(data.productosSueltos ?? []).map((line) =>
      productRow(
        `${quantityText(line.quantity)}${line.unitType ?? ''}`,
        line.rel_product?.title || 'Producto',
        line.finalPrice,
      ),
    ),
  ];

  const totals = [`<tr><td>Subtotal</td><td class="amount">${formatMoney(subtotal)}</td></tr>`];
  if (discounts > 0) totals.push(deductionRow('Descuentos', discounts));
  if (offers > 0) totals.push(deductionRow('Ofertas', offers));
  if (coupons > 0) totals.push(deductionRow(`Cupon ${couponText(data)}`, coupons));

  const html = `
<!DOCTYPE html>
<html lang="es">
<head>
  <meta charset="UTF-8">
  <title>Ticket de Venta</title>
  <style>${TICKET_STYLE}
  </style>
</head>
<body>
  <div class="header">
    <h1>${escapeHtml(String(data.businessName ?? '').toUpperCase())}</h1>
    ${address ? `<div class="address">${escapeHtml(address)}</div>` : ''}
  </div>
  <div class="info">
    ${infoRow('Fecha', ticketDateText(when))}
    ${infoRow('Vendedor', data.sellerName ?? '')}
    ${buyer ? infoRow('Cliente', buyer) : ''}
  </div>
  <div class="section-title">Productos</div>
  <table class="products">
    ${rows.join('\n    ')}
  </table>
  <div class="totals">
    <table>
      ${totals.join('\n      ')}
    </table>
  </div>
  <div class="grand-total"><span class="label">TOTAL</span><span class="value">${formatMoney(total)}</span></div>
  <div class="payment">Metodo de pago: <strong>${escapeHtml(payments)}</strong></div>
  <div class="footer">
    <div class="thanks">Gracias por su compra!</div>
    <div class="disclaimer">* Comprobante sin validez fiscal</div>
  </div>
</body>
</html>`;
  return html.trim();
}
