// The on-screen look of the receipt in the quick-sale preview step.
import { formatMoney, parseMoney } from '@/lib/format/money';
import type { TicketHtmlData } from '../types';

export type PreviewRow = { left: string; right: string };

/** The first `count` characters of a text (whole characters, never half of one). */
function firstChars(text: string, count: number): string {
  return Array.from(text).slice(0, count).join('');
}

export function previewProductRows(data: TicketHtmlData): PreviewRow[] {
  const counted = (data.productos ?? []).map((line) => {
    const title = line.product?.title || 'Producto';
    const shown = Array.from(title).length > 15 ? `${firstChars(title, 15)}...` : title;
    return { left: `${line.quantity}x ${shown}`, right: formatMoney(parseMoney(line.finalPrice)) };
  });
  const measured = (data.productosSueltos ?? []).map((line) => {
    const title = line.rel_product?.title || 'Producto';
    return {
      left: `${line.quantity}${line.unitType ?? ''} ${firstChars(title, 12)}...`,
      right: formatMoney(parseMoney(line.finalPrice)),
    };
  });
  return [...counted, ...measured];
}

export function previewTotalRows(data: TicketHtmlData): PreviewRow[] {
  const rows = [{ left: 'Subtotal:', right: formatMoney(parseMoney(data.subtotal)) }];
  const discounts = parseMoney(data.discounts);
  const coupons = parseMoney(data.appliedCouponsAmount);
  if (discounts > 0) rows.push({ left: 'Descuentos:', right: `-${formatMoney(discounts)}` });
  if (coupons > 0) rows.push({ left: 'Cupones:', right: `-${formatMoney(coupons)}` });
  return rows;
}
