// @vitest-environment jsdom
import { StockOrderDocument, buildStockOrderInput } from './stock-order-document';
import { TransferNoteDocument, buildTransferNoteInput } from './transfer-note-document';
import { HOSTILE, expectSafeFrame, labelledValue, parseDocument, tableRows } from './read-document.test-support';
import type { InventoryTransfer, StockOrder } from './types';

const builtAt = new Date(2025, 2, 5, 14, 7);

const request: StockOrder = {
  id: 'SO-77',
  status: 'sent',
  rel_warehouse: {
    name: 'Sucursal Centro',
    address: { street: 'Av. Corrientes', streetNumber: '1234', city: 'CABA', state: 'Buenos Aires', country: 'Argentina' },
  },
  stock_orders_items: [
    { receivedQuantity: 3, combinationString: 'Rojo / L', rel_product: { title: 'Remera' } },
    { receivedQuantity: 1.5, combinationString: 'Variante única', rel_product: { title: 'Yerba' } },
    { receivedQuantity: 12, combinationString: '500g', rel_product: { title: 'Café' } },
  ],
};

describe('purchase request document', () => {
  test('header, shop, items in order and the closing rule; no supplier or amounts', () => {
    const doc = parseDocument(StockOrderDocument(buildStockOrderInput(request, 'Almacén'), builtAt));
    expectSafeFrame(doc, 'Solicitud de compra');
    expect(doc.querySelector('.header-left')?.textContent).toBe('AlmacénSolicitud de compra');
    expect(labelledValue(doc, 'ID')).toBe('SO-77');
    expect(labelledValue(doc, 'Fecha')).toBe('05/03/2025 14:07hs');
    expect(labelledValue(doc, 'Local')).toBe('Sucursal Centro');
    expect(labelledValue(doc, 'Dirección')).toBe('Av. Corrientes 1234, CABA, Buenos Aires, Argentina');
    expect(tableRows(doc)).toEqual([
      ['Cantidad', 'Producto', '', ''],
      ['3', 'Remera Variante: Rojo / L', '', ''],
      ['1.5', 'Yerba Variante: Variante única', '', ''],
      ['12', 'Café Variante: 500g', '', ''],
    ]);
    const table = doc.querySelector('.table-container');
    expect(table?.lastElementChild?.className).toBe('heavy-rule');
    expect(doc.body.textContent).not.toMatch(/\$|Proveedor|Total/);
  });

  test.each([
    [null, 'Local sin dirección'],
    [{ street: 'Mitre', streetNumber: 10, city: 'Rosario', state: 'Santa Fe' }, 'Mitre 10, Rosario, Santa Fe,'],
  ])('a shop address %j is written %j', (address, text) => {
    const doc = parseDocument(
      StockOrderDocument(buildStockOrderInput({ ...request, rel_warehouse: { name: 'L', address } }, 'A'), builtAt),
    );
    expect(labelledValue(doc, 'Dirección')).toBe(text);
    expect(doc.body.textContent).not.toMatch(/null|undefined/);
  });

  test('markup in an item is text', () => {
    const hostile = { ...request, stock_orders_items: [{ receivedQuantity: 1, combinationString: HOSTILE, rel_product: { title: HOSTILE } }] };
    const doc = parseDocument(StockOrderDocument(buildStockOrderInput(hostile, HOSTILE), builtAt));
    expectSafeFrame(doc, 'Solicitud de compra');
    expect(doc.querySelector('.product-details')?.textContent).toBe(`${HOSTILE}Variante: ${HOSTILE}`);
  });
});

const transfer: InventoryTransfer = {
  id: 'TR-5',
  status: 'approved',
  requestedBy: { id: 'u1', name: 'Ana Pérez' },
  approvedBy: { id: 'u2', name: 'Luis Gómez' },
  rel_warehouse_from: { name: 'Local Norte' },
  rel_warehouse_to: { name: 'Depósito Sur' },
  inventory_transfer_products: [
    { quantity: 5, rel_product: { title: 'Martillo' }, rel_inventory: { combinationString: '16oz' } },
  ],
};

describe('goods transfer note', () => {
  test('shops the right way round, users, the lines and the signature band', () => {
    const doc = parseDocument(TransferNoteDocument(buildTransferNoteInput(transfer, 'Ferretería'), builtAt));
    expectSafeFrame(doc, 'Transferencia de Mercadería');
    expect(doc.querySelector('meta[name="viewport"]')?.getAttribute('content')).toBe('width=device-width, initial-scale=1.0');
    expect(doc.querySelector('.header-left')?.textContent).toBe('FerreteríaTransferencia de mercadería');
    expect(labelledValue(doc, 'ID')).toBe('TR-5');
    expect(labelledValue(doc, 'Local que solicita')).toBe('Local Norte');
    expect(labelledValue(doc, 'Local que transfiere')).toBe('Depósito Sur');
    expect(labelledValue(doc, 'Usuario que solicitó')).toBe('Ana Pérez');
    expect(labelledValue(doc, 'Usuario que aprobó')).toBe('Luis Gómez');
    expect(doc.querySelector('.products-title-secondary')?.textContent).toBe('Items a transferir:');
    expect(tableRows(doc)).toEqual([
      ['Producto', 'Cantidad'],
      ['Martillo Variante: 16oz', '5'],
    ]);
    const column = doc.querySelector('.document-general');
    expect(column?.lastElementChild?.className).toBe('footer');
    expect(column?.lastElementChild?.textContent?.replace(/\s+/g, '')).toBe('Firma:Aclaración:');
    expect(doc.querySelectorAll('.firma-renglon')).toHaveLength(2);
    expect(doc.querySelector('.heavy-rule')).toBeNull();
  });

  test('a missing approver or product is empty text', () => {
    const partial = { ...transfer, approvedBy: null, inventory_transfer_products: [{ quantity: 2 }] };
    const doc = parseDocument(TransferNoteDocument(buildTransferNoteInput(partial, null), builtAt));
    expect(labelledValue(doc, 'Usuario que aprobó')).toBe('');
    expect(tableRows(doc)[1]).toEqual(['Variante:', '2']);
    expect(doc.body.textContent).not.toMatch(/null|undefined/);
  });

  test('markup in a shop or user name is text', () => {
    const hostile = { ...transfer, requestedBy: { name: HOSTILE }, rel_warehouse_from: { name: HOSTILE } };
    const doc = parseDocument(TransferNoteDocument(buildTransferNoteInput(hostile, 'X'), builtAt));
    expectSafeFrame(doc, 'Transferencia de Mercadería');
    expect(labelledValue(doc, 'Local que solicita')).toBe(HOSTILE.replace(/\s+/g, ' '));
  });
});
