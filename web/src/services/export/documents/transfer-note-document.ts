// "Transferencia de Mercadería": the delivery note that travels with a stock
// transfer between two shops, with a band for the receiver's signature at the
// foot of the page.
import { esc } from '../html';
import { DIVIDER, headerRow, itemsTable, labelled, productCell, renderDocument, tableRow } from './document-frame';
import type { InventoryTransfer, Warehouse } from './types';

export interface TransferNoteProduct {
  product?: { title?: string | null } | null;
  inventory?: { combinationString?: string | null } | null;
  quantity?: number | null;
}

export interface TransferNoteInput {
  transferencia: InventoryTransfer;
  businessName: string | null | undefined;
  /** The shop that asks for the goods (`rel_warehouse_from`). */
  localQueSolicita: Warehouse | null | undefined;
  /** The shop that sends them (`rel_warehouse_to`). */
  localQueEnvia: Warehouse | null | undefined;
  productos: TransferNoteProduct[];
}

/** The note's input from the transfer shown by the dialog. */
export function buildTransferNoteInput(
  transfer: InventoryTransfer,
  businessName: string | null | undefined,
): TransferNoteInput {
  return {
    transferencia: transfer,
    businessName,
    localQueSolicita: transfer.rel_warehouse_from,
    localQueEnvia: transfer.rel_warehouse_to,
    productos: (transfer.inventory_transfer_products ?? []).map((line) => ({
      product: line?.rel_product,
      inventory: line?.rel_inventory,
      quantity: line?.quantity,
    })),
  };
}

const FOOT_HEIGHT = 175;

const TRANSFER_CSS = `
body { padding: 0; font-size: initial; }
.document-general {
  padding: 30px 30px ${FOOT_HEIGHT}px 30px;
  font-size: 16px;
  min-height: 100vh;
  position: relative;
}
.observaciones { background: #e6e6e6; }
.productos-container { flex: 1; height: 100%; }
.footer {
  position: absolute;
  bottom: 0;
  left: 0;
  width: 100%;
  height: ${FOOT_HEIGHT}px;
  display: flex;
  align-items: center;
  justify-content: space-between;
  padding: 0 30px;
  background: #e8e8e8;
  border-top: 1px solid black;
}
.signatures { display: flex; flex-direction: column; gap: 40px; }
.signature { display: flex; gap: 5px; }
.firma-renglon { width: 250px; border-bottom: 1px solid black; }
`;

export function TransferNoteDocument(input: TransferNoteInput, builtAt: Date = new Date()): string {
  const transfer = input.transferencia;
  const rows = (input.productos ?? []).map((line) =>
    tableRow('product-card', [
      productCell(line?.product?.title, line?.inventory?.combinationString),
      esc(line?.quantity),
    ]),
  );
  const body = `${headerRow({
    businessName: input.businessName,
    heading: 'Transferencia de mercadería',
    id: transfer?.id,
    builtAt,
  })}
${DIVIDER}
<div class="header">
<div class="observaciones">${labelled('Local que solicita', esc(input.localQueSolicita?.name))}${labelled('Local que transfiere', esc(input.localQueEnvia?.name))}</div>
<div class="observaciones">${labelled('Usuario que solicitó', esc(transfer?.requestedBy?.name))}${labelled('Usuario que aprobó', esc(transfer?.approvedBy?.name))}</div>
</div>
${DIVIDER}
${itemsTable({ caption: 'Items a transferir:', headers: ['Producto', 'Cantidad'], rows, closingRule: false })}
<div class="footer">
<div class="signatures">
<div class="signature"><span>Firma:</span><div class="firma-renglon"></div></div>
<div class="signature"><span>Aclaración:</span><div class="firma-renglon"></div></div>
</div>
</div>`;
  return renderDocument({
    title: 'Transferencia de Mercadería',
    tableTracks: '1fr 1fr',
    extraHead: '<meta name="viewport" content="width=device-width, initial-scale=1.0">\n',
    extraCss: TRANSFER_CSS,
    body,
  });
}
