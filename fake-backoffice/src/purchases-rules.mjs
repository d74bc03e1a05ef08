// The purchasing tables' rules: a purchase's and a request's relations, read
// at query time, and the checks of their posted lines against the shop's
// inventories.

import { randomUUID } from 'node:crypto';
import { readAmountText } from './amount-text.mjs';
import { linkOne } from './relations.mjs';

export function linkPurchase(tables, row) {
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  for (const item of row.purchases_items) linkOne(item, 'rel_product', tables, 'catalog_products', 'productId');
  return row;
}

export function linkStockOrder(tables, row) {
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  for (const item of row.stock_orders_items) linkOne(item, 'rel_product', tables, 'catalog_products', 'productId');
  return row;
}
export const isWhole = (value, floor) => Number.isInteger(value) && value >= floor;
export const isText = (value) => typeof value === 'string' && value.trim() !== '';

/** An amount as the page sends it ("1.234,50") as a number; undefined when it is not one. */
export const amountOf = (text) => {
  const read = readAmountText(text);
  return read === undefined ? undefined : Number(read);
};

/** The purchase's lines checked against the shop's inventories; a text naming the first fault otherwise. */
export function readPurchaseItems(tables, body, quantityKey) {
  const sent = body.purchaseItems ?? body.stockOrderItems;
  if (!Array.isArray(sent) || sent.length === 0) return { error: 'At least one item is required' };
  const items = [];
  for (const [index, item] of sent.entries()) {
    const inventory = tables.inventory_inventories.find((row) => row.id === item?.inventoryId);
    if (!inventory || inventory.warehouseId !== body.warehouseId) return { error: `Item ${index + 1}: inventory not found in the warehouse` };
    const quantity = item[quantityKey];
    if (!isWhole(quantity, 1) || !isWhole(item.receivedQuantity, 0) || !isWhole(item.pendingQuantity, 0) || item.receivedQuantity + item.pendingQuantity !== quantity) {
      return { error: `Item ${index + 1}: quantities must be whole, at least 1, and received + pending must equal the quantity` };
    }
    const amounts = {};
    for (const key of ['baseCost', 'costWithDiscountsWithoutTaxes', 'subtotal', 'appliedDiscountValue', 'finalCost']) {
      amounts[key] = amountOf(item[key]);
      if (amounts[key] === undefined) return { error: `Item ${index + 1}: ${key} must be an amount like "1.234,50"` };
    }
    const appliedDiscounts = Array.isArray(item.appliedDiscounts) ? item.appliedDiscounts.map((entry) => ({ name: String(entry?.name ?? ''), rate: Number(entry?.rate) || 0, value: amountOf(entry?.value) ?? 0 })) : [];
    items.push({
      id: `pit-${randomUUID()}`, inventoryId: inventory.id, priceId: item.priceId ?? null, productId: inventory.productId, combinationString: inventory.combinationString, supplierId: body.supplierId, warehouseId: body.warehouseId,
      [quantityKey]: quantity, receivedQuantity: item.receivedQuantity, pendingQuantity: item.pendingQuantity, appliedDiscounts, ...amounts, marginRate: 0,
    });
  }
  return { items };
}
