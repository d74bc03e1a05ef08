// "Solicitud de compra": the shop a purchase request is for and each requested
// product with its quantity. No supplier, no prices, no totals.
import { esc } from '../html';
import {
  DIVIDER,
  addressText,
  headerRow,
  itemsTable,
  labelled,
  productCell,
  renderDocument,
  tableRow,
} from './document-frame';
import type { StockOrder, StockOrderItem, Warehouse } from './types';

export interface StockOrderInput {
  businessName: string | null | undefined;
  stockOrderData: StockOrder;
  productos: StockOrderItem[];
  local: Warehouse | null | undefined;
}

/** The document's input from a request row and the business name. */
export function buildStockOrderInput(
  request: StockOrder,
  businessName: string | null | undefined,
): StockOrderInput {
  return {
    businessName,
    stockOrderData: request,
    productos: request.stock_orders_items ?? [],
    local: request.rel_warehouse,
  };
}

const STOCK_ORDER_CSS = `
body, * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
.table-container { width: 100%; }
.product-card {
  width: 100%;
  padding: 8px;
  background: white;
  border-bottom: 1px solid #e8e8e8;
}
.product-details > div:first-child { margin-bottom: 4px; }
.product-details .variant { font-size: 14px; }
`;

export function StockOrderDocument(input: StockOrderInput, builtAt: Date = new Date()): string {
  const shop = input.local;
  const address = shop?.address ? addressText(shop.address) : 'Local sin dirección';
  const items = (input.productos ?? []).map(
    (item) =>
      `<div>${tableRow('product-card', [
        esc(item?.receivedQuantity),
        `<div class="product-details">${productCell(item?.rel_product?.title, item?.combinationString)}</div>`,
        '',
        '',
      ])}</div>`,
  );
  const body = `${headerRow({
    businessName: input.businessName,
    heading: 'Solicitud de compra',
    id: input.stockOrderData?.id,
    builtAt,
  })}
${DIVIDER}
<div class="column">
<div class="header header-cliente"><div class="lines">${labelled('Local', esc(shop?.name))}${labelled('Dirección', address)}</div></div>
</div>
${DIVIDER}
${itemsTable({ caption: 'Items:', headers: ['Cantidad', 'Producto', '', ''], rows: items, closingRule: true })}`;
  return renderDocument({
    title: 'Solicitud de compra',
    tableTracks: '150px 2fr 150px 150px',
    extraCss: STOCK_ORDER_CSS,
    body,
  });
}
