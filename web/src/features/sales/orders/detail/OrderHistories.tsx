// "Historial de devoluciones" and "Historial de facturacion".

import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { variantLabel } from '@/services/catalog/catalog-text';
import type { InvoiceHistoryEntry, SalesOrder, TransactionProduct } from '@/services/sales/sales-order';
import { Badge } from '@/ui/badge';
import { orderDateText } from '../logic/order-texts';
import { lineTransactions } from '../logic/order-summary';
import { DetailSection } from './DetailSection';

/** A returned product by the order's own line, else its id. */
function productName(order: SalesOrder, product: TransactionProduct): string {
  const line = (order.order_items ?? []).find((entry) => entry.productId === product.productId && (!product.variantId || entry.variantId === product.variantId));
  const loose = (order.loose_order_items ?? []).find((entry) => entry.looseProductId && entry.looseProductId === product.looseProductId);
  return line?.rel_product?.title ?? loose?.rel_loose?.product?.title ?? product.productId;
}

const variantText = (product: TransactionProduct) => {
  const variant = variantLabel(product.combinationString, '');
  return variant ? ` (${variant})` : '';
};
const unitOf = (product: TransactionProduct) => product.unitType || 'u.';

export function ReturnHistory({ order }: { order: SalesOrder }) {
  const entries = lineTransactions(order);
  if (entries.length === 0) return null;
  return (
    <DetailSection title="Historial de devoluciones" testId="return-history">
      {entries.map((entry) => {
        const isExchange = (entry.addedOrderItems?.length ?? 0) + (entry.addedLooseOrderItems?.length ?? 0) > 0;
        return (
          <div key={entry.version} className="grid gap-1 rounded border border-slate-100 p-3 text-sm dark:border-slate-800">
            <p className="font-medium">
              {isExchange ? `Cambio #${entry.version}` : `Devolución #${entry.version}`} <span className="font-normal text-slate-500">{orderDateText(entry.createdAt)}</span>
            </p>
            {(entry.removedOrderItems ?? []).map(({ product, recirculate }, index) => (
              <div key={`r${index}`} className="flex flex-wrap justify-between gap-2">
                <span>{productName(order, product)}{variantText(product)} · Cant: {String(product.quantity)} · {recirculate ? 'Reingresó stock' : 'No reingresó stock'}</span>
                <span>{formatMoney(parseApiAmount(product.finalPrice) * parseApiAmount(product.quantity))}</span>
              </div>
            ))}
            {(entry.removedLooseOrderItems ?? []).map(({ product, recirculate }, index) => (
              <div key={`l${index}`} className="flex flex-wrap justify-between gap-2">
                <span>{productName(order, product)} · {String(product.quantity)} {unitOf(product)} · {recirculate ? 'Buen estado' : 'Dañado'}</span>
                <span>{formatMoney(parseApiAmount(product.finalPrice))}</span>
              </div>
            ))}
            {isExchange && (
              <>
                <p className="mt-1 text-xs font-semibold text-slate-500">PRODUCTOS DE REEMPLAZO</p>
                {[...(entry.addedOrderItems ?? []), ...(entry.addedLooseOrderItems ?? [])].map((product, index) => (
                  <div key={`a${index}`} className="flex flex-wrap justify-between gap-2">
                    <span><Badge variant="success">Nuevo</Badge> {productName(order, product)}{variantText(product)} · {String(product.quantity)} {product.looseProductId ? unitOf(product) : 'u.'}</span>
                    <span>+{formatMoney(parseApiAmount(product.finalPrice))}</span>
                  </div>
                ))}
              </>
            )}
          </div>
        );
      })}
    </DetailSection>
  );
}

function invoiceEntries(order: SalesOrder): InvoiceHistoryEntry[] {
  if (order.invoiceHistory?.length) return order.invoiceHistory;
  return order.invoicePath ? [{ invoicePath: order.invoicePath, invoicedAt: order.invoicedAt, creditNote: null }] : [];
}

export function InvoiceHistory({ order }: { order: SalesOrder }) {
  const entries = invoiceEntries(order);
  if (entries.length === 0) return null;
  return (
    <DetailSection title="Historial de facturacion">
      {entries.map((entry, index) => (
        <div key={index} className="grid gap-0.5 text-sm">
          <p>
            <span className="font-medium">Factura</span> {entry.invoicePath ? orderDateText(entry.invoicedAt) : <span className="text-amber-600">Pendiente de facturacion</span>}
          </p>
          {entry.creditNote && (
            <p className="pl-3 text-slate-600 dark:text-slate-300">
              {entry.creditNote.type === 'full' ? 'NC Total' : 'NC Parcial'} · {formatMoney(parseApiAmount(entry.creditNote.amount))} · {orderDateText(entry.creditNote.createdAt)} · CAE: {entry.creditNote.cae}
            </p>
          )}
        </div>
      ))}
    </DetailSection>
  );
}
